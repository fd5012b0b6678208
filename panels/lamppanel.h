// The property panel "指示灯属性" (GroupBoxLed).
#pragma once

#include "panels/elementpanel.h"

class LampPanel : public ElementPanel {
    Q_OBJECT
public:
    LampPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;
};
