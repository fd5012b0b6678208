#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/commandline.h"
#include "app/tform1.h"

int main(int argc, char** argv) {
    // The command line is read before the window system is needed, so
    // --help and --version work without a display.
    SetApplicationIdentity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    StartOptions options;
    if (const std::optional<int> status = ParseCommandLine(arguments, options)) return *status;

    QApplication app(argc, argv);
    try {
        TForm1 window;
        window.show();
        window.OfferRecovery();
        if (!options.File.isEmpty()) window.OpenFile(options.File);
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("文本编辑软件"), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
