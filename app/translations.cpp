#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

bool InstallQtTranslations(QCoreApplication& app) {
    auto* qt = new QTranslator(&app);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    if (!qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    app.installTranslator(qt);
    return true;
}

}  // namespace translations
