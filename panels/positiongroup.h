// The position group "坐标" shared by the six element panels: an X and a Y
// field in LCD dots, each with an up-down button stepping one 8-dot cell.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "model/project.h"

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
    // Makes the group box at `place` inside `panel`, which edits elements
    // of `kind`. With syncOnUpDownHover the up-down buttons also
    // synchronise when the pointer moves over them.
    PositionGroup(QWidget* panel, PanelHost& host, hmi::ElementKind kind, const PositionGroupNames& names,
                  QPoint place, bool syncOnUpDownHover = false);

    // Shows a position given in cells: the fields in dots (cells * 8), the
    // up-down buttons in cells.
    void ShowPosition(int posX, int posY);

    HoverGroupBox* group() const { return group_; }
    MaskEdit* xEdit() const { return xEdit_; }
    MaskEdit* yEdit() const { return yEdit_; }
    UpDown* xUpDown() const { return xUpDown_; }
    UpDown* yUpDown() const { return yUpDown_; }

    // Handlers of the group's controls (MaskEdit1KeyPress, MaskEdit1KeyUp,
    // UpDown1Click, GroupBox5MouseMove ... of each panel).
    //
    // Key press in a field: the blank guard, before the key acts.
    void XKeyPress();
    void YKeyPress();
    // Key release in a field: Enter takes the typed position (in dots),
    // limited to the cell range; the field shows cell * 8 and the current
    // element, when it is of the group's kind, moves there and is framed
    // again. Another kind made current without loading this panel (a
    // right-button press on its visual) never moves through these fields.
    void XKeyUp(int key);
    void YKeyUp(int key);
    // A field lost the keyboard focus (Tab, a click elsewhere, another
    // element selected): a position typed into it and not yet taken is
    // taken as Enter takes it, so the field never goes on showing a value
    // its element does not have. A text that does not read as a number puts
    // the field back to the element's position, and the user is told.
    void XFocusOut() { FieldLeft(Axis::X); }
    void YFocusOut() { FieldLeft(Axis::Y); }
    // An up-down button moved: the field and the current element follow.
    void XUpDownClick();
    void YUpDownClick();
    // Pointer over the group (and, for the lamp, over its buttons): both
    // buttons take the cells the fields show. The model does not change.
    void Synchronise();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Axis { X, Y };
    void FieldLeft(Axis axis);
    // A field's value in whole cells; throws ConversionError.
    static int ReadCell(const MaskEdit* edit);
    void MoveTo(Axis axis, int cell);

    PanelHost& host_;
    hmi::ElementKind kind_;
    HoverGroupBox* group_;
    MaskEdit* xEdit_;
    MaskEdit* yEdit_;
    UpDown* xUpDown_;
    UpDown* yUpDown_;
};
