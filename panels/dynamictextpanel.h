// The property panel "动态文本属性" (GroupBoxDTSTR).
#pragma once

#include "panels/elementpanel.h"

class DynamicTextPanel : public ElementPanel {
    Q_OBJECT
public:
    DynamicTextPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;
};
