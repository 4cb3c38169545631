#pragma once
// The interface's language. Russian is the design's own: its texts are the
// sources and need no catalogue. English comes from each program's catalogue
// (compiled in as ":/i18n/<program>_en.qm").
//
// Chosen once, as the application starts: `--lang ru` or `--lang en` on the
// command line; otherwise the first of the system's UI languages that has a
// catalogue; English when none has:
//   chooseLanguage({"de-DE", "ru-RU", "en-US"}) -> Russian
//   chooseLanguage({"fr-FR"})                   -> English
// Numbers keep following the regional settings (QLocale()) in both.

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

enum class Language { Russian, English };

Language language();            // the one chosen at start-up (Russian before it)
QString languageCode();         // "ru", "en"
Language chooseLanguage(const QStringList& uiLanguages);
std::optional<Language> languageOfCode(const QString& code);  // "ru", "en"; anything else: none

// Installs the catalogues of `language` and makes it the interface's
// language. Called by ui::Application before any window is built.
void setLanguage(Language language);

}  // namespace ui
