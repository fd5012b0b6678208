// Remembers the preview's zoom, the window's place and the docks' places between runs
// (QSettings of organisation "HmiEditor", application "hmi-editor", as the
// dot view choice is remembered).
#pragma once

#include <QByteArray>

namespace windowsettings {

// The zoom setting: 0 for "适合窗口", else pixels per LCD cell.
int LoadZoom();
void SaveZoom(int setting);
// QMainWindow::saveState of the window's docks; empty when none was saved.
QByteArray LoadWorkspace();
void SaveWorkspace(const QByteArray& state);
// QWidget::saveGeometry of the window; empty when none was saved.
QByteArray LoadWindowPlace();
void SaveWindowPlace(const QByteArray& geometry);

}  // namespace windowsettings
