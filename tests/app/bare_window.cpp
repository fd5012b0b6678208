// The yardstick of the start-up benchmark: a small Qt main window of the
// editor's size that shows a line of Chinese text (so that, like the
// editor, it loads a CJK font for its first paint), prints "painted" at its
// first paint and quits.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "firstpaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(845, 599);
    window.setWindowTitle(QStringLiteral("文本编辑软件"));
    window.setCentralWidget(new QLabel(QStringLiteral("文本编辑软件：画面、屏幕、属性")));
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
