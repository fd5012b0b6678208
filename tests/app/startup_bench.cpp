// Start-up time: from process start to the first painted window, for the
// editor's window and for a bare Qt window in the same run, in turns. The
// children are this program started again with "--editor" or the separate
// "bare_window" program; each prints one line when its window first paints
// and quits. Run under a display (xvfb-run -a) or QT_QPA_PLATFORM=offscreen.
//
//   startup_bench [ROUNDS]      prints the median of each and their ratio
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/commandline.h"
#include "app/dotviewsetting.h"
#include "app/tform1.h"
#include "app/translations.h"
#include "app/windowsettings.h"
#include "firstpaint.h"

namespace {

// What main() does, up to the event loop.
int RunEditor(int argc, char** argv) {
    SetApplicationIdentity();
    QStandardPaths::setTestModeEnabled(true);  // the recovery look-up leaves the user's folder alone
    QStringList arguments;
    for (int i = 0; i < argc - 1; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    StartOptions options;
    if (ParseCommandLine(arguments, options)) return 1;
    QApplication app(argc, argv);
    translations::InstallQtTranslations(app);
    TForm1 window;
    window.SetDotView(dotviewsetting::Load());
    window.SetZoomSetting(windowsettings::LoadZoom());
    window.RestoreWorkspace(windowsettings::LoadWorkspace());
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.show();
    window.OfferRecovery();
    return app.exec();
}

double MillisecondsToPaint(const QString& program, const QStringList& arguments) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    if (!child.waitForReadyRead(60000)) qFatal("%s did not paint", qPrintable(program));
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(60000);
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && QByteArray(argv[argc - 1]) == "--editor") return RunEditor(argc, argv);

    QCoreApplication app(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QFileInfo(self).absolutePath() + "/bare_window";
    // One untimed start of each fills the file cache.
    MillisecondsToPaint(bare, {});
    MillisecondsToPaint(self, {"--editor"});
    std::vector<double> bareTimes, editorTimes;
    for (int i = 0; i < rounds; ++i) {
        bareTimes.push_back(MillisecondsToPaint(bare, {}));
        editorTimes.push_back(MillisecondsToPaint(self, {"--editor"}));
    }
    const double b = Median(bareTimes), e = Median(editorTimes);
    // The fastest start of each is the least disturbed by other load.
    const double bMin = *std::min_element(bareTimes.begin(), bareTimes.end());
    const double eMin = *std::min_element(editorTimes.begin(), editorTimes.end());
    std::printf("platform %s, %d rounds\n"
                "  median: bare Qt window %.0f ms, editor %.0f ms, ratio %.2f\n"
                "  fastest: bare Qt window %.0f ms, editor %.0f ms, ratio %.2f\n"
                "  target: ratio <= 1.15\n",
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default" : qgetenv("QT_QPA_PLATFORM").constData(),
                rounds, b, e, e / b, bMin, eMin, eMin / bMin);
    return 0;
}
