#include "panels/statictextpanel.h"

#include "panels/positiongroup.h"

StaticTextPanel::StaticTextPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("文本属性"), QStringLiteral("GroupBoxSTR"), host, parent) {
    position_ = new PositionGroup(this, host,
                                  {QStringLiteral("GroupBox8"), QStringLiteral("MaskEdit4"),
                                   QStringLiteral("MaskEdit5"), QStringLiteral("UpDown4"),
                                   QStringLiteral("UpDown5")},
                                  QPoint(8, 40));
}

void StaticTextPanel::LoadElement(int e) { Q_UNUSED(e); }
