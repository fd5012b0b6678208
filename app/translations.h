// The texts of Qt's own dialogs and buttons (OK, Yes/No, the file dialogs)
// in the editor's language: Qt's translations, loaded once at program start
// from Qt's translation folder. The one place that chooses the language.
#pragma once

class QCoreApplication;

namespace translations {

// Installs Qt's Chinese translations into `app`; false when they are not
// installed (the Debian package qt6-translations-l10n), and Qt's dialogs
// then stay in English.
bool InstallQtTranslations(QCoreApplication& app);

}  // namespace translations
