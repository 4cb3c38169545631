#pragma once
// For GUI tests that run in either language: the language the run is meant
// to have. ctest's English runs set OHM_TEST_LANGUAGE=en beside --lang en (or
// the system's languages), so a run that fell back to Russian fails at once
// rather than checking the Russian texts it got.
//
//   void initTestCase() { QVERIFY2(ui::testing::inExpectedLanguage(), …); }

#include <QString>

#include "ui/language.h"

namespace ui::testing {

inline QString expectedLanguage() { return qEnvironmentVariable("OHM_TEST_LANGUAGE", QStringLiteral("ru")); }

inline bool inExpectedLanguage() { return ui::languageCode() == expectedLanguage(); }

inline QByteArray languageMismatch() {
    return QStringLiteral("the run is in \"%1\", not in \"%2\"").arg(ui::languageCode(), expectedLanguage()).toUtf8();
}

}  // namespace ui::testing
