/*
 * Each load or save opens the same settings store afresh and reads or writes a single key, so
 * nothing is cached here between calls.
 */
#include "app/windowsettings.h"

#include <QSettings>

namespace windowsettings {

namespace {

const char* const ZoomKey = "preview/zoom";
const char* const WorkspaceKey = "window/docks";
const char* const WindowPlaceKey = "window/geometry";

QSettings Settings() { return QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")); }

}  // namespace

// A missing key gives 0, the fit setting, and so does a stored value that is not a number.
int LoadZoom() { return Settings().value(ZoomKey, 0).toInt(); }
void SaveZoom(int setting) { Settings().setValue(ZoomKey, setting); }
QByteArray LoadWorkspace() { return Settings().value(WorkspaceKey).toByteArray(); }
void SaveWorkspace(const QByteArray& state) { Settings().setValue(WorkspaceKey, state); }
QByteArray LoadWindowPlace() { return Settings().value(WindowPlaceKey).toByteArray(); }
void SaveWindowPlace(const QByteArray& geometry) { Settings().setValue(WindowPlaceKey, geometry); }

}  // namespace windowsettings
