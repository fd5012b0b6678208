// Linked into every widget test. Settings and data folders go to Qt's test
// locations, never the user's own. A dialog that runs its own event loop
// (a question or file dialog a test forgot to answer through the window's
// hooks) would wait for a click that never comes: the test fails at once
// and names the dialog instead.
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

namespace {

void FailOnBlockingDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowModality() != Qt::ApplicationModal) return;
    QString what = modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() + "\"";
    if (auto* box = qobject_cast<QMessageBox*>(modal)) what += QStringLiteral(": ") + box->text();
    qFatal("a test left a blocking dialog open: %s", qPrintable(what));
}

void SetUpWidgetTest() {
    QStandardPaths::setTestModeEnabled(true);
    auto* watchdog = new QTimer(QCoreApplication::instance());
    watchdog->setInterval(200);
    QObject::connect(watchdog, &QTimer::timeout, &FailOnBlockingDialog);
    watchdog->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetUpWidgetTest)
