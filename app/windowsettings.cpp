#include "app/windowsettings.h"

#include <QSettings>

namespace windowsettings {

namespace {

const char* const ZoomKey = "preview/zoom";
const char* const WorkspaceKey = "window/docks";

QSettings Settings() { return QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")); }

}  // namespace

int LoadZoom() { return Settings().value(ZoomKey, 0).toInt(); }
void SaveZoom(int setting) { Settings().setValue(ZoomKey, setting); }
QByteArray LoadWorkspace() { return Settings().value(WorkspaceKey).toByteArray(); }
void SaveWorkspace(const QByteArray& state) { Settings().setValue(WorkspaceKey, state); }

}  // namespace windowsettings
