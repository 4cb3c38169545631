#include "ui/language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace ui {

namespace {
Language current = Language::Russian;
std::vector<std::unique_ptr<QTranslator>> installed;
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
    for (const auto& t : installed) QCoreApplication::removeTranslator(t.get());
    installed.clear();
    current = language;
    if (language == Language::Russian) return;  // the sources themselves
    // Every catalogue compiled into this program for the language: its own
    // words, and what both programs say (platform_<lang>.qm, from the ui library).
    QDirIterator catalogues(QStringLiteral(":/i18n"), {QStringLiteral("*_") + languageCode() + QStringLiteral(".qm")});
    while (catalogues.hasNext()) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(catalogues.next()) && QCoreApplication::installTranslator(t.get())) installed.push_back(std::move(t));
    }
}

}  // namespace ui
