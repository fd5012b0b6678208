// The yardstick of the start-up benchmark: a bare Qt main window of the
// editor's size that prints "painted" at its first paint and quits.
#include <QApplication>
#include <QMainWindow>

#include "firstpaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(845, 599);
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
