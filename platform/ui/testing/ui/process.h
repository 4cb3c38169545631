#pragma once
// A program run to its end by a test, as a shell would run it.
//
//   const Ran r = runProgram(ohmlab, {"--help"}, offscreen);
//   QCOMPARE(r.status, 0);  // -1: it crashed or did not end in time
//
// A program named without a folder ("pdftotext", "xmllint") is one of the
// machine's own tools. A Windows build's tests run under wine on Linux,
// where a Windows program gets neither the output nor the status of a Linux
// one: there the tool runs through the wine session's host-tools.sh, with
// arguments that are Windows paths ("C:/users/…", "Z:/tmp/…") given as the
// Linux paths wine maps them to.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <atomic>
#else
#include <signal.h>
#endif

namespace ui::testing {

struct Ran {
    int status = -1;
    QString out, err;
};

#ifdef Q_OS_WIN
// The Linux path of a Windows one, as wine maps it; empty outside wine.
inline QString hostPath(const QString& windowsPath) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    static const auto toUnix =
        reinterpret_cast<ToUnix>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
    if (!toUnix) return {};
    const QString native = QDir::toNativeSeparators(windowsPath);
    char* unix = toUnix(reinterpret_cast<const wchar_t*>(native.utf16()));
    if (!unix) return {};
    const QString out = QString::fromUtf8(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

// One of the machine's tools, through the wine session (host-tools.sh).
inline Ran runHostTool(const QString& tool, QStringList args, const QProcessEnvironment& extra, int limitMs) {
    const QString dir = qEnvironmentVariable("OHM_HOST_TOOLS");
    if (dir.isEmpty()) return {-1, {}, QStringLiteral("no OHM_HOST_TOOLS: run this in the wine session")};
    // (No QRegularExpression: a print test calls this on the printing
    // thread, and its per-thread JIT stack crashed that thread's end under wine.)
    for (QString& a : args)
        if (a.size() > 2 && a[0].isLetter() && a[1] == u':' && (a[2] == u'/' || a[2] == u'\\')) a = hostPath(a);
    static std::atomic<int> count{0};
    const QString base = QStringLiteral("%1/%2-%3").arg(dir).arg(QCoreApplication::applicationPid()).arg(++count);
    const auto write = [](const QString& file, const QStringList& fields) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return false;
        for (const QString& field : fields) f.write(field.toUtf8() + '\0');
        return f.error() == QFileDevice::NoError;
    };
    QStringList env;
    for (const QString& key : extra.keys()) env << key + u'=' + extra.value(key);
    if (!write(base + QStringLiteral(".args"), QStringList{tool} + args) || !write(base + QStringLiteral(".env"), env) ||
        !write(base + QStringLiteral(".go"), {}))
        return {-1, {}, QStringLiteral("cannot ask %1 for %2").arg(dir, tool)};
    const QDeadlineTimer deadline(limitMs);
    while (!QFile::exists(base + QStringLiteral(".status"))) {
        if (deadline.hasExpired()) return {-1, {}, QStringLiteral("%1 did not finish").arg(tool)};
        QThread::msleep(10);
    }
    const auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    Ran ran{read(base + QStringLiteral(".status")).trimmed().toInt(), QString::fromUtf8(read(base + QStringLiteral(".out"))),
            QString::fromUtf8(read(base + QStringLiteral(".err")))};
    for (const char* part : {".args", ".env", ".out", ".err", ".status"}) QFile::remove(base + QLatin1String(part));
    return ran;
}
#endif

// `extra` goes over the test's own environment.
inline Ran runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& extra = {},
                      int limitMs = 120000) {
#ifdef Q_OS_WIN
    if (!program.contains(u'/') && !program.contains(u'\\')) return runHostTool(program, args, extra, limitMs);
#endif
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(limitMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("%1 did not finish").arg(program)};
    }
    Ran ran{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
#ifdef Q_OS_WIN
    // A Windows program ends its lines with CR LF.
    ran.out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ran.err.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
    return ran;
}

// Stops, resumes or ends a process of the machine's (the tests' private
// print scheduler): under wine through Linux's kill.
// Signal::Exists sends nothing: true while the process is there.
enum class Signal { Stop, Continue, Kill, Exists };
inline bool signalProcess(qint64 pid, Signal signal) {
#ifdef Q_OS_WIN
    const char* name = signal == Signal::Stop       ? "-STOP"
                       : signal == Signal::Continue ? "-CONT"
                       : signal == Signal::Kill     ? "-KILL"
                                                    : "-0";
    return runProgram(QStringLiteral("kill"), {QString::fromLatin1(name), QString::number(pid)}).status == 0;
#else
    const int number = signal == Signal::Stop       ? SIGSTOP
                       : signal == Signal::Continue ? SIGCONT
                       : signal == Signal::Kill     ? SIGKILL
                                                    : 0;
    return ::kill(pid_t(pid), number) == 0;
#endif
}

}  // namespace ui::testing
