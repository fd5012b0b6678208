/*
 * Builds the controls for one bar graph element and carries values both ways between them and the
 * element. Control signals run handlers that work out a field value and pass it to edit(), which
 * commits it to the current element. LoadElement goes the other way and sets loading_ meanwhile,
 * so that the radio button and check box handlers return without storing. Sizes appear in dots but
 * are stored in cells. Typed sizes are taken on Enter, while typed register and scale numbers are
 * taken when the pointer moves over their group.
 */
#include "panels/bargraphpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numbertext.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"
#include "panels/updown.h"

namespace {

// The size fields show dots, while the element and the up-down buttons count cells. The widest
// bar, 22 cells, shows as 176, so three digits are enough.
constexpr int DotsPerCell = 8;
// A button position, not a scale value: the scale handlers step from the number in the element and
// need only the direction of the click.
constexpr int ScaleStepHome = 4000;

}  // namespace

BarGraphPanel::BarGraphPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(tr("棒状图属性"), QStringLiteral("GroupBoxBANG"), hmi::KindBarGraph, host, parent) {
    // The base class leaves position_ null, and its ShowPosition does nothing until a subclass has
    // set it.
    position_ = new PositionGroup(this, host, hmi::KindBarGraph,
                                  {QStringLiteral("GroupBox16"), QStringLiteral("MaskEdit16"),
                                   QStringLiteral("MaskEdit17"), QStringLiteral("UpDown16"),
                                   QStringLiteral("UpDown17")},
                                  QPoint(8, 40));
    createSizeGroup();
    createRegisterGroup();
    createDisplayGroup();
}

void BarGraphPanel::createSizeGroup() {
    GroupBox15 = new HoverGroupBox(tr("尺寸"), this);
    GroupBox15->setObjectName(QStringLiteral("GroupBox15"));
    GroupBox15->setGeometry(8, 136, 97, 81);

    MakeLabel(GroupBox15, tr("宽 :"), QPoint(8, 20), true);
    MakeLabel(GroupBox15, tr("高 :"), QPoint(8, 50), true);
    MaskEdit21 = MakeField(GroupBox15, "MaskEdit21", 3, MaskEdit::Accept::Digits, QRect(40, 16, 27, 21));
    MaskEdit22 = MakeField(GroupBox15, "MaskEdit22", 3, MaskEdit::Accept::Digits, QRect(40, 48, 27, 21));
    // Both ranges are in cells, so a position can be stored as a size without further bounding.
    UpDown21 = MakeUpDown(GroupBox15, "UpDown21", 0, MaxWidthCells, QPoint(72, 16));
    UpDown22 = MakeUpDown(GroupBox15, "UpDown22", 0, MaxHeightCells, QPoint(72, 48));

    connect(MaskEdit21, &MaskEdit::keyPressed, this, [this] { MaskEdit21KeyPress(); });
    connect(MaskEdit22, &MaskEdit::keyPressed, this, [this] { MaskEdit22KeyPress(); });
    // Enter is handled on key release; the key press signals above only run the blank guard.
    connect(MaskEdit21, &MaskEdit::keyReleased, this, &BarGraphPanel::MaskEdit21KeyUp);
    connect(MaskEdit22, &MaskEdit::keyReleased, this, &BarGraphPanel::MaskEdit22KeyUp);
    connect(UpDown21, &UpDown::clicked, this, [this] { UpDown21Click(); });
    connect(UpDown22, &UpDown::clicked, this, [this] { UpDown22Click(); });
    connect(GroupBox15, &HoverGroupBox::mouseMoved, this, &BarGraphPanel::GroupBox15MouseMove);
}

void BarGraphPanel::createRegisterGroup() {
    GroupBox17 = new HoverGroupBox(tr("寄存器"), this);
    GroupBox17->setObjectName(QStringLiteral("GroupBox17"));
    GroupBox17->setGeometry(120, 40, 225, 105);

    MakeLabel(GroupBox17, tr("寄存器号 ："), QPoint(8, 26));
    ComboBox6 = MakeChoiceList(GroupBox17, "ComboBox6",
                               {QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("C16")},
                               QRect(88, 22, 57, 21));
    MaskEdit19 = MakeField(GroupBox17, "MaskEdit19", 4, MaskEdit::Accept::Digits, QRect(152, 22, 41, 21));
    UpDown19 = MakeUpDown(GroupBox17, "UpDown19", 0, hmi::MaxDeviceNumber, QPoint(193, 22));
    MakeLabel(GroupBox17, tr("寄存器个数："), QPoint(8, 64));
    ComboBox7 = MakeChoiceList(GroupBox17, "ComboBox7", {QStringLiteral("1"), QStringLiteral("2")},
                               QRect(88, 60, 57, 21));

    OnChoiceChange(ComboBox6, this, [this] { ComboBox6Change(); });
    OnChoiceChange(ComboBox7, this, [this] { ComboBox7Change(); });
    connect(MaskEdit19, &MaskEdit::keyPressed, this, [this] { MaskEdit19KeyPress(); });
    connect(UpDown19, &UpDown::clicked, this, [this] { UpDown19Click(); });
    connect(GroupBox17, &HoverGroupBox::mouseMoved, this, &BarGraphPanel::GroupBox17MouseMove);
}

void BarGraphPanel::createDisplayGroup() {
    GroupBox18 = new HoverGroupBox(tr("显示"), this);
    GroupBox18->setObjectName(QStringLiteral("GroupBox18"));
    GroupBox18->setGeometry(360, 40, 225, 177);

    MakeLabel(GroupBox18, tr("模式 ："), QPoint(8, 26));
    RadioButton11 = MakeRadioButton(GroupBox18, "RadioButton11", tr("十进制"), QPoint(64, 22));
    // Set before the toggled signals are connected below, so choosing the default does not run the
    // handler.
    RadioButton11->setChecked(true);
    RadioButton12 = MakeRadioButton(GroupBox18, "RadioButton12", QStringLiteral("HEX/BCD"), QPoint(136, 22));
    CheckBox11 = MakeCheckBox(GroupBox18, "CheckBox11", tr("有符号数"), QPoint(64, 52));

    MakeLabel(GroupBox18, tr("满额度值 ："), QPoint(8, 92));
    MaskEdit24 = MakeField(GroupBox18, "MaskEdit24", ScalePositions, MaskEdit::Accept::DigitsOrSign,
                           QRect(88, 88, 97, 21));
    // The range does not limit the scale value, which may be negative or larger; the button serves
    // only to tell up from down.
    UpDown24 = MakeUpDown(GroupBox18, "UpDown24", 0, hmi::MaxDeviceNumber, QPoint(185, 88));
    MakeLabel(GroupBox18, tr("零额度值 ："), QPoint(8, 128));
    MaskEdit25 = MakeField(GroupBox18, "MaskEdit25", ScalePositions, MaskEdit::Accept::DigitsOrSign,
                           QRect(88, 124, 97, 21));
    UpDown25 = MakeUpDown(GroupBox18, "UpDown25", 0, hmi::MaxDeviceNumber, QPoint(185, 124));
    // Kept away from the ends of the range, where clicks would stop.
    UpDown24->setPosition(ScaleStepHome);
    UpDown25->setPosition(ScaleStepHome);

    // Changing the mode toggles both buttons, one off and one on. Reacting only to the one
    // switched on gives one store per change.
    connect(RadioButton11, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton11Click();
    });
    connect(RadioButton12, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton12Clck();
    });
    connect(CheckBox11, &QCheckBox::toggled, this, [this] { CheckBox11Click(); });
    connect(MaskEdit24, &MaskEdit::keyPressed, this, [this] { MaskEdit24KeyPress(); });
    connect(MaskEdit25, &MaskEdit::keyPressed, this, [this] { MaskEdit25KeyPress(); });
    // Unlike the other up-down handlers, these two need the direction, because the position says
    // nothing about the value.
    connect(UpDown24, &UpDown::clicked, this, [this](UpDown::Direction d) { UpDown24Click(d); });
    connect(UpDown25, &UpDown::clicked, this, [this](UpDown::Direction d) { UpDown25Click(d); });
    connect(GroupBox18, &HoverGroupBox::mouseMoved, this, &BarGraphPanel::GroupBox18MouseMove);
}

// --- size ---

void BarGraphPanel::applySize(int cells, bool width) {
    // The conditional yields a reference to one of the two fields, so the assignment lands in the
    // element copy that edit() supplies.
    edit([cells, width](hmi::Element& el) { (width ? el.Width : el.Height) = cells; });
}

// Rounds the typed dots down to whole cells, bounds them and writes the result back, so the field
// shows what is stored. Typing 100 as a width gives 100 / 8 = 12 cells and the field changes to
// 96; 999 gives 124, bounded to 22, and shows 176. The conversion comes first, so a text that does
// not convert changes neither field nor element. The up-down button is realigned separately, in
// GroupBox15MouseMove.
void BarGraphPanel::takeTypedSize(MaskEdit* edit, int maxCells, bool width) {
    RunGuarded(host_, [&] {
        const int dots = StrToInt(CutAtFirstBlank(edit->text(), 4));
        const int cells = qBound(0, dots / DotsPerCell, maxCells);
        edit->setText(QString::number(cells * DotsPerCell));
        applySize(cells, width);
    });
}

void BarGraphPanel::MaskEdit21KeyUp(int key) {
    if (IsEnterKey(key)) takeTypedSize(MaskEdit21, MaxWidthCells, true);
}

void BarGraphPanel::MaskEdit22KeyUp(int key) {
    if (IsEnterKey(key)) takeTypedSize(MaskEdit22, MaxHeightCells, false);
}

// The position is already in cells: 5 is shown as 40 dots and stored as 5.
void BarGraphPanel::UpDown21Click() {
    MaskEdit21->setText(QString::number(UpDown21->position() * DotsPerCell));
    applySize(UpDown21->position(), true);
}

void BarGraphPanel::UpDown22Click() {
    MaskEdit22->setText(QString::number(UpDown22->position() * DotsPerCell));
    applySize(UpDown22->position(), false);
}

// Only realigns the up-down buttons with the sizes shown, so that the next
// click steps from there; nothing is stored.
void BarGraphPanel::GroupBox15MouseMove() {
    RunGuarded(host_, [this] {
        // Both texts are converted before either button moves, so one that does not convert leaves
        // both positions alone.
        const int width = StrToInt(CutAtFirstBlank(MaskEdit21->text(), 4));
        const int height = StrToInt(CutAtFirstBlank(MaskEdit22->text(), 4));
        // Dots that are not a multiple of 8 round down, as in takeTypedSize: 100 gives position
        // 12.
        UpDown21->setPosition(width / DotsPerCell);
        UpDown22->setPosition(height / DotsPerCell);
    });
}

void BarGraphPanel::MaskEdit21KeyPress() { ApplyBlankGuard(MaskEdit21); }
void BarGraphPanel::MaskEdit22KeyPress() { ApplyBlankGuard(MaskEdit22); }

// --- register ---

void BarGraphPanel::ComboBox6Change() {
    // The number stored here is the one LoadElement later hands to ShowChoice, so ChosenEntry and
    // ShowChoice have to agree on how entries are numbered.
    const int chosen = ChosenEntry(ComboBox6);
    edit([chosen](hmi::Element& el) { el.DeviceType = chosen; });
}

void BarGraphPanel::ComboBox7Change() {
    const int chosen = ChosenEntry(ComboBox7);
    edit([chosen](hmi::Element& el) { el.RegisterCount = chosen; });
}

void BarGraphPanel::UpDown19Click() {
    const int value = ShowStep(MaskEdit19, UpDown19);
    edit([value](hmi::Element& el) { el.DeviceNumber = value; });
}

// Takes over a typed register number once the pointer moves over the group, since typing alone
// stores nothing. Without a current bar graph element it stops before reading the field.
void BarGraphPanel::GroupBox17MouseMove() {
    if (!editedElement()) return;
    RunGuarded(host_, [&] {
        // The pointer refers to the copy that edit() passes in and is valid only inside this
        // lambda, so Run() has to finish here.
        edit([this](hmi::Element& el) { HoverCommit().Bounded(MaskEdit19, UpDown19, &el.DeviceNumber).Run(); });
    });
}

void BarGraphPanel::MaskEdit19KeyPress() { ApplyBlankGuard(MaskEdit19); }

// --- display ---

void BarGraphPanel::RadioButton11Click() {
    // setChecked in LoadElement emits toggled at once; without this check, loading would write to
    // the current element.
    if (loading_) return;
    // RadioButton12 ends up here too. Qt unchecks the other button of an exclusive pair before
    // signalling the new one, so RadioButton11 alone tells the mode: 0 when checked, 1 for
    // HEX/BCD.
    const int hex = RadioButton11->isChecked() ? 0 : 1;
    edit([hex](hmi::Element& el) { el.HexBcd = hex; });
}

void BarGraphPanel::CheckBox11Click() {
    if (loading_) return;
    const int on = CheckBox11->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.Signed = on; });
}

// Both scale values are read before either is stored, so a text that does
// not convert leaves both as they were.
void BarGraphPanel::GroupBox18MouseMove() {
    if (!editedElement()) return;
    RunGuarded(host_, [&] {
        // Both values go through a single edit(), so they are committed together as one step.
        edit([this](hmi::Element& el) {
            HoverCommit()
                .Unbounded(MaskEdit24, &el.Upper, ScalePositions)
                .Unbounded(MaskEdit25, &el.Lower, ScalePositions)
                .Run();
        });
    });
}

// Steps from the stored Upper rather than from the button's position, which stays within
// 0..MaxDeviceNumber and could not represent a value such as -5.
void BarGraphPanel::UpDown24Click(int direction) {
    const auto step = static_cast<UpDown::Direction>(direction);
    edit([&](hmi::Element& el) { el.Upper = StepUnbounded(el.Upper, step, MaskEdit24, UpDown24); });
}

void BarGraphPanel::UpDown25Click(int direction) {
    const auto step = static_cast<UpDown::Direction>(direction);
    edit([&](hmi::Element& el) { el.Lower = StepUnbounded(el.Lower, step, MaskEdit25, UpDown25); });
}

void BarGraphPanel::MaskEdit24KeyPress() { ApplyBlankGuard(MaskEdit24); }
void BarGraphPanel::MaskEdit25KeyPress() { ApplyBlankGuard(MaskEdit25); }

// --- loading ---

void BarGraphPanel::LoadElement(int e) {
    // Works on a copy, because setting the controls may commit and replace the element in the
    // project.
    const std::optional<hmi::Element> loaded = elementToLoad(e);
    if (!loaded) return;
    const hmi::Element& el = *loaded;
    ShowPosition(el.PosX, el.PosY);

    // Has to be set before the first radio button or check box changes and cleared at the end; a
    // return in between would leave their handlers switched off.
    loading_ = true;
    ShowChoice(ComboBox6, el.DeviceType);
    MaskEdit19->setText(QString::number(el.DeviceNumber));
    UpDown19->setPosition(el.DeviceNumber);
    ShowChoice(ComboBox7, el.RegisterCount);
    CheckBox11->setChecked(el.Signed != 0);
    (el.HexBcd != 0 ? RadioButton12 : RadioButton11)->setChecked(true);
    MaskEdit24->setText(QString::number(el.Upper));
    MaskEdit25->setText(QString::number(el.Lower));
    // Cells become dots for display, so a height of 3 shows as 24, while the buttons below take
    // the cells directly.
    MaskEdit22->setText(QString::number(el.Height * DotsPerCell));
    MaskEdit21->setText(QString::number(el.Width * DotsPerCell));
    // The buttons step from the loaded sizes also before the pointer has
    // crossed their group.
    UpDown22->setPosition(el.Height);
    UpDown21->setPosition(el.Width);
    loading_ = false;
}
