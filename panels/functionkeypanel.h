// The property panel "功能键属性" (GroupBoxFun).
#pragma once

#include "panels/elementpanel.h"

class FunctionKeyPanel : public ElementPanel {
    Q_OBJECT
public:
    FunctionKeyPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;
};
