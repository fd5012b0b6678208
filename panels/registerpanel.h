// The property panel "寄存器属性" (GroupBoxD).
#pragma once

#include "panels/elementpanel.h"

class RegisterPanel : public ElementPanel {
    Q_OBJECT
public:
    RegisterPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;
};
