#include "panels/functionkeypanel.h"

#include "panels/positiongroup.h"

FunctionKeyPanel::FunctionKeyPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("功能键属性"), QStringLiteral("GroupBoxFun"), host, parent) {
    position_ = new PositionGroup(this, host,
                                  {QStringLiteral("GroupBox12"), QStringLiteral("MaskEdit12"),
                                   QStringLiteral("MaskEdit13"), QStringLiteral("UpDown9"),
                                   QStringLiteral("UpDown14")},
                                  QPoint(8, 40));
}

void FunctionKeyPanel::LoadElement(int e) { Q_UNUSED(e); }
