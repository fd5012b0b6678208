#include "panels/registerpanel.h"

#include "panels/positiongroup.h"

RegisterPanel::RegisterPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("寄存器属性"), QStringLiteral("GroupBoxD"), host, parent) {
    position_ = new PositionGroup(this, host,
                                  {QStringLiteral("GroupBox7"), QStringLiteral("MaskEdit6"),
                                   QStringLiteral("MaskEdit7"), QStringLiteral("UpDown6"),
                                   QStringLiteral("UpDown7")},
                                  QPoint(8, 40));
}

void RegisterPanel::LoadElement(int e) { Q_UNUSED(e); }
