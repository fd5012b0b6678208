/*
 * Ties two fields in dots and two buttons in cells to the position of the host's current element.
 * Typed text enters on Enter or when a field loses the focus, a button click brings its own cell
 * count, and these paths meet in MoveTo, which rewrites the field and then edits the element
 * through the host. ShowPosition and Synchronise change only the controls. ReadCell is the one
 * place where dots become cells, so a typed value is cut to a whole cell before it is stored.
 */
#include "panels/positiongroup.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QtGlobal>

#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numbertext.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/panelhost.h"
#include "panels/updown.h"

namespace {
constexpr int DotsPerCell = 8;
}  // namespace

// The group and this object are children of the panel and go with it. The host is kept by
// reference and has to outlive them.
PositionGroup::PositionGroup(QWidget* panel, PanelHost& host, hmi::ElementKind kind,
                             const PositionGroupNames& names, QPoint place, bool syncOnUpDownHover)
    : QObject(panel), host_(host), kind_(kind) {
    group_ = new HoverGroupBox(tr("坐标"), panel);
    group_->setObjectName(names.group);
    group_->setGeometry(place.x(), place.y(), 97, 81);

    QFont bold = group_->font();
    bold.setBold(true);
    auto* xLabel = new QLabel(QStringLiteral("X :"), group_);
    xLabel->setFont(bold);
    xLabel->move(8, 20);
    auto* yLabel = new QLabel(QStringLiteral("Y :"), group_);
    yLabel->setFont(bold);
    yLabel->move(8, 50);

    xEdit_ = new MaskEdit(3, MaskEdit::Accept::Digits, group_);
    xEdit_->setObjectName(names.xEdit);
    xEdit_->setGeometry(40, 16, 27, 21);
    yEdit_ = new MaskEdit(3, MaskEdit::Accept::Digits, group_);
    yEdit_->setObjectName(names.yEdit);
    yEdit_->setGeometry(40, 48, 27, 21);
    // Positions are shown in LCD dots, a multiple of the 8-dot cell.
    xEdit_->setToolTip(tr("X：距 LCD 左边的点数（0..%1 点，8 点一格）").arg(hmi::MaxPosX * DotsPerCell));
    yEdit_->setToolTip(tr("Y：距 LCD 上边的点数（0..%1 点，8 点一格）").arg(hmi::MaxPosY * DotsPerCell));

    xUpDown_ = new UpDown(group_);
    xUpDown_->setObjectName(names.xUpDown);
    xUpDown_->setGeometry(72, 16, 17, 21);
    // The buttons count cells, not dots: position 5 goes with 40 in the field.
    xUpDown_->setRange(0, hmi::MaxPosX);
    yUpDown_ = new UpDown(group_);
    yUpDown_->setObjectName(names.yUpDown);
    yUpDown_->setGeometry(72, 48, 17, 21);
    yUpDown_->setRange(0, hmi::MaxPosY);
    xUpDown_->setToolTip(xEdit_->toolTip());
    yUpDown_->setToolTip(yEdit_->toolTip());

    connect(xEdit_, &MaskEdit::keyPressed, this, [this] { XKeyPress(); });
    connect(yEdit_, &MaskEdit::keyPressed, this, [this] { YKeyPress(); });
    connect(xEdit_, &MaskEdit::keyReleased, this, &PositionGroup::XKeyUp);
    connect(yEdit_, &MaskEdit::keyReleased, this, &PositionGroup::YKeyUp);
    connect(xUpDown_, &UpDown::clicked, this, [this] { XUpDownClick(); });
    connect(yUpDown_, &UpDown::clicked, this, [this] { YUpDownClick(); });
    connect(group_, &HoverGroupBox::mouseMoved, this, &PositionGroup::Synchronise);
    // A field's loss of focus reaches this object only through eventFilter.
    xEdit_->installEventFilter(this);
    yEdit_->installEventFilter(this);
    if (syncOnUpDownHover) {
        connect(xUpDown_, &UpDown::mouseMoved, this, &PositionGroup::Synchronise);
        connect(yUpDown_, &UpDown::mouseMoved, this, &PositionGroup::Synchronise);
    }
}

// Setting the text also clears the field's modified mark, so FieldLeft does not take a value that
// was merely shown.
void PositionGroup::ShowPosition(int posX, int posY) {
    xEdit_->setText(QString::number(posX * DotsPerCell));
    yEdit_->setText(QString::number(posY * DotsPerCell));
    // The buttons follow the shown position, so a click steps from it even
    // before the pointer has crossed the group.
    xUpDown_->setPosition(posX);
    yUpDown_->setPosition(posY);
}

// The integer division drops a partial cell: 47 dots give cell 5, which MoveTo then shows as 40.
// Text that is no number throws, so callers need a handler around this.
int PositionGroup::ReadCell(const MaskEdit* edit) { return StrToInt(CutAtFirstBlank(edit->text())) / DotsPerCell; }

void PositionGroup::XKeyPress() { ApplyBlankGuard(xEdit_); }
void PositionGroup::YKeyPress() { ApplyBlankGuard(yEdit_); }

void PositionGroup::XKeyUp(int key) {
    if (!IsEnterKey(key)) return;
    // The text is read before MoveTo runs, so a failed conversion leaves both field and element as
    // they were.
    RunGuarded(host_, [this] { MoveTo(Axis::X, qMin(ReadCell(xEdit_), hmi::MaxPosX)); });
}

void PositionGroup::YKeyUp(int key) {
    if (!IsEnterKey(key)) return;
    RunGuarded(host_, [this] { MoveTo(Axis::Y, qMin(ReadCell(yEdit_), hmi::MaxPosY)); });
}

// The button already holds cells, so its position goes to MoveTo undivided.
void PositionGroup::XUpDownClick() { MoveTo(Axis::X, xUpDown_->position()); }
void PositionGroup::YUpDownClick() { MoveTo(Axis::Y, yUpDown_->position()); }

void PositionGroup::Synchronise() {
    RunGuarded(host_, [this] {
        // Both fields are read before either button moves: a field that does
        // not convert leaves both buttons as they were.
        const int x = ReadCell(xEdit_);
        const int y = ReadCell(yEdit_);
        xUpDown_->setPosition(x);
        yUpDown_->setPosition(y);
    });
}

bool PositionGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (watched == xEdit_) XFocusOut();
        if (watched == yEdit_) YFocusOut();
    }
    // The event is passed on, so the field still does its own focus handling.
    return QObject::eventFilter(watched, event);
}

void PositionGroup::FieldLeft(Axis axis) {
    MaskEdit* edit = axis == Axis::X ? xEdit_ : yEdit_;
    // Only what the user typed since the field was last shown; a panel
    // being hidden takes nothing (the element shown is another one then).
    if (!edit->isModified() || !edit->isVisible()) return;
    int cell = 0;
    try {
        cell = ReadCell(edit);
    } catch (const ConversionError& error) {
        // The field is put back before the message appears. That clears its modified mark, so a
        // further loss of focus does not report the same text again. Without an element of this
        // kind the field is emptied.
        const hmi::Element* el = host_.currentElementOf(kind_);
        edit->setText(el ? QString::number((axis == Axis::X ? el->PosX : el->PosY) * DotsPerCell) : QString());
        host_.reportError(error.message());
        return;
    }
    MoveTo(axis, qMin(cell, axis == Axis::X ? hmi::MaxPosX : hmi::MaxPosY));
}

// Only the field and the element change here. After a typed position the button gets its new cell
// from ShowPosition or Synchronise.
void PositionGroup::MoveTo(Axis axis, int cell) {
    MaskEdit* edit = axis == Axis::X ? xEdit_ : yEdit_;
    edit->setText(QString::number(cell * DotsPerCell));

    host_.EditCurrent(kind_, [axis, cell](hmi::Element& el) { (axis == Axis::X ? el.PosX : el.PosY) = cell; });
}
