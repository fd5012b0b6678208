// The language the editor runs in, chosen once at program start and never
// by the window itself: --lang when given, else the choice remembered from
// 视图 → 语言, else Chinese, whatever the system's language. Chinese is the
// language of the source texts; English installs the editor's translation
// (hmi-editor_en.qm) and leaves Qt's own dialogs in their English; Chinese
// installs Qt's Chinese translations for Qt's buttons and file dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace translations {

enum class Language { Chinese, English };

// "zh" and "en" (as --lang and the setting spell them); nothing for others.
std::optional<Language> LanguageFromCode(const QString& code);
QString CodeOf(Language language);

// The remembered choice (QSettings "language"); nothing when none was made
// or the stored value names no language.
std::optional<Language> LoadLanguage();
void SaveLanguage(Language language);

// The language to run in: the command line's (a code, "" for none; an
// unknown code counts as none), else the remembered one, else Chinese.
Language ChooseLanguage(const QString& commandLineCode);

// Where hmi-editor_en.qm is looked for: translations/ beside the program,
// then the installed data folder's translations/.
QStringList TranslationFolders();

// Installs the translators of `language` into `app` and records it as the
// language the program runs in. False when a translation file was not
// found (the texts then stay as they are: Chinese for the editor's own,
// English for Qt's own).
bool Install(QCoreApplication& app, Language language);

// The language installed by Install (Chinese before any).
Language Installed();

// Installs Qt's Chinese translations into `app`; false when they are not
// installed (the Debian package qt6-translations-l10n), and Qt's dialogs
// then stay in English.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace translations
