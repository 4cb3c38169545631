#include "ui/language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "text/phrase.h"

namespace ui {

namespace {
Language current = Language::Russian;
bool chosen = false;
// Loaded before or after the application object exists; handed to Qt once it does.
std::vector<std::unique_ptr<QTranslator>> loaded;

std::string translateForText(const char* context, const char* source) {
    return translate(context, source).toStdString();
}
}  // namespace

Language language() { return current; }

QString languageCode() { return current == Language::English ? QStringLiteral("en") : QStringLiteral("ru"); }

std::optional<Language> languageOfCode(const QString& code) {
    if (code == QLatin1String("ru")) return Language::Russian;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

Language chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QLocale::Language l = QLocale(name).language();
        if (l == QLocale::Russian) return Language::Russian;
        if (l == QLocale::English) return Language::English;
    }
    return Language::English;
}

void setLanguage(Language language) {
    if (QCoreApplication::instance())
        for (const auto& t : loaded) QCoreApplication::removeTranslator(t.get());
    loaded.clear();
    current = language;
    chosen = true;
    text::setTranslator(translateForText);
    // Qt's own words (a line edit's menu) where the program carries Qt's
    // catalogue for the language: on Windows, which has none of its own.
    const QString qt = QStringLiteral(":/i18n/qt/qtbase_") + languageCode() + QStringLiteral(".qm");
    if (QFile::exists(qt)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(qt)) loaded.push_back(std::move(t));
    }
    if (language == Language::Russian) return installLanguage();  // our words: the sources
    // Every catalogue compiled into this program for the language: its own
    // words, and what both programs say (platform_<lang>.qm, from the ui library).
    QDirIterator catalogues(QStringLiteral(":/i18n"), {QStringLiteral("*_") + languageCode() + QStringLiteral(".qm")});
    while (catalogues.hasNext()) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(catalogues.next())) loaded.push_back(std::move(t));
    }
    installLanguage();
}

bool languageChosen() { return chosen; }

void installLanguage() {
    if (!QCoreApplication::instance()) return;
    for (const auto& t : loaded) QCoreApplication::installTranslator(t.get());
}

QString translate(const char* context, const char* source) {
    // The last loaded first, as Qt asks its translators.
    for (auto t = loaded.rbegin(); t != loaded.rend(); ++t) {
        const QString s = (*t)->translate(context, source);
        if (!s.isNull()) return s;
    }
    return QString::fromUtf8(source);
}

}  // namespace ui
