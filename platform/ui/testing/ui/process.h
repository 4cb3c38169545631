#pragma once
// A program run to its end by a test, as a shell would run it.
//
//   const Ran r = runProgram(ohmlab, {"--help"}, offscreen);
//   QCOMPARE(r.status, 0);  // -1: it crashed or did not end in time

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ui::testing {

struct Ran {
    int status = -1;
    QString out, err;
};

// `extra` goes over the test's own environment.
inline Ran runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& extra = {},
                      int limitMs = 120000) {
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
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace ui::testing
