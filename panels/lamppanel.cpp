/*
 * Builds the controls that show one lamp element and passes the user's changes back to it. Loading
 * fills the controls from the element. In the other direction a list choice, a button step or a
 * radio switch goes to edit() at once, while a typed device number waits in MaskEdit3 until the
 * pointer moves over the group or its button.
 */
#include "panels/lamppanel.h"

#include <QComboBox>
#include <QRadioButton>

#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"
#include "panels/updown.h"

LampPanel::LampPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(tr("指示灯属性"), QStringLiteral("GroupBoxLed"), hmi::KindLamp, host, parent) {
    position_ = new PositionGroup(this, host, hmi::KindLamp,
                                  {QStringLiteral("GroupBox5"), QStringLiteral("MaskEdit1"),
                                   QStringLiteral("MaskEdit2"), QStringLiteral("UpDown1"),
                                   QStringLiteral("UpDown2")},
                                  QPoint(8, 40), true);
    position_->xEdit()->setText(QStringLiteral("00"));
    position_->yEdit()->setText(QStringLiteral("00"));

    GroupBox6 = new HoverGroupBox(tr("线圈"), this);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    GroupBox6->setGeometry(120, 40, 177, 121);
    ComboBox1 = MakeChoiceList(GroupBox6, "ComboBox1",
                               {QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("Y"),
                                QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("C")},
                               QRect(16, 24, 57, 21));
    MaskEdit3 = MakeField(GroupBox6, "MaskEdit3", 4, MaskEdit::Accept::Digits, QRect(80, 24, 41, 21));
    MaskEdit3->setText(QStringLiteral("0"));
    UpDown3 = MakeUpDown(GroupBox6, "UpDown3", 0, hmi::MaxDeviceNumber, QPoint(121, 24));
    RadioButton1 = MakeRadioButton(GroupBox6, "RadioButton1", tr(" 正逻辑"), QPoint(16, 60));
    RadioButton2 = MakeRadioButton(GroupBox6, "RadioButton2", tr("负逻辑"), QPoint(16, 88));
    // Set before the signals are connected, so the initial choice runs no handler.
    RadioButton1->setChecked(true);

    OnChoiceChange(ComboBox1, this, [this] { ComboBox1Change(); });
    connect(MaskEdit3, &MaskEdit::keyPressed, this, [this] { MaskEdit3KeyPress(); });
    connect(UpDown3, &UpDown::clicked, this, [this] { UpDown3Click(); });
    connect(UpDown3, &UpDown::mouseMoved, this, &LampPanel::UpDown3MouseMove);
    connect(GroupBox6, &HoverGroupBox::mouseMoved, this, &LampPanel::GroupBox6MouseMove);
    // A switch makes both buttons emit toggled, one off and one on; the test lets just the newly
    // checked one store its logic.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
}

void LampPanel::LoadElement(int e) {
    const std::optional<hmi::Element> el = elementToLoad(e);
    if (!el) return;
    ShowPosition(el->PosX, el->PosY);
    ShowChoice(ComboBox1, el->DeviceType);
    // Setting the text clears the field's modified mark, so a later hover leaves a loaded number
    // alone: 9500 stays in the element although the button stops at 9000.
    MaskEdit3->setText(QString::number(el->DeviceNumber));
    UpDown3->setPosition(el->DeviceNumber);
    if (el->Mode != 0)
        SetCheckedQuietly(RadioButton2, RadioButton1);
    else
        SetCheckedQuietly(RadioButton1, RadioButton2);
}

void LampPanel::ComboBox1Change() {
    const int chosen = ChosenEntry(ComboBox1);
    edit([chosen](hmi::Element& el) { el.DeviceType = chosen; });
}

void LampPanel::UpDown3Click() {
    const int number = ShowStep(MaskEdit3, UpDown3);
    edit([number](hmi::Element& el) { el.DeviceNumber = number; });
}

void LampPanel::GroupBox6MouseMove() {
    if (!editedElement()) return;
    RunGuarded(host_, [&] {
        // A typed "12 5" commits as 12 and 9999 as 9000; an all-blank field does not convert, so
        // it stores nothing and is reported.
        edit([this](hmi::Element& el) { HoverCommit().Bounded(MaskEdit3, UpDown3, &el.DeviceNumber).Run(); });
    });
}

// The group box reports no movement over its child controls, so the button needs its own signal.
// With 25 typed, reaching the button commits it first, and the click then steps from 25.
void LampPanel::UpDown3MouseMove() { GroupBox6MouseMove(); }

void LampPanel::MaskEdit3KeyPress() { ApplyBlankGuard(MaskEdit3); }

void LampPanel::RadioButton1Click() {
    if (RadioButton1->isChecked()) setLogic(0);
}

void LampPanel::RadioButton2Click() {
    if (RadioButton2->isChecked()) setLogic(1);
}

void LampPanel::setLogic(int mode) {
    edit([mode](hmi::Element& el) { el.Mode = mode; });
}
