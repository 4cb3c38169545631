#include "ui/language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>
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
// Qt's own catalogue: found only once the application object exists (beside
// the program), and asked only by Qt's own classes.
std::unique_ptr<QTranslator> qtLoaded;
bool qtPending = false;

void loadQtCatalogue() {
    if (!qtPending || !QCoreApplication::instance()) return;
    qtPending = false;
    const QString file = qtCatalogue(current);
    if (file.isEmpty()) return;
    auto t = std::make_unique<QTranslator>();
    if (t->load(file)) qtLoaded = std::move(t);
}

std::string translateForText(const char* context, const char* source) {
    return translate(context, source).toStdString();
}
}  // namespace

Language language() { return current; }

namespace {
QString codeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}
}  // namespace

QString languageCode() { return codeOf(current); }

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

QString qtCatalogue(Language language) {
    // Qt's sources are English.
    if (language == Language::English || !QCoreApplication::instance()) return {};
    const QString name = QStringLiteral("qtbase_%1.qm").arg(codeOf(language));
    const QString beside = QCoreApplication::applicationDirPath();
    // First the one compiled in where the build carries it (Windows, which
    // has no Qt catalogue of its own).
    for (const QString& folder : {QStringLiteral(":/i18n/qt"), beside + QStringLiteral("/translations"), beside,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        const QFileInfo file(folder + u'/' + name);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

void setLanguage(Language language) {
    if (QCoreApplication::instance()) {
        for (const auto& t : loaded) QCoreApplication::removeTranslator(t.get());
        if (qtLoaded) QCoreApplication::removeTranslator(qtLoaded.get());
    }
    loaded.clear();
    qtLoaded.reset();
    current = language;
    chosen = true;
    qtPending = true;
    text::setTranslator(translateForText);
    if (language == Language::Russian) {  // the sources themselves; only Qt's words need one
        installLanguage();
        return;
    }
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
    loadQtCatalogue();
    if (qtLoaded) QCoreApplication::installTranslator(qtLoaded.get());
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
