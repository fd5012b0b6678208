// 工具 → 地址表 through the window's object names: the dock and its rows,
// the filter, a double-click that shows the element, 导出 through the
// window's hook, and the rows following the document.
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include "../devices/devicefixture.h"
#include "devicetable/devicetabledock.h"
#include "formdriver.h"

class DeviceTableTest : public QObject {
    Q_OBJECT

    struct Driver : FormDriver {
        Driver() {
            w.show();
            load(std::move(*hmi::test::DeviceFixture()));
        }
        QDockWidget* dock() { return find<QDockWidget>("DeviceTable"); }
        QTableView* table() { return find<QTableView>("DeviceRows"); }
        QLineEdit* filter() { return find<QLineEdit>("DeviceFilter"); }
        void open() { find<QAction>("DeviceListAction")->trigger(); }
        QString cell(int row, int column) { return table()->model()->index(row, column).data().toString(); }
        // The texts of every row the table shows.
        std::vector<std::vector<std::string>> rows() {
            std::vector<std::vector<std::string>> texts;
            for (int r = 0; r < table()->model()->rowCount(); ++r) {
                std::vector<std::string> line;
                for (int c = 0; c < table()->model()->columnCount(); ++c) line.push_back(cell(r, c).toStdString());
                texts.push_back(line);
            }
            return texts;
        }
        QStringList devices() {
            QStringList names;
            for (int r = 0; r < table()->model()->rowCount(); ++r) names << cell(r, 0);
            return names;
        }
        int rowOf(const QString& device) { return devices().indexOf(device); }
        // Typed key by key; text outside Latin-1 as an input method gives it.
        void typeFilter(const QString& text) {
            filter()->clear();
            filter()->setFocus();
            for (const QChar c : text) {
                if (c.unicode() < 0x80) QTest::keyClick(filter(), c.toLatin1());
                else filter()->insert(QString(c));
            }
        }
        // Press, release, double-click, release: what a double-click delivers.
        void doubleClickRow(int row) {
            const QPoint at = table()->visualRect(table()->model()->index(row, 1)).center();
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, at);
        }
    };

private slots:
    void actionOpensTheDockWithEveryUseSortedByDevice() {
        Driver d;
        QVERIFY(!d.w.findChild<QDockWidget*>("DeviceTable"));  // made when first opened
        QVERIFY(d.find<QMenu>("ToolsMenu")->actions().contains(d.find<QAction>("DeviceListAction")));
        d.open();
        QVERIFY(d.dock()->isVisible());
        QVERIFY(!d.dock()->isFloating());  // docked beside the form
        QCOMPARE(d.w.dockWidgetArea(d.dock()), Qt::RightDockWidgetArea);
        QStringList titles;
        for (int c = 0; c < d.table()->model()->columnCount(); ++c)
            titles << d.table()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"地址", "画面", "位置", "元件", "类型", "用途", "说明"}));
        QVERIFY(d.rows() == hmi::test::DeviceFixtureTable());
        QCOMPARE(d.dock()->windowTitle(), QStringLiteral("地址表：14 处"));
    }

    void typingFiltersTheRows() {
        Driver d;
        d.open();
        d.typeFilter(QStringLiteral("d10"));
        QCOMPARE(d.devices(), QStringList({"D10", "D100", "D101"}));
        QCOMPARE(d.dock()->windowTitle(), QStringLiteral("地址表：3 / 14 处"));
        d.typeFilter(QStringLiteral("功能键 置位"));
        QCOMPARE(d.devices(), QStringList({"M10"}));
        QCOMPARE(d.cell(0, 3), QStringLiteral("3"));
        d.filter()->clear();
        QCOMPARE(d.table()->model()->rowCount(), 14);
    }

    void doubleClickShowsTheScreenAndSelectsTheElement() {
        Driver d;
        d.open();
        QCOMPARE(d.state().CurrentScreen, 1);
        // D2: the register, element 2 of screen position 2.
        d.doubleClickRow(d.rowOf("D2"));
        QCOMPARE(d.state().CurrentScreen, 2);
        QCOMPARE(d.grid()->currentRow(), 2);
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxD"));
        QCOMPARE(d.frame().topLeft(), d.visual(2)->pos());
        // Through a filter: Y7, the lamp, element 2 of screen position 1.
        d.typeFilter(QStringLiteral("Y"));
        d.doubleClickRow(0);
        QCOMPARE(d.state().CurrentScreen, 1);
        QCOMPARE(d.state().CurrentElement, 2);
        QCOMPARE(d.visiblePanel(), QStringLiteral("GroupBoxLed"));
        QCOMPARE(d.frame().topLeft(), d.visual(2)->pos());
    }

    void exportWritesTheShownRowsAsCsvThroughTheHook() {
        Driver d;
        QTemporaryDir dir;
        d.open();
        int asked = 0;
        QString answer;
        d.w.askDeviceCsvFileName = [&](const QString&) { ++asked; return answer; };
        auto* button = d.find<QPushButton>("DeviceExport");

        QTest::mouseClick(button, Qt::LeftButton);  // cancelled: nothing written
        QCOMPARE(asked, 1);
        QVERIFY(d.messages.isEmpty());

        answer = dir.filePath(QStringLiteral("地址表.csv"));
        d.typeFilter(QStringLiteral("M10"));
        QTest::mouseClick(button, Qt::LeftButton);
        QFile file(answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                            "地址,画面,位置,元件,类型,用途,说明\r\n"
                                            "M10,7,1,3,功能键,置位,\r\n"
                                            "M10,7,1,5,功能键,取反,加密\r\n"));
        file.close();
        d.filter()->clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 15);
        QVERIFY(d.messages.isEmpty());

        // A file that cannot be written is named in a message.
        answer = dir.filePath(QStringLiteral("missing/地址表.csv"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(d.messages.size(), 1);
        QVERIFY(d.messages[0].contains(answer));
    }

    void rowsFollowTheDocumentWhileShownAndCatchUpWhenShownAgain() {
        Driver d;
        d.open();
        auto* dock = d.find<DeviceTableDock>("DeviceTable");
        // D2 becomes D20: its row moves between D10 and D100.
        d.editElement(2, 2, [](hmi::Element& el) { el.DeviceNumber = 20; });
        QVERIFY(!dock->IsOutOfDate());
        QCOMPARE(d.devices().mid(8, 4), QStringList({"D10", "D20", "D100", "D101"}));
        QVERIFY(!d.devices().contains("D2"));
        d.w.document().Undo();
        QCOMPARE(d.devices().mid(8, 2), QStringList({"D2", "D10"}));

        // A change that names no other device keeps the view and its selection.
        const int m2 = d.rowOf("M2");
        d.table()->setCurrentIndex(d.table()->model()->index(m2, 0));
        QSignalSpy resets(d.table()->model(), &QAbstractItemModel::modelReset);
        d.editElement(1, 4, [](hmi::Element& el) { el.PosX = 1; });
        QCOMPARE(resets.count(), 0);
        // A change that does keeps the selected row selected where it went.
        d.editElement(1, 3, [](hmi::Element& el) { el.DeviceNumber = 0; });  // M10 becomes M0, before M2
        QCOMPARE(resets.count(), 1);
        QCOMPARE(d.table()->currentIndex().row(), d.rowOf("M2"));
        QCOMPARE(d.rowOf("M2"), 1);

        // Hidden, it only notes the change, and is up to date when shown.
        dock->hide();
        d.editElement(2, 9, [](hmi::Element& el) { el.DeviceType = 1; });  // D10 becomes TV10
        QVERIFY(dock->IsOutOfDate());
        QVERIFY(d.devices().contains("D10"));
        d.open();
        QVERIFY(!dock->IsOutOfDate());
        QVERIFY(!d.devices().contains("D10"));
        QVERIFY(d.devices().contains("TV10"));

        // Screens removed and a new project.
        d.w.document().DeleteScreen();
        QCOMPARE(d.devices(), QStringList({"M0", "M2", "M10", "X0", "Y7", "S3"}));
        QCOMPARE(d.cell(0, 1), QStringLiteral("7"));
        d.newProject();
        QCOMPARE(d.table()->model()->rowCount(), 0);
        QCOMPARE(dock->windowTitle(), QStringLiteral("地址表：0 处"));
    }
};

QTEST_MAIN(DeviceTableTest)
#include "devicetable_test.moc"
