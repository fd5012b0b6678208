#include "panels/lamppanel.h"

#include "panels/positiongroup.h"

LampPanel::LampPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("指示灯属性"), QStringLiteral("GroupBoxLed"), host, parent) {
    position_ = new PositionGroup(this, host,
                                  {QStringLiteral("GroupBox5"), QStringLiteral("MaskEdit1"),
                                   QStringLiteral("MaskEdit2"), QStringLiteral("UpDown1"),
                                   QStringLiteral("UpDown2")},
                                  QPoint(8, 40), true);
}

void LampPanel::LoadElement(int e) { Q_UNUSED(e); }
