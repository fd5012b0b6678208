/*
 * Shows the settings of one register element in two groups of controls and writes the user's
 * changes back to it. LoadElement fills the controls with their signals blocked, so loading stores
 * nothing. Clicks and choices are stored at once through edit, while text typed into the number
 * fields is taken when the pointer moves over the group. Digits and decimals depend on each other
 * and go through editDigits, which corrects the pair before it is shown and stored. updateEnabling
 * has to follow a change of the settable, limits or mode control, since other controls depend on
 * these.
 */
#include "panels/registerpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "model/registerreadout.h"
#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"

namespace {

// Characters of a limit field read by the commit (the whole field).
constexpr int LimitReadChars = 13;
// The digit count and decimals buttons range as wide as the other numeric
// buttons; the handlers bring the value into its own range.
constexpr int DigitsButtonMax = 9000;

}  // namespace

RegisterPanel::RegisterPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(tr("寄存器属性"), QStringLiteral("GroupBoxD"), hmi::KindRegister, host, parent) {
    position_ = new PositionGroup(this, host, hmi::KindRegister,
                                  {QStringLiteral("GroupBox7"), QStringLiteral("MaskEdit6"),
                                   QStringLiteral("MaskEdit7"), QStringLiteral("UpDown6"),
                                   QStringLiteral("UpDown7")},
                                  QPoint(8, 40));
    createRegisterGroup();
    createDisplayGroup();
    // This comes last because it reads check boxes of one group and a radio button of the other,
    // so both groups must exist.
    updateEnabling();
}

void RegisterPanel::createRegisterGroup() {
    GroupBox10 = new HoverGroupBox(tr("寄存器"), this);
    GroupBox10->setObjectName(QStringLiteral("GroupBox10"));
    GroupBox10->setGeometry(120, 40, 249, 201);

    MakeLabel(GroupBox10, tr("寄存器号 ："), QPoint(12, 26));
    // The position in this list is the stored DeviceType: D is 0, T is 1 and C16 is 2. Reordering
    // the entries would change the meaning of stored elements.
    ComboBox2 = MakeChoiceList(GroupBox10, "ComboBox2",
                               {QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("C16")},
                               QRect(88, 22, 57, 21));
    MaskEdit8 = MakeField(GroupBox10, "MaskEdit8", 4, MaskEdit::Accept::Digits, QRect(152, 22, 41, 21));
    UpDown8 = MakeUpDown(GroupBox10, "UpDown8", 0, hmi::MaxDeviceNumber, QPoint(193, 22));

    MakeLabel(GroupBox10, tr("寄存器个数："), QPoint(12, 58));
    // Here too the position is stored, not the number shown: the entry "1" gives RegisterCount 0
    // and "2" gives 1.
    ComboBox3 = MakeChoiceList(GroupBox10, "ComboBox3", {QStringLiteral("1"), QStringLiteral("2")},
                               QRect(88, 54, 57, 21));

    CheckBox1 = MakeCheckBox(GroupBox10, "CheckBox1", tr("设定"), QPoint(12, 88));
    CheckBox2 = MakeCheckBox(GroupBox10, "CheckBox2", tr("上下限"), QPoint(88, 88));
    CheckBox3 = MakeCheckBox(GroupBox10, "CheckBox3", tr("加密"), QPoint(172, 88));

    MakeLabel(GroupBox10, tr("上限："), QPoint(12, 126));
    MaskEdit9 = MakeField(GroupBox10, "MaskEdit9", LimitPositions, MaskEdit::Accept::DigitsOrSign,
                          QRect(88, 122, 97, 21));
    UpDown10 = MakeUpDown(GroupBox10, "UpDown10", 0, 9000, QPoint(185, 122));
    // This button does not hold the limit itself. A click passes on only its direction, and the
    // stored limit is stepped from there, so the limit is not bound to the button's range.
    UpDown10->setPosition(LimitStepHome);

    MakeLabel(GroupBox10, tr("下限 ："), QPoint(12, 160));
    MaskEdit10 = MakeField(GroupBox10, "MaskEdit10", LimitPositions, MaskEdit::Accept::DigitsOrSign,
                           QRect(88, 156, 97, 21));
    UpDown11 = MakeUpDown(GroupBox10, "UpDown11", 0, 9000, QPoint(185, 156));
    UpDown11->setPosition(LimitStepHome);

    OnChoiceChange(ComboBox2, this, [this] { ComboBox2Change(); });
    OnChoiceChange(ComboBox3, this, [this] { ComboBox3Change(); });
    connect(UpDown8, &UpDown::clicked, this, [this] { UpDown8Click(); });
    connect(GroupBox10, &HoverGroupBox::mouseMoved, this, &RegisterPanel::GroupBox10MouseMove);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    // The limit handlers take the direction that the signal carries; UpDown8Click has no use for
    // it and reads its button instead.
    connect(UpDown10, &UpDown::clicked, this, &RegisterPanel::UpDown10Click);
    connect(UpDown11, &UpDown::clicked, this, &RegisterPanel::UpDown11Click);
    connect(MaskEdit8, &MaskEdit::keyPressed, this, [this] { MaskEdit8KeyPress(); });
    connect(MaskEdit9, &MaskEdit::keyPressed, this, [this] { MaskEdit9KeyPress(); });
    connect(MaskEdit10, &MaskEdit::keyPressed, this, [this] { MaskEdit10KeyPress(); });
}

void RegisterPanel::createDisplayGroup() {
    GroupBox11 = new HoverGroupBox(tr("显示"), this);
    GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
    GroupBox11->setGeometry(384, 40, 201, 201);

    MakeLabel(GroupBox11, tr("位数 ："), QPoint(12, 26));
    MaskEdit11 = MakeField(GroupBox11, "MaskEdit11", 2, MaskEdit::Accept::Digits, QRect(88, 22, 33, 21));
    MaskEdit11->setEnabled(false);  // changes only through its button
    UpDown12 = MakeUpDown(GroupBox11, "UpDown12", 0, DigitsButtonMax, QPoint(121, 22));

    MakeLabel(GroupBox11, tr("小数位 ："), QPoint(12, 58));
    MaskEdit14 = MakeField(GroupBox11, "MaskEdit14", 2, MaskEdit::Accept::Digits, QRect(88, 54, 33, 21));
    MaskEdit14->setEnabled(false);
    UpDown13 = MakeUpDown(GroupBox11, "UpDown13", 0, DigitsButtonMax, QPoint(121, 54));

    CheckBox4 = MakeCheckBox(GroupBox11, "CheckBox4", tr("先导'0'"), QPoint(12, 88));
    CheckBox6 = MakeCheckBox(GroupBox11, "CheckBox6", tr("有符号数"), QPoint(100, 88));

    MakeLabel(GroupBox11, tr("模式"), QPoint(12, 126));
    RadioButton3 = MakeRadioButton(GroupBox11, "RadioButton3", tr("十进制"), QPoint(12, 148));
    RadioButton4 = MakeRadioButton(GroupBox11, "RadioButton4", QStringLiteral("HEX/BCD"), QPoint(100, 148));
    // Checked before the handlers are connected, so building the panel does not edit an element.
    // Both buttons share one parent, which makes them exclude each other.
    RadioButton3->setChecked(true);

    connect(GroupBox11, &HoverGroupBox::mouseMoved, this, &RegisterPanel::GroupBox11MouseMove);
    connect(UpDown12, &UpDown::clicked, this, [this] { UpDown12Click(); });
    connect(UpDown13, &UpDown::clicked, this, [this] { UpDown13Click(); });
    connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this] { CheckBox6Click(); });
    // A change of mode toggles both buttons, one on and one off. Acting only on the one switched
    // on gives a single edit for each change.
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton3Click();
    });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton4Click();
    });
    connect(MaskEdit11, &MaskEdit::keyPressed, this, [this] { MaskEdit11KeyPress(); });
    connect(MaskEdit14, &MaskEdit::keyPressed, this, [this] { MaskEdit14KeyPress(); });
}

// Limits need two ticks: with the settable box off, the limit fields stay disabled even if the
// limits box is ticked. Only the enabling changes here; ticks and stored values stay, so they are
// back in use when the settable box is ticked again.
void RegisterPanel::updateEnabling() {
    const bool settable = CheckBox1->isChecked();
    CheckBox2->setEnabled(settable);
    CheckBox3->setEnabled(settable);
    const bool limits = settable && CheckBox2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{MaskEdit9, MaskEdit10, UpDown10, UpDown11})
        w->setEnabled(limits);
    // The sign can be chosen in decimal mode only.
    CheckBox6->setEnabled(RadioButton3->isChecked());
}

// Field and button are set together, so the next click starts from the number shown.
void RegisterPanel::showDigits(int digits, int decimals) {
    MaskEdit11->setText(QString::number(digits));
    UpDown12->setPosition(digits);
    MaskEdit14->setText(QString::number(decimals));
    UpDown13->setPosition(decimals);
}

void RegisterPanel::LoadElement(int e) {
    const std::optional<hmi::Element> el = elementToLoad(e);
    // With nothing to load, the controls keep what they show.
    if (!el) return;
    ShowPosition(el->PosX, el->PosY);

    // DeviceType serves directly as the list position, and a value outside the list shows no
    // entry.
    ShowChoice(ComboBox2, el->DeviceType);
    MaskEdit8->setText(QString::number(el->DeviceNumber));
    UpDown8->setPosition(el->DeviceNumber);
    ShowChoice(ComboBox3, el->RegisterCount);

    // The controls take the element's values without writing them back.
    SetCheckedQuietly(CheckBox1, el->Settable != 0);
    // The order of these calls does not matter, because no handler runs and the enabling is worked
    // out once, further down.
    SetCheckedQuietly(CheckBox3, el->Encrypted != 0);
    SetCheckedQuietly(CheckBox2, el->LimitsOn != 0);

    MaskEdit9->setText(QString::number(el->Upper));
    MaskEdit10->setText(QString::number(el->Lower));

    SetCheckedQuietly(CheckBox4, el->LeadingZeros != 0);
    SetCheckedQuietly(CheckBox6, el->Signed != 0);
    // Only the value 1 selects HEX/BCD; any other value is shown as decimal.
    if (el->HexBcd == 1)
        SetCheckedQuietly(RadioButton4, RadioButton3);
    else
        SetCheckedQuietly(RadioButton3, RadioButton4);
    // Needed here because the quiet setters above skip the click handlers that would otherwise
    // refresh the enabling.
    updateEnabling();
    showDigits(el->Digits, el->Decimals);
}

void RegisterPanel::ComboBox2Change() {
    // This runs for a picked entry and also for each change of the typed text. Letter case is
    // ignored, so typing "t" gives 1. Text that names no entry gives -1, which ShowChoice later
    // shows as an empty list field.
    const int chosen = ChosenEntry(ComboBox2);
    edit([chosen](hmi::Element& el) { el.DeviceType = chosen; });
}

void RegisterPanel::ComboBox3Change() {
    const int chosen = ChosenEntry(ComboBox3);
    edit([chosen](hmi::Element& el) { el.RegisterCount = chosen; });
}

void RegisterPanel::UpDown8Click() {
    const int number = ShowStep(MaskEdit8, UpDown8);
    edit([number](hmi::Element& el) { el.DeviceNumber = number; });
}

void RegisterPanel::GroupBox10MouseMove() {
    // Without an element to edit, the fields are not even read, so leftover text cannot raise an
    // error message.
    if (!editedElement()) return;
    // All three are read before any is stored: a text that does not
    // convert ends the event with nothing stored.
    RunGuarded(host_, [&] {
        // The fields are read inside the change, which works on a copy of the element. A failed
        // conversion leaves the change before the copy is committed, and RunGuarded stands outside
        // to receive it. The limits are passed without their buttons, because those do not hold
        // the limit values.
        edit([this](hmi::Element& el) {
            HoverCommit()
                .Bounded(MaskEdit8, UpDown8, &el.DeviceNumber)
                .Unbounded(MaskEdit9, &el.Upper, LimitReadChars)
                .Unbounded(MaskEdit10, &el.Lower, LimitReadChars)
                .Run();
        });
    });
}

// The tick is stored as 1 or 0. LimitsOn and Encrypted are left alone when it is cleared, although
// their boxes become disabled.
void RegisterPanel::CheckBox1Click() {
    const int on = CheckBox1->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.Settable = on; });
    updateEnabling();
}

void RegisterPanel::CheckBox2Click() {
    const int on = CheckBox2->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.LimitsOn = on; });
    updateEnabling();
}

// No other control depends on this tick, so the enabling needs no refresh.
void RegisterPanel::CheckBox3Click() {
    const int on = CheckBox3->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.Encrypted = on; });
}

// The step starts from the limit stored in the element, not from the text in the field.
void RegisterPanel::UpDown10Click(UpDown::Direction direction) {
    edit([&](hmi::Element& el) { el.Upper = StepUnbounded(el.Upper, direction, MaskEdit9, UpDown10); });
}

void RegisterPanel::UpDown11Click(UpDown::Direction direction) {
    edit([&](hmi::Element& el) { el.Lower = StepUnbounded(el.Lower, direction, MaskEdit10, UpDown11); });
}

// Digits and decimals are kept valid as they are edited: Digits in 1..10
// and not below Decimals, Decimals not above Digits. Refused values are put
// back at once, buttons included, so the next click steps from the value
// shown.
void RegisterPanel::editDigits(const std::function<void(hmi::Element&)>& change) {
    // The change is tried on a local copy first, so the corrected pair is known before a control
    // or the document is touched. If the change throws, as reading a field can, neither of them
    // has been altered.
    const hmi::Element* current = editedElement();
    if (!current) return;
    hmi::Element el = *current;
    change(el);
    hmi::NormaliseDigits(el);
    // The controls are set before the edit, because a panel is not loaded again for its own edit
    // and must already show the result.
    showDigits(el.Digits, el.Decimals);
    // Only these two values are carried over; anything else changed in the local copy is dropped.
    edit([&el](hmi::Element& edited) {
        edited.Digits = el.Digits;
        edited.Decimals = el.Decimals;
    });
}

void RegisterPanel::GroupBox11MouseMove() {
    if (!editedElement()) return;
    // The fields are disabled and show the stored values, which their
    // buttons already hold; only a text the user got into them is taken.
    RunGuarded(host_, [&] {
        // Both fields are read into the same copy, so digits and decimals are corrected as a pair
        // and not one after the other.
        editDigits([this](hmi::Element& el) {
            HoverCommit().Bounded(MaskEdit11, UpDown12, &el.Digits).Bounded(MaskEdit14, UpDown13, &el.Decimals).Run();
        });
    });
}

void RegisterPanel::UpDown12Click() {
    // The button may stand outside the valid digits, for example at 0. editDigits then corrects
    // the value and moves the button back with it.
    const int digits = UpDown12->position();
    editDigits([digits](hmi::Element& el) { el.Digits = digits; });
}

void RegisterPanel::UpDown13Click() {
    const int decimals = UpDown13->position();
    // Capping the decimals here keeps a click on this button from affecting the digit count. With
    // 4 digits and 4 decimals, a step to 5 decimals gives 4 again, and the digits stay at 4.
    editDigits([decimals](hmi::Element& el) { el.Decimals = qMin(decimals, el.Digits); });
}

void RegisterPanel::CheckBox4Click() {
    const int on = CheckBox4->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.LeadingZeros = on; });
}

// The sign is stored apart from the mode, so switching to HEX/BCD disables this box but keeps its
// value for a return to decimal.
void RegisterPanel::CheckBox6Click() {
    const int on = CheckBox6->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.Signed = on; });
}

// Both mode buttons do the same: the stored mode and whether 有符号数 can be
// used follow the chosen button; the sign itself and the readout stay.
void RegisterPanel::RadioButton3Click() {
    // Reading one button is enough for both cases: when a button reports that it was switched on,
    // the other has already been switched off. Choosing decimal therefore finds RadioButton4
    // unchecked and stores 0, and choosing HEX/BCD stores 1.
    const int hex = RadioButton4->isChecked() ? 1 : 0;
    edit([hex](hmi::Element& el) { el.HexBcd = hex; });
    updateEnabling();
}

void RegisterPanel::RadioButton4Click() { RadioButton3Click(); }

// These handlers store nothing. What is typed reaches the element through the mouse move handler
// of the group that holds the field.
void RegisterPanel::MaskEdit8KeyPress() { ApplyBlankGuard(MaskEdit8); }
void RegisterPanel::MaskEdit9KeyPress() { ApplyBlankGuard(MaskEdit9); }
void RegisterPanel::MaskEdit10KeyPress() { ApplyBlankGuard(MaskEdit10); }
void RegisterPanel::MaskEdit11KeyPress() { ApplyBlankGuard(MaskEdit11); }
void RegisterPanel::MaskEdit14KeyPress() { ApplyBlankGuard(MaskEdit14); }
