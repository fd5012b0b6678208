#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/dotviewsetting.h"
#include "app/tform1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        TForm1 window;
        window.SetDotView(dotviewsetting::Load());
        window.rememberDotView = dotviewsetting::Save;
        window.show();
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("文本编辑软件"), QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
