#include "panels/bargraphpanel.h"

#include "panels/positiongroup.h"

BarGraphPanel::BarGraphPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("棒状图属性"), QStringLiteral("GroupBoxBANG"), host, parent) {
    position_ = new PositionGroup(this, host,
                                  {QStringLiteral("GroupBox16"), QStringLiteral("MaskEdit16"),
                                   QStringLiteral("MaskEdit17"), QStringLiteral("UpDown16"),
                                   QStringLiteral("UpDown17")},
                                  QPoint(8, 40));
}

void BarGraphPanel::LoadElement(int e) { Q_UNUSED(e); }
