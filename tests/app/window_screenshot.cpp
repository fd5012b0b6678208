// A picture of the editor's window drawn by the editor itself (run it on
// the offscreen platform): a project opened, an element selected, the
// problem list docked, the window at a given size. tools/screenshot.sh
// makes the README's picture with it.
//
//   window_screenshot PROJECT.hmi OUT.png [WIDTHxHEIGHT] [--dots] [--lang en|zh]
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "app/commandline.h"
#include "app/tform1.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: window_screenshot PROJECT.hmi OUT.png [WIDTHxHEIGHT] [--dots] [--lang en|zh]\n");
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);  // no recovery copy or recent file of the user's
    // Chinese unless asked otherwise, never the language remembered by the user.
    const std::optional<translations::Language> language = translations::LanguageFromCode(RequestedLanguage(args));
    if (!translations::Install(app, language.value_or(translations::Language::Chinese)))
        std::fprintf(stderr, "window_screenshot: a translation was not found\n");
    QSize size(1920, 1080);
    if (args.size() > 3 && args[3].contains('x'))
        size = QSize(args[3].section('x', 0, 0).toInt(), args[3].section('x', 1, 1).toInt());

    TForm1 window;
    window.FontSearchPath = {QCoreApplication::applicationDirPath().toStdString()};
    window.messageSink = [](const QString& title, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    };
    window.SetDotView(args.contains(QStringLiteral("--dots")));
    window.show();
    window.resize(size);
    if (!window.OpenFile(QFileInfo(args[1]).absoluteFilePath())) return 1;
    window.CheckProjectClick();
    window.ShowPlace(1, 2);  // an element framed, its panel shown
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    if (!window.grab().save(args[2])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
