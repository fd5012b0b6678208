// The right-click menus of the preview: on an element 剪切 / 复制 / 粘贴 /
// 删除 / 属性 acting on the element clicked, on the empty LCD 粘贴 / 全选 and
// the zoom; the window's own actions, taken from the menu shown.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "canvas/canvastools.h"
#include "panels/lamppanel.h"
#include "panels/statictextpanel.h"
#include "formdriver.h"

namespace {

// The window with a screen holding a lamp at cell (2, 1) and a text at
// (2, 4); the menus are taken instead of shown.
struct MenuDriver : FormDriver {
    QMenu* menu = nullptr;
    MenuDriver() {
        w.showContextMenu = [this](QMenu* taken, QPoint) { menu = taken; };
        newProject();
        addScreen();
        place("SpeedButton2", QPoint(18 * 2 + 4, 18 * 1 + 4));  // element 1
        place("SpeedButton1", QPoint(18 * 2 + 4, 18 * 4 + 4));  // element 2
    }
    void rightClick(QWidget* target) {
        menu = nullptr;
        const QPoint at(3, 3);
        send(target, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &event);
        send(target, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
    }
    QStringList names() const {
        QStringList list;
        if (menu)
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) list << a->objectName();
        return list;
    }
    QAction* item(const QString& name) const {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
            if (a->objectName() == name) return a;
        qFatal("no %s in the menu", qPrintable(name));
        return nullptr;
    }
};

}  // namespace

class ContextMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::clipboard()->clear(); }

    void theMenusHoldTheWindowsActions_data() {
        QTest::addColumn<int>("element");  // 0: the empty LCD
        QTest::addColumn<QStringList>("names");
        QTest::newRow("element") << 1
                                 << QStringList{"EditCut", "EditCopy", "EditPaste", "ElementDelete",
                                                "ElementProperties"};
        QTest::newRow("empty LCD") << 0
                                   << QStringList{"EditPaste", "EditSelectAll", "ViewZoomIn", "ViewZoomOut",
                                                  "ViewZoomFit"};
    }
    void theMenusHoldTheWindowsActions() {
        QFETCH(int, element);
        QFETCH(QStringList, names);
        MenuDriver d;
        d.rightClick(element ? static_cast<QWidget*>(d.visual(element)) : d.image());
        QVERIFY(d.menu);
        QCOMPARE(d.names(), names);
        for (QAction* a : d.menu->actions()) QVERIFY(a->isSeparator() || !a->text().isEmpty());
    }

    // The commands act on the element right-clicked, not on the one that
    // was current before; each is one step.
    void elementCommandsActOnTheElementClicked_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("removed");
        QTest::newRow("删除") << "ElementDelete" << true;
        QTest::newRow("剪切") << "EditCut" << true;
        QTest::newRow("复制") << "EditCopy" << false;
    }
    void elementCommandsActOnTheElementClicked() {
        QFETCH(QString, command);
        QFETCH(bool, removed);
        MenuDriver d;
        d.pressVisual(2, QPoint(3, 3));  // the text current
        QCOMPARE(d.state().CurrentElement, 2);
        const int steps = d.w.document().undoStack().count();
        d.rightClick(d.visual(1));
        d.item(command)->trigger();
        QCOMPARE(d.screen(1).element(1).Present != 0, !removed);
        QVERIFY(d.screen(1).element(2).Present != 0);
        QCOMPARE(d.w.document().undoStack().count(), steps + (removed ? 1 : 0));
        if (command == QLatin1String("ElementDelete")) return;
        // On the clipboard: pasted from the empty LCD's menu, a lamp again.
        d.rightClick(d.image());
        d.item(QStringLiteral("EditPaste"))->trigger();
        int lamps = 0;
        for (int e = 1; e <= hmi::MaxElements; ++e)
            if (d.screen(1).element(e).Present != 0 && d.screen(1).element(e).Kind == hmi::KindLamp) ++lamps;
        QCOMPARE(lamps, removed ? 1 : 2);
    }

    void propertiesShowTheElementsPanel() {
        MenuDriver d;
        d.pressVisual(2, QPoint(3, 3));
        QVERIFY(d.shown(d.w.GroupBoxSTR()));
        d.rightClick(d.visual(1));
        d.item(QStringLiteral("ElementProperties"))->trigger();
        QCOMPARE(d.state().CurrentElement, 1);
        QVERIFY(d.shown(d.w.GroupBoxLed()));
        QVERIFY(!d.shown(d.w.GroupBoxSTR()));
    }

    void theEmptyLcdSelectsAllAndZooms() {
        MenuDriver d;
        d.rightClick(d.image());
        QVERIFY(d.w.canvasTools().ActingElements().size() <= 1);
        d.item(QStringLiteral("EditSelectAll"))->trigger();
        QCOMPARE(d.w.canvasTools().ActingElements().size(), std::size_t(2));
        d.w.SetZoomSetting(18);
        const int before = d.w.ZoomSetting();
        d.rightClick(d.image());
        d.item(QStringLiteral("ViewZoomIn"))->trigger();
        QVERIFY(d.w.ZoomSetting() > before);
        d.rightClick(d.image());
        d.item(QStringLiteral("ViewZoomFit"))->trigger();
        QCOMPARE(d.w.ZoomSetting(), 0);
    }
};

QTEST_MAIN(ContextMenuTest)
#include "contextmenu_test.moc"
