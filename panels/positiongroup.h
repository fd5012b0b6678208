// The position group "坐标" shared by the six element panels: an X and a Y
// field in LCD dots, each with an up-down button stepping one 8-dot cell.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class HoverGroupBox;
class MaskEdit;
class PanelHost;
class QWidget;
class UpDown;

struct PositionGroupNames {
    QString group;    // e.g. "GroupBox5"
    QString xEdit;    // e.g. "MaskEdit1"
    QString yEdit;    // e.g. "MaskEdit2"
    QString xUpDown;  // e.g. "UpDown1"
    QString yUpDown;  // e.g. "UpDown2"
};

class PositionGroup : public QObject {
    Q_OBJECT
public:
    // Makes the group box at `place` inside `panel`. With syncOnUpDownHover
    // the up-down buttons also synchronise when the pointer moves over them.
    PositionGroup(QWidget* panel, PanelHost& host, const PositionGroupNames& names, QPoint place,
                  bool syncOnUpDownHover = false);

    void ShowPosition(int posX, int posY);

    HoverGroupBox* group() const { return group_; }
    MaskEdit* xEdit() const { return xEdit_; }
    MaskEdit* yEdit() const { return yEdit_; }
    UpDown* xUpDown() const { return xUpDown_; }
    UpDown* yUpDown() const { return yUpDown_; }

    // Handlers (public so the window's tests can call them directly).
    void XKeyPress();
    void YKeyPress();
    void XKeyUp(int key);
    void YKeyUp(int key);
    void XUpDownClick();
    void YUpDownClick();
    void Synchronise();

private:
    PanelHost& host_;
    HoverGroupBox* group_;
    MaskEdit* xEdit_;
    MaskEdit* yEdit_;
    UpDown* xUpDown_;
    UpDown* yUpDown_;
};
