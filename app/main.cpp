#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/commandline.h"
#include "app/dotviewsetting.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "app/windowsettings.h"

int main(int argc, char** argv) {
    SetApplicationIdentity();
    StartOptions options;
    // --help and --version need no display; everything else is read once
    // Qt has taken its own options (-platform, -style, ...) out.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (AsksForHelpOrVersion(arguments)) {
        // Help in the chosen language: the translations need an application.
        QCoreApplication core(argc, argv);
        translations::Install(core, translations::ChooseLanguage(RequestedLanguage(arguments)));
        return ParseCommandLine(arguments, options).value_or(0);
    }

    QApplication app(argc, argv);
    arguments = CommandLineArguments(argc, argv);
    // The id of the installed desktop entry and icon: Wayland compositors match
    // the window to the menu entry by it, and the window takes the icon.
    const QString desktopId = QStringLiteral(HMI_DESKTOP_ID);
    QGuiApplication::setDesktopFileName(desktopId);
    QApplication::setWindowIcon(QIcon::fromTheme(desktopId));
    // The language is chosen before anything is shown or printed.
    const translations::Language language =
        translations::ChooseLanguage(RequestedLanguage(arguments));
    if (!translations::Install(app, language) && language == translations::Language::English)
        std::fputs("hmi-editor: hmi-editor_en.qm was not found; the texts stay Chinese\n", stderr);
    if (const std::optional<int> status = ParseCommandLine(arguments, options)) return *status;
    try {
        TForm1 window;
        window.SetDotView(dotviewsetting::Load());
        window.rememberDotView = dotviewsetting::Save;
        window.SetZoomSetting(windowsettings::LoadZoom());
        window.rememberZoom = windowsettings::SaveZoom;
        // The window's place first: the docks' places are laid out in it.
        window.RestoreWindowPlace(windowsettings::LoadWindowPlace());
        window.rememberWindowPlace = windowsettings::SaveWindowPlace;
        window.RestoreWorkspace(windowsettings::LoadWorkspace());
        window.rememberWorkspace = windowsettings::SaveWorkspace;
        window.rememberLanguage = translations::SaveLanguage;
        window.show();
        window.OfferRecovery();
        if (!options.File.isEmpty()) window.OpenFile(options.File);
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, TForm1::CaptionNoProject(), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
