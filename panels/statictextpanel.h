// The property panel "文本属性" (GroupBoxSTR).
#pragma once

#include "panels/elementpanel.h"

class StaticTextPanel : public ElementPanel {
    Q_OBJECT
public:
    StaticTextPanel(PanelHost& host, QWidget* parent = nullptr);

    void LoadElement(int e) override;
};
