// 工具 → 地址表: the device table's dock, which follows every change of the
// document, shows a row's place on a double-click and exports its rows.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "app/tform1.h"
#include "app/windowstatus.h"
#include "devices/devicetableexport.h"
#include "devicetable/devicetabledock.h"
#include "projectfile/filename.h"
#include "projectfile/savefile.h"
#include "text/translated.h"

void TForm1::wireDeviceTable() {
    DeviceListAction = addMenuAction(ToolsMenu, "DeviceListAction", tr("地址表"));
    connect(DeviceListAction, &QAction::triggered, this, &TForm1::DeviceListClick);

    // The dock itself is made when first asked for (app/docks.cpp).
    askDeviceCsvFileName = [this](const QString& proposed) {
        return runFileDialog(true, tr("导出地址表"), QStringLiteral("CSV   (*.csv)"), QStringLiteral("csv"), proposed);
    };
}

void TForm1::DeviceListClick() {
    showDock(&deviceTable());  // brings the rows up to date
}

void TForm1::DeviceExportClick() {
    const QString proposed = proposedExportPath(tr("地址表"), QStringLiteral("csv"));
    const QString path = askDeviceCsvFileName ? askDeviceCsvFileName(proposed) : QString();
    if (path.isEmpty() || exportOntoProject(tr("导出地址表"), path)) return;
    const std::string csv = hmi::DeviceTableCsv(deviceTable().ShownRows(), hmi::CsvStyle::Spreadsheet, hmi::TranslatedUtf8);
    if (auto err = hmi::SaveFileContents(hmi::FileNameBytes(path), std::vector<std::uint8_t>(csv.begin(), csv.end()))) {
        showMessage(tr("导出地址表"), QString::fromStdString(err->File) + QStringLiteral(": ") + hmi::Translated(err->Why()));
        return;
    }
    status_->ShowDone(tr("已导出 %1").arg(QFileInfo(path).fileName()));
}
