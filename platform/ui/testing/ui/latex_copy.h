#pragma once
// For tests of the worked solutions' LaTeX copies: a copy compiled for real,
// the way a reader takes it in. The document loads the packages that the
// copy's first line names, and nothing else the copy might need; pdflatex
// runs in a fresh temporary folder (no shell escape, no questions, at most
// three minutes), and pdftotext reads the PDF's text back. The metrics of the
// Cyrillic fonts are made by METAFONT on first use: into a temporary folder
// that lives as long as the test, never into the user's or the system's.
//
//   const ui::testing::LatexRun run = ui::testing::compileLatexCopy(copy);
//   QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
//   run.text  -> the PDF's text, UTF-8
//
// The test's own preamble makes a character that a font lacks an error (TeX
// otherwise drops it with a note in the log) and keeps words whole across
// lines, so that the text read back has every character where it was typed.
// Needs texlive-latex-base, texlive-latex-recommended, texlive-lang-cyrillic,
// cm-super-minimal and poppler-utils (scripts/setup.sh --tests).

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "numeric/latex.h"
#include "ui/worked_window.h"

namespace ui::testing {

struct LatexRun {
    QString error;  // empty when the copy compiled
    QString text;   // what pdftotext reads in the PDF
};

// Where TeX keeps what it makes and caches, for the whole test run.
inline QString texCache() {
    static const QTemporaryDir cache;
    return cache.path();
}

// Runs a program in `folder` to its end; its standard output, or an error.
inline bool runTool(const QString& folder, const QString& program, const QStringList& arguments,
                    QByteArray& output, QString& error) {
    QProcess p;
    p.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "TEXMFVAR", "TEXMFCONFIG"}) env.insert(name, texCache());
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForStarted()) {
        error = program + " did not start: " + p.errorString();
        return false;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        error = program + " did not end within three minutes";
        return false;
    }
    output = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QStringLiteral("%1 failed (exit code %2) %3")
                    .arg(program)
                    .arg(p.exitCode())
                    .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

inline LatexRun compileLatexCopy(const QString& copy) {
    LatexRun run;
    const QString packages = copy.section(u'\n', 0, 0);
    if (!packages.startsWith(QStringLiteral("% \\usepackage"))) {
        run.error = "the copy does not begin with the packages it needs: " + packages;
        return run;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        run.error = "no temporary folder: " + folder.errorString();
        return run;
    }
    QFile tex(folder.filePath(QStringLiteral("copy.tex")));
    if (!tex.open(QIODevice::WriteOnly)) {
        run.error = "cannot write " + tex.fileName();
        return run;
    }
    tex.write(("\\documentclass{article}\n" + packages.mid(2) +
               "\n\\tracinglostchars=3 \\hyphenpenalty=10000 \\exhyphenpenalty=10000\n"
               "\\begin{document}\n" +
               copy + "\n\\end{document}\n")
                  .toUtf8());
    tex.close();

    QByteArray output;
    QString error;
    if (!runTool(folder.path(), QStringLiteral("pdflatex"),
                 {"-no-shell-escape", "-interaction=nonstopmode", "-halt-on-error", "copy.tex"}, output,
                 error)) {
        // The log's error lines, each with the lines that show where.
        QFile log(folder.filePath(QStringLiteral("copy.log")));
        QStringList lines;
        if (log.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(log.readAll()).split(u'\n');
        QStringList errors;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(u'!')) errors << lines.mid(i, 4).join(u'\n');
        run.error = error + "\n" + errors.join(u'\n') + "\nin\n" + copy;
        return run;
    }
    if (!runTool(folder.path(), QStringLiteral("pdftotext"), {"-raw", "-enc", "UTF-8", "copy.pdf", "-"},
                 output, error)) {
        run.error = error;
        return run;
    }
    run.text = QString::fromUtf8(output);
    return run;
}

// A text to look for in what pdftotext read: without any white space (TeX
// and pdftotext both choose where lines break and how wide a space is), and
// with the Greek letters that pdftotext names by Adobe's glyph list, which
// reads Computer Modern's Omega as the ohm sign and its loopy phi as ϕ.
inline QString comparable(QString s) {
    s.replace(QChar(0x2126), QChar(0x03A9)).replace(QChar(0x03D5), QChar(0x03C6));
    return s.remove(QRegularExpression(QStringLiteral("\\s+")));
}

// Opens the worked window `name` with Ctrl+D in the active form, copies
// with Ctrl+C there, compiles the LaTeX copy and looks for each line in the
// PDF's text; leaves the window open. The first problem met, or nothing.
inline QString copyCompilesWith(QWidget* form, const QString& name, const QStringList& lines) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_D,
                    Qt::ControlModifier);
    QWidget* worked = nullptr;
    if (!QTest::qWaitFor([&] { return (worked = workedWindow(name)) && worked->isVisible(); }))
        return QStringLiteral("no worked window opened");
    if (!waitActive(worked)) return QStringLiteral("the worked window never became active");
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QString copy = QString::fromUtf8(QApplication::clipboard()->mimeData()->data("text/x-tex"));
    if (!copy.startsWith(QString::fromLatin1(numeric::kLatexPackages) + "\n"))
        return QStringLiteral("the copy does not begin with the packages it needs:\n") + copy;
    const LatexRun run = compileLatexCopy(copy);
    if (!run.error.isEmpty()) return run.error;
    for (const QString& line : lines)
        if (!comparable(run.text).contains(comparable(line)))
            return "missing «" + line + "» in the PDF:\n" + run.text;
    return {};
}

}  // namespace ui::testing
