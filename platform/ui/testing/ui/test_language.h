#pragma once
// For GUI tests that run in either language: the language the run is meant
// to have. ctest's English runs set OHM_TEST_LANGUAGE=en beside --lang en (or
// the system's languages), so a run that fell back to Russian fails at once
// rather than checking the Russian texts it got.
//
//   void initTestCase() { QVERIFY2(ui::testing::inExpectedLanguage(), …); }

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/language.h"

namespace ui::testing {

// A test runner's `--lang ru|en` (from ctest) chooses the language and is
// taken out of argc/argv before the application object and QTest see them;
// without it the system's UI languages choose, as in the programs.
inline void takeLanguage(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const bool joined = std::strncmp(argv[i], "--lang=", 7) == 0;
        if (!joined && std::strcmp(argv[i], "--lang") != 0) continue;
        const int used = joined || i + 1 == argc ? 1 : 2;
        const auto language = languageOfCode(QString::fromLocal8Bit(joined ? argv[i] + 7 : argv[i + used - 1]));
        if (!language) {
            std::fprintf(stderr, "--lang takes ru or en\n");
            std::exit(2);
        }
        setLanguage(*language);
        for (int j = i; j + used <= argc; ++j) argv[j] = argv[j + used];  // argv[argc] is null
        argc -= used;
        --i;
    }
}

inline QString expectedLanguage() { return qEnvironmentVariable("OHM_TEST_LANGUAGE", QStringLiteral("ru")); }

inline bool inExpectedLanguage() { return ui::languageCode() == expectedLanguage(); }

inline QByteArray languageMismatch() {
    return QStringLiteral("the run is in \"%1\", not in \"%2\"").arg(ui::languageCode(), expectedLanguage()).toUtf8();
}

}  // namespace ui::testing
