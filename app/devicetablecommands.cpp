// 工具 → 地址表: the device table's dock, which follows every change of the
// document, shows a row's place on a double-click and exports its rows.
#include <QAction>
#include <QMenu>

#include "app/tform1.h"
#include "devices/devicetableexport.h"
#include "devicetable/devicetabledock.h"
#include "projectfile/savefile.h"

void TForm1::wireDeviceTable() {
    DeviceListAction = addMenuAction(ToolsMenu, "DeviceListAction", QStringLiteral("地址表"));
    connect(DeviceListAction, &QAction::triggered, this, &TForm1::DeviceListClick);

    // The document keeps its one project for the whole run.
    DeviceTable = new DeviceTableDock(project(), this);
    // Hidden first, as the problem list: a floating dock that is not hidden
    // would show as a window of its own at start.
    DeviceTable->hide();
    DeviceTable->setFloating(true);  // the window's layout is in fixed pixels
    DeviceTable->resize(520, 360);
    connect(DeviceTable, &DeviceTableDock::placeActivated, this, &TForm1::ShowPlace);
    connect(DeviceTable, &DeviceTableDock::exportRequested, this, &TForm1::DeviceExportClick);
    connect(document_, &Document::changed, DeviceTable, &DeviceTableDock::ProjectChanged);

    askDeviceCsvFileName = [this] {
        return runFileDialog(true, QStringLiteral("导出地址表"), QStringLiteral("CSV   (*.csv)"), QStringLiteral("csv"));
    };
}

void TForm1::DeviceListClick() {
    DeviceTable->show();  // brings the rows up to date
    DeviceTable->raise();
}

void TForm1::DeviceExportClick() {
    const QString path = askDeviceCsvFileName ? askDeviceCsvFileName() : QString();
    if (path.isEmpty()) return;
    const std::string csv = hmi::DeviceTableCsv(DeviceTable->ShownRows(), hmi::CsvStyle::Spreadsheet);
    if (auto err = hmi::SaveFileContents(path.toStdString(), std::vector<std::uint8_t>(csv.begin(), csv.end())))
        showMessage(QStringLiteral("导出地址表"), QString::fromStdString(err->Message()));
}
