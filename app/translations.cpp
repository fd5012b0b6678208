/*
 * Switches the program's texts by loading translators into the application, and keeps the chosen
 * language in the settings. ChooseLanguage turns the command line's code or the stored one into a
 * Language; Install then drops the translators of earlier calls, records the language and loads
 * one file for it. The recorded language and the list of translators are state shared by these
 * functions.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#ifndef HMI_DATA_FROM_PROGRAMS
#define HMI_DATA_FROM_PROGRAMS "../share/hmi-editor"
#endif

namespace translations {

namespace {

const char* const LanguageKey = "language";
Language installed = Language::Chinese;

QSettings Settings() { return QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")); }

// The translators this module installed, so a second Install replaces them.
QList<QTranslator*>& OwnTranslators() {
    static QList<QTranslator*> list;
    return list;
}

void RemoveOwnTranslators() {
    for (QTranslator* t : OwnTranslators()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    OwnTranslators().clear();
}

// Tries the folders in order and stops at the first that loads. Only a loaded translator enters
// the list; when no folder has the file, the object is deleted and false returned.
bool InstallFile(QCoreApplication& app, const QString& name, const QStringList& folders) {
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            app.installTranslator(translator);
            OwnTranslators() << translator;
            return true;
        }
    }
    delete translator;
    return false;
}

}  // namespace

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QLatin1String("zh")) return Language::Chinese;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString CodeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

// A missing key reads as an empty string, which matches neither code and so gives nothing.
std::optional<Language> LoadLanguage() { return LanguageFromCode(Settings().value(LanguageKey).toString()); }

void SaveLanguage(Language language) { Settings().setValue(LanguageKey, CodeOf(language)); }

Language ChooseLanguage(const QString& commandLineCode) {
    if (const std::optional<Language> asked = LanguageFromCode(commandLineCode)) return *asked;
    return LoadLanguage().value_or(Language::Chinese);
}

QStringList TranslationFolders() {
    const QDir programs(QCoreApplication::applicationDirPath());
    return {programs.filePath(QStringLiteral("translations")),
            QDir::cleanPath(programs.filePath(QStringLiteral(HMI_DATA_FROM_PROGRAMS "/translations")))};
}

bool Install(QCoreApplication& app, Language language) {
    RemoveOwnTranslators();
    // Recorded before loading, so Installed() names the requested language even when Install
    // returns false.
    installed = language;
    if (language == Language::Chinese) return InstallQtTranslations(app);
    return InstallFile(app, QStringLiteral("hmi-editor_en"), TranslationFolders());
}

Language Installed() { return installed; }

bool InstallQtTranslations(QCoreApplication& app) {
    // Its name() is zh_CN, so the file looked for is qtbase_zh_CN.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    return InstallFile(app, QStringLiteral("qtbase_") + chinese.name(),
                       {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

}  // namespace translations
