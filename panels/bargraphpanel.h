// The property panel "棒状图属性" (GroupBoxBANG).
#pragma once

#include "panels/elementpanel.h"

class BarGraphPanel : public ElementPanel {
    Q_OBJECT
public:
    BarGraphPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;
};
