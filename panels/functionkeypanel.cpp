#include "panels/functionkeypanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "canvas/lcdpreview.h"
#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"
#include "panels/updown.h"

namespace {

// The element the panel edits: the current element, when it is a function
// key. Another kind made current without loading this panel (a right-button
// press on its visual) is never written through these controls.
hmi::Element* CurrentKey(PanelHost& host) {
    hmi::Element* el = host.currentElement();
    return el && el->Present != 0 && el->Kind == hmi::KindFunctionKey ? el : nullptr;
}

}  // namespace

FunctionKeyPanel::FunctionKeyPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(QStringLiteral("功能键属性"), QStringLiteral("GroupBoxFun"), host, parent) {
    position_ = new PositionGroup(this, host, hmi::KindFunctionKey,
                                  {QStringLiteral("GroupBox12"), QStringLiteral("MaskEdit12"),
                                   QStringLiteral("MaskEdit13"), QStringLiteral("UpDown9"),
                                   QStringLiteral("UpDown14")},
                                  QPoint(8, 40));
    createFunctionGroup();
    createCoilGroup();
    createScreenGroup();
    // The screen group shares the coil group's place; one of them shows.
    GroupBox4->setGeometry(GroupBox14->geometry());
    showActionGroup();
}

void FunctionKeyPanel::createFunctionGroup() {
    GroupBox13 = new QGroupBox(QStringLiteral("功能"), this);
    GroupBox13->setObjectName(QStringLiteral("GroupBox13"));
    GroupBox13->setGeometry(120, 40, 169, 129);

    MakeLabel(GroupBox13, QStringLiteral("键 ："), QPoint(8, 26));
    ComboBox4 = MakeChoiceList(GroupBox13, "ComboBox4",
                               {QStringLiteral("'ESC' 键"), QStringLiteral("' ↑' 键"),
                                QStringLiteral("' ↓' 键"), QStringLiteral("' ←' 键"),
                                QStringLiteral("' →' 键"), QStringLiteral("'SET' 键"),
                                QStringLiteral("'ENT' 键"), QStringLiteral("'CLR' 键")},
                               QRect(48, 22, 105, 21));

    CheckBox5 = MakeCheckBox(GroupBox13, "CheckBox5", QStringLiteral("加密"), QPoint(8, 48));
    CheckBox5->setVisible(false);  // carried with the element, never offered

    RadioButton7 = MakeRadioButton(GroupBox13, "RadioButton7", QStringLiteral("设定线圈"), QPoint(8, 72));
    RadioButton8 = MakeRadioButton(GroupBox13, "RadioButton8", QStringLiteral("画面跳转"), QPoint(8, 98));
    RadioButton7->setChecked(true);

    OnChoiceChange(ComboBox4, this, [this] { ComboBox4Change(); });
    connect(CheckBox5, &QCheckBox::toggled, this, [this] { CheckBox5Click(); });
    connect(RadioButton7, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton7Click();
    });
    connect(RadioButton8, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton8Click();
    });
}

void FunctionKeyPanel::createCoilGroup() {
    GroupBox14 = new HoverGroupBox(QStringLiteral("线圈"), this);
    GroupBox14->setObjectName(QStringLiteral("GroupBox14"));
    GroupBox14->setGeometry(304, 40, 281, 129);

    MakeLabel(GroupBox14, QStringLiteral("线圈号 ："), QPoint(8, 26));
    ComboBox5 = MakeChoiceList(GroupBox14, "ComboBox5",
                               {QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("Y"),
                                QStringLiteral("S"), QStringLiteral("T")},
                               QRect(72, 22, 57, 21));
    MaskEdit18 = MakeField(GroupBox14, "MaskEdit18", 4, MaskEdit::Accept::Digits, QRect(136, 22, 41, 21));
    UpDown18 = MakeUpDown(GroupBox14, "UpDown18", 0, hmi::MaxDeviceNumber, QPoint(177, 22));

    RadioButton5 = MakeRadioButton(GroupBox14, "RadioButton5", QStringLiteral("设定为ON"), QPoint(8, 60));
    RadioButton6 = MakeRadioButton(GroupBox14, "RadioButton6", QStringLiteral("设定为OFF"), QPoint(136, 60));
    RadioButton9 = MakeRadioButton(GroupBox14, "RadioButton9", QStringLiteral("取反"), QPoint(8, 92));
    RadioButton10 = MakeRadioButton(GroupBox14, "RadioButton10", QStringLiteral("瞬时ON"), QPoint(136, 92));
    RadioButton5->setChecked(true);

    OnChoiceChange(ComboBox5, this, [this] { ComboBox5Change(); });
    connect(MaskEdit18, &MaskEdit::keyPressed, this, [this] { MaskEdit18KeyPress(); });
    connect(UpDown18, &UpDown::clicked, this, [this] { UpDown18Click(); });
    connect(GroupBox14, &HoverGroupBox::mouseMoved, this, &FunctionKeyPanel::GroupBox14MouseMove);
    for (QRadioButton* b : {RadioButton5, RadioButton6, RadioButton9, RadioButton10})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton5Click();
        });
}

void FunctionKeyPanel::createScreenGroup() {
    GroupBox4 = new HoverGroupBox(QStringLiteral("画面"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));

    MakeLabel(GroupBox4, QStringLiteral("跳转至画面 ："), QPoint(8, 26));
    MaskEdit15 = MakeField(GroupBox4, "MaskEdit15", 2, MaskEdit::Accept::Digits, QRect(96, 22, 25, 21));
    UpDown15 = MakeUpDown(GroupBox4, "UpDown15", 0, MaxTargetScreen, QPoint(121, 22));

    connect(MaskEdit15, &MaskEdit::keyPressed, this, [this] { MaskEdit15KeyPress(); });
    connect(UpDown15, &UpDown::clicked, this, [this] { UpDown15Click(); });
    connect(GroupBox4, &HoverGroupBox::mouseMoved, this, &FunctionKeyPanel::GroupBox4MouseMove);
}

QRadioButton* FunctionKeyPanel::operationButton(int mode) const {
    switch (mode) {
    case 0: return RadioButton5;
    case 1: return RadioButton6;
    case 2: return RadioButton9;
    case 3: return RadioButton10;
    default: return nullptr;
    }
}

void FunctionKeyPanel::showActionGroup() {
    const bool coil = RadioButton7->isChecked();
    GroupBox14->setVisible(coil);
    GroupBox4->setVisible(!coil);
}

void FunctionKeyPanel::ComboBox4Change() {
    hmi::Element* el = CurrentKey(host_);
    if (!el) return;
    el->Key = ChosenEntry(ComboBox4);
    // A typed text that names no key leaves the picture as it was.
    if (el->Key < 0) return;
    host_.canvas().DrawElementVisual(host_.state().CurrentElement);
    host_.canvas().SetSelectionFrame(host_.state().CurrentElement);
}

void FunctionKeyPanel::RadioButton7Click() {
    if (loading_) return;
    showActionGroup();
    if (hmi::Element* el = CurrentKey(host_)) el->KeyAction = RadioButton7->isChecked() ? 0 : 1;
}

void FunctionKeyPanel::ComboBox5Change() {
    if (hmi::Element* el = CurrentKey(host_)) el->DeviceType = ChosenEntry(ComboBox5);
}

void FunctionKeyPanel::RadioButton5Click() {
    if (loading_) return;
    hmi::Element* el = CurrentKey(host_);
    if (!el) return;
    for (int mode = 0; mode <= 3; ++mode)
        if (operationButton(mode)->isChecked()) el->Mode = mode;
}

void FunctionKeyPanel::UpDown18Click() {
    const int value = ShowStep(MaskEdit18, UpDown18);
    if (hmi::Element* el = CurrentKey(host_)) el->DeviceNumber = value;
}

void FunctionKeyPanel::GroupBox14MouseMove() {
    hmi::Element* el = CurrentKey(host_);
    if (!el) return;
    RunGuarded(host_, [&] { HoverCommit().Bounded(MaskEdit18, UpDown18, &el->DeviceNumber).Run(); });
}

void FunctionKeyPanel::UpDown15Click() {
    const int value = ShowStep(MaskEdit15, UpDown15);
    if (hmi::Element* el = CurrentKey(host_)) el->TargetScreen = value;
}

void FunctionKeyPanel::GroupBox4MouseMove() {
    hmi::Element* el = CurrentKey(host_);
    if (!el) return;
    RunGuarded(host_, [&] { HoverCommit().Bounded(MaskEdit15, UpDown15, &el->TargetScreen).Run(); });
}

void FunctionKeyPanel::MaskEdit18KeyPress() { ApplyBlankGuard(MaskEdit18); }

void FunctionKeyPanel::MaskEdit15KeyPress() { ApplyBlankGuard(MaskEdit15); }

void FunctionKeyPanel::CheckBox5Click() {
    if (loading_) return;
    if (hmi::Element* el = CurrentKey(host_)) el->KeyEncrypted = CheckBox5->isChecked() ? 1 : 0;
}

// Fills the controls of both actions from element e without writing back:
// the handlers are held off while the controls are set, so loading an
// element never changes the current one.
void FunctionKeyPanel::LoadElement(int e) {
    const hmi::EditorState& s = host_.state();
    if (s.CurrentScreen < 1 || s.CurrentScreen > hmi::MaxScreens) return;
    const hmi::Element& el = host_.project().screen(s.CurrentScreen).element(e);
    ShowPosition(el.PosX, el.PosY);
    host_.canvas().DrawElementVisual(e);

    loading_ = true;
    ShowChoice(ComboBox4, el.Key);
    (el.KeyAction == 1 ? RadioButton8 : RadioButton7)->setChecked(true);
    ShowChoice(ComboBox5, el.DeviceType);
    MaskEdit18->setText(QString::number(el.DeviceNumber));
    UpDown18->setPosition(el.DeviceNumber);
    if (QRadioButton* op = operationButton(el.Mode)) {
        op->setChecked(true);
    } else {
        // A mode outside 0..3 (from a file) matches no button: none is checked.
        for (int mode = 0; mode <= 3; ++mode) {
            operationButton(mode)->setAutoExclusive(false);
            operationButton(mode)->setChecked(false);
            operationButton(mode)->setAutoExclusive(true);
        }
    }
    MaskEdit15->setText(QString::number(el.TargetScreen));
    UpDown15->setPosition(el.TargetScreen);
    CheckBox5->setChecked(el.KeyEncrypted != 0);
    loading_ = false;

    showActionGroup();
    if (e == s.CurrentElement) host_.canvas().SetSelectionFrame(e);
}
