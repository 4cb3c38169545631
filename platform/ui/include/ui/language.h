#pragma once
// The interface's language. Russian is the design's own: its texts are the
// sources and need no catalogue. English comes from each program's catalogue
// (compiled in as ":/i18n/<program>_en.qm"). Qt's own words (file dialogs,
// the edit boxes' menu, its messages) are English at the source; in Russian
// they come from Qt's catalogue qtbase_ru.qm (qtCatalogue()), where it is
// installed.
//
// Chosen once, by the program's entry point before anything is said
// (ui/command_line.h): `--lang ru` or `--lang en` on the command line;
// otherwise the first of the system's UI languages that has a catalogue;
// English when none has:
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

// Loads the catalogues of `language` and makes it the interface's language,
// also for the window-free code's words (text::tr). Works before the
// application object exists; ui::Application hands the catalogues to Qt
// (installLanguage), and chooses the system's language itself where nobody
// chose one before it.
void setLanguage(Language language);
bool languageChosen();
void installLanguage();

// Qt's catalogue for `language`: compiled in as ":/i18n/qt/qtbase_<code>.qm"
// (the Windows build, from the catalogue scripts/windows-qt.sh makes), else
// qtbase_<code>.qm in translations/ beside the program or in the program's
// own folder, else in Qt's translations folder (on Debian
// /usr/share/qt6/translations, from qt6-translations-l10n). Empty for
// English, where none is found, and before the application object exists.
QString qtCatalogue(Language language);

// `source` of `context` in the interface's language (the source itself in
// Russian, or where a catalogue lacks it); needs no application object.
QString translate(const char* context, const char* source);

}  // namespace ui
