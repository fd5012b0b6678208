// Qt's own buttons and file dialogs speak the editor's language once Qt's
// translations are installed, as program start does.
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/translations.h"

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them if it fails. The translators must be
    // in place before a dialog is built, because its texts are looked up then.
    void initTestCase() { QVERIFY(translations::InstallQtTranslations(*QCoreApplication::instance())); }

    void standardButtonsAreChinese() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("下载数据"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        // Yes and No carry an Alt shortcut in their text, while OK and Cancel have none.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void fileDialogIsChinese() {
        QFileDialog dialog(nullptr, QStringLiteral("另存为"));
        // A native dialog has no QLabel children to read, so Qt's own widget version is required.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        // On failure the message lists every label found.
        QVERIFY2(labels.contains(QStringLiteral("文件名称(&N)：")), qPrintable(labels.join(" | ")));
        QVERIFY2(labels.contains(QStringLiteral("查找范围：")), qPrintable(labels.join(" | ")));
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
