#include "panels/dynamictextpanel.h"

#include "panels/positiongroup.h"

DynamicTextPanel::DynamicTextPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("动态文本属性"), QStringLiteral("GroupBoxDTSTR"), host, parent) {
    position_ = new PositionGroup(this, host,
                                  {QStringLiteral("GroupBox20"), QStringLiteral("MaskEdit20"),
                                   QStringLiteral("MaskEdit23"), QStringLiteral("UpDown20"),
                                   QStringLiteral("UpDown23")},
                                  QPoint(8, 24));
}

void DynamicTextPanel::LoadElement(int e) { Q_UNUSED(e); }
