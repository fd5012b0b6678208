// What the window shows of the tools and the selection: the armed tool's
// button checked (one at a time), Esc disarming it, the cursor over the
// preview, and the status bar's selected element, hints and download
// failures.
#include <QAction>
#include <QStatusBar>
#include <QtTest>

#include "app/windowstatus.h"
#include "download/downloadcontroller.h"
#include "download/statustexts.h"
#include "formdriver.h"

namespace {

const char* const ToolNames[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                 "SpeedButton4", "SpeedButton5", "SpeedButton6"};

// The names of the tool buttons shown checked.
QStringList Checked(FormDriver& d) {
    QStringList checked;
    for (const char* name : ToolNames)
        if (d.find<QToolButton>(name)->isChecked()) checked << QString::fromLatin1(name);
    return checked;
}

QString Hint(FormDriver& d) { return d.w.statusBar()->currentMessage(); }
QString Selection(FormDriver& d) { return d.w.status().selectionLabel()->text(); }

}  // namespace

class ToolStatusTest : public QObject {
    Q_OBJECT

private slots:
    void armedToolIsChecked() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        QVERIFY(Checked(d).isEmpty());
        QCOMPARE(d.w.GroupBox2->cursor().shape(), Qt::ArrowCursor);
        d.arm("SpeedButton3");
        QCOMPARE(Checked(d), QStringList({"SpeedButton3"}));
        QCOMPARE(d.w.GroupBox2->cursor().shape(), Qt::CrossCursor);
        // Another tool: one at a time.
        d.arm("SpeedButton6");
        QCOMPARE(d.state().Tool, hmi::KindDynamicText);
        QCOMPARE(Checked(d), QStringList({"SpeedButton6"}));
        // A second click on the armed tool keeps it armed and checked.
        d.arm("SpeedButton6");
        QCOMPARE(Checked(d), QStringList({"SpeedButton6"}));
        // Placing disarms.
        d.clickImage(QPoint(10, 10));
        QCOMPARE(d.screen(1).element(1).Kind, int(hmi::KindDynamicText));
        QVERIFY(Checked(d).isEmpty());
        QCOMPARE(d.w.GroupBox2->cursor().shape(), Qt::ArrowCursor);
        // A click on a visual keeps the tool armed and checked.
        d.arm("SpeedButton2");
        d.pressVisual(1, QPoint(2, 2));
        QCOMPARE(Checked(d), QStringList({"SpeedButton2"}));
    }

    void escapeDisarms() {
        FormDriver d;
        d.w.show();
        d.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.w));
        d.newProject();
        d.addScreen();
        QVERIFY(!d.w.ToolDisarm->isEnabled());  // Esc is the fields' own then
        d.arm("SpeedButton1");
        QVERIFY(d.w.ToolDisarm->isEnabled());
        // From the keyboard sink and from a field of a panel.
        for (QWidget* focus : {d.find("Edit2"), static_cast<QWidget*>(d.find("Edit3"))}) {
            d.arm("SpeedButton1");
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QCOMPARE(d.state().Tool, hmi::KindNone);
            QVERIFY(Checked(d).isEmpty());
            QVERIFY(!d.w.ToolDisarm->isEnabled());
        }
        // Disarmed, the click on the LCD deselects instead of placing.
        d.clickImage(QPoint(100, 100));
        QCOMPARE(d.screen(1).element(1).Present, 0);
    }

    // With no screen: a tool does not arm and a click on the LCD places
    // nothing; both say why.
    void noScreenSaysSo() {
        FormDriver d;
        d.arm("SpeedButton2");
        QCOMPARE(d.state().Tool, hmi::KindNone);
        QVERIFY(Checked(d).isEmpty());
        QCOMPARE(Hint(d), QStringLiteral("请先新建画面"));
        d.w.statusBar()->clearMessage();
        d.clickImage(QPoint(40, 40));
        QCOMPARE(Hint(d), QStringLiteral("请先新建画面"));
        // Armed while there was a screen, the list emptied since.
        d.newProject();
        d.addScreen();
        d.arm("SpeedButton2");
        d.w.statusBar()->clearMessage();
        d.newProject();
        d.clickImage(QPoint(40, 40));
        QCOMPARE(Hint(d), QStringLiteral("请先新建画面"));
        QVERIFY(Checked(d).isEmpty());
    }

    void selectedElementInTheStatusBar() {
        FormDriver d;
        d.newProject();
        d.addScreen();
        QVERIFY(Selection(d).isEmpty());
        d.place("SpeedButton2", QPoint(0, 0));
        QCOMPARE(Selection(d), QStringLiteral("元件 1 指示灯"));
        d.place("SpeedButton1", QPoint(100, 60));
        QCOMPARE(Selection(d), QStringLiteral("元件 2 文本"));
        d.w.EditSelectAllClick();
        QCOMPARE(Selection(d), QStringLiteral("元件 2 文本（共选中 2 个）"));
        d.pressVisual(1, QPoint(2, 2));  // within the selection: it stays
        QCOMPARE(Selection(d), QStringLiteral("元件 1 指示灯（共选中 2 个）"));
        d.clickImage(QPoint(300, 130));  // the empty LCD: the screen itself
        QVERIFY(Selection(d).isEmpty());
        d.pressVisual(1, QPoint(2, 2));
        QCOMPARE(Selection(d), QStringLiteral("元件 1 指示灯"));
        // A screen shown ends with its last element selected.
        d.addScreen();
        QVERIFY(Selection(d).isEmpty());
        d.w.SelectScreenRow(1, true);
        QCOMPARE(Selection(d), QStringLiteral("元件 2 文本"));
        d.pressDelete();
        QVERIFY(Selection(d).isEmpty());
    }

    // A download that fails names the port and the reason in the status
    // bar and in a message; the status line keeps its own text.
    void failedDownloadNamesPortAndReason() {
        FormDriver d;
        const std::vector<std::uint8_t> image(512, 0x30);
        const QString port = QStringLiteral("/dev/no-such-serial-port");
        QVERIFY(d.w.download().Start(image.data(), image.size(), 128, port));
        d.w.download().PortStep();
        QCOMPARE(d.w.Label21->text(), QString::fromUtf8(hmi::LinkFailedText));
        QVERIFY2(Hint(d).startsWith(QStringLiteral("下载失败")) && Hint(d).contains(port), qPrintable(Hint(d)));
        QVERIFY(Hint(d).contains(QStringLiteral("No such file or directory")));
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(port));
        QVERIFY(!d.w.DownloadProgress->isVisible() && !d.w.CancelDownload->isVisible());
    }
};

QTEST_MAIN(ToolStatusTest)
#include "toolstatus_test.moc"
