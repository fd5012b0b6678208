/*
 * Builds the controls for one function key element, which either sets a coil or jumps to a screen.
 * Each action has its own group in the same place, and showActionGroup shows the one that
 * RadioButton7 selects. Handlers pass single field changes to edit(); typed numbers wait until the
 * pointer moves over their group. LoadElement fills the controls of both actions with loading_
 * set, so the radio button and check box handlers store nothing, and then picks the visible group
 * itself.
 */
#include "panels/functionkeypanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"
#include "panels/updown.h"

FunctionKeyPanel::FunctionKeyPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(tr("功能键属性"), QStringLiteral("GroupBoxFun"), hmi::KindFunctionKey, host, parent) {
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
    // Needs both groups to exist, so it comes last; until then neither has been hidden.
    showActionGroup();
}

void FunctionKeyPanel::createFunctionGroup() {
    GroupBox13 = new QGroupBox(tr("功能"), this);
    GroupBox13->setObjectName(QStringLiteral("GroupBox13"));
    GroupBox13->setGeometry(120, 40, 169, 129);

    MakeLabel(GroupBox13, tr("键 ："), QPoint(8, 26));
    // QT_TRANSLATE_NOOP only marks the texts for translation and leaves them as they are. The
    // context goes in separately and must match the one in the macros for a lookup to find them.
    ComboBox4 = MakeChoiceList(GroupBox13, "ComboBox4", "FunctionKeyPanel",
                               {QT_TRANSLATE_NOOP("FunctionKeyPanel", "'ESC' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "' ↑' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "' ↓' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "' ←' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "' →' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "'SET' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "'ENT' 键"),
                                QT_TRANSLATE_NOOP("FunctionKeyPanel", "'CLR' 键")},
                               QRect(48, 22, 105, 21));

    CheckBox5 = MakeCheckBox(GroupBox13, "CheckBox5", tr("加密"), QPoint(8, 48));
    CheckBox5->setVisible(false);  // carried with the element, never offered

    RadioButton7 = MakeRadioButton(GroupBox13, "RadioButton7", tr("设定线圈"), QPoint(8, 72));
    RadioButton8 = MakeRadioButton(GroupBox13, "RadioButton8", tr("画面跳转"), QPoint(8, 98));
    // Checked before the signals are connected: the handler calls showActionGroup, and neither
    // action group has been created at this point.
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
    GroupBox14 = new HoverGroupBox(tr("线圈"), this);
    GroupBox14->setObjectName(QStringLiteral("GroupBox14"));
    GroupBox14->setGeometry(304, 40, 281, 129);

    MakeLabel(GroupBox14, tr("线圈号 ："), QPoint(8, 26));
    ComboBox5 = MakeChoiceList(GroupBox14, "ComboBox5",
                               {QStringLiteral("M"), QStringLiteral("X"), QStringLiteral("Y"),
                                QStringLiteral("S"), QStringLiteral("T")},
                               QRect(72, 22, 57, 21));
    MaskEdit18 = MakeField(GroupBox14, "MaskEdit18", 4, MaskEdit::Accept::Digits, QRect(136, 22, 41, 21));
    UpDown18 = MakeUpDown(GroupBox14, "UpDown18", 0, hmi::MaxDeviceNumber, QPoint(177, 22));

    // Radio buttons are exclusive among those with the same parent, so these four form a set of
    // their own, independent of the action buttons in GroupBox13.
    RadioButton5 = MakeRadioButton(GroupBox14, "RadioButton5", tr("设定为ON"), QPoint(8, 60));
    RadioButton6 = MakeRadioButton(GroupBox14, "RadioButton6", tr("设定为OFF"), QPoint(136, 60));
    RadioButton9 = MakeRadioButton(GroupBox14, "RadioButton9", tr("取反"), QPoint(8, 92));
    RadioButton10 = MakeRadioButton(GroupBox14, "RadioButton10", tr("瞬时ON"), QPoint(136, 92));
    RadioButton5->setChecked(true);

    OnChoiceChange(ComboBox5, this, [this] { ComboBox5Change(); });
    connect(MaskEdit18, &MaskEdit::keyPressed, this, [this] { MaskEdit18KeyPress(); });
    connect(UpDown18, &UpDown::clicked, this, [this] { UpDown18Click(); });
    connect(GroupBox14, &HoverGroupBox::mouseMoved, this, &FunctionKeyPanel::GroupBox14MouseMove);
    // One handler serves all four, since it finds the checked button itself; the button being
    // switched off is ignored.
    for (QRadioButton* b : {RadioButton5, RadioButton6, RadioButton9, RadioButton10})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton5Click();
        });
}

void FunctionKeyPanel::createScreenGroup() {
    // Gets no geometry here; the constructor copies it from GroupBox14.
    GroupBox4 = new HoverGroupBox(tr("画面"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));

    MakeLabel(GroupBox4, tr("跳转至画面 ："), QPoint(8, 26));
    MaskEdit15 = MakeField(GroupBox4, "MaskEdit15", 2, MaskEdit::Accept::Digits, QRect(96, 22, 25, 21));
    UpDown15 = MakeUpDown(GroupBox4, "UpDown15", 0, MaxTargetScreen, QPoint(121, 22));

    connect(MaskEdit15, &MaskEdit::keyPressed, this, [this] { MaskEdit15KeyPress(); });
    connect(UpDown15, &UpDown::clicked, this, [this] { UpDown15Click(); });
    connect(GroupBox4, &HoverGroupBox::mouseMoved, this, &FunctionKeyPanel::GroupBox4MouseMove);
}

// The single mapping between Mode and its button, used both for storing and for loading. Modes
// outside 0..3 give null, which LoadElement has to check; the loops over 0..3 need not.
QRadioButton* FunctionKeyPanel::operationButton(int mode) const {
    switch (mode) {
    case 0: return RadioButton5;
    case 1: return RadioButton6;
    case 2: return RadioButton9;
    case 3: return RadioButton10;
    default: return nullptr;
    }
}

// Depends only on the state of RadioButton7, so it can be called at any time once both groups
// exist, and exactly one of them is left unhidden.
void FunctionKeyPanel::showActionGroup() {
    const bool coil = RadioButton7->isChecked();
    GroupBox14->setVisible(coil);
    GroupBox4->setVisible(!coil);
}

void FunctionKeyPanel::ComboBox4Change() {
    const int key = ChosenEntry(ComboBox4);
    edit([key](hmi::Element& el) { el.Key = key; });
}

void FunctionKeyPanel::RadioButton7Click() {
    // While loading, even the switch of groups is skipped; LoadElement does it once at its end.
    if (loading_) return;
    showActionGroup();
    // Stores 0 for the coil action and 1 for the screen jump, the value LoadElement tests for.
    const int action = RadioButton7->isChecked() ? 0 : 1;
    edit([action](hmi::Element& el) { el.KeyAction = action; });
}

void FunctionKeyPanel::ComboBox5Change() {
    // DeviceType is read against this panel's list M, X, Y, S, T. The bar graph panel uses the
    // same field with D, T, C16, so the number has a meaning only together with the element's
    // kind.
    const int chosen = ChosenEntry(ComboBox5);
    edit([chosen](hmi::Element& el) { el.DeviceType = chosen; });
}

// Looks for the checked button instead of being told which one was clicked: with RadioButton9
// checked, the loop stores Mode 2. If none is checked, Mode keeps its value.
void FunctionKeyPanel::RadioButton5Click() {
    if (loading_) return;
    edit([this](hmi::Element& el) {
        for (int mode = 0; mode <= 3; ++mode)
            if (operationButton(mode)->isChecked()) el.Mode = mode;
    });
}

void FunctionKeyPanel::UpDown18Click() {
    const int value = ShowStep(MaskEdit18, UpDown18);
    edit([value](hmi::Element& el) { el.DeviceNumber = value; });
}

// A coil number typed into the field is stored here, when the pointer moves over the group, and
// not while typing. Nothing is read unless the current element is a function key.
void FunctionKeyPanel::GroupBox14MouseMove() {
    if (!editedElement()) return;
    RunGuarded(host_, [&] {
        edit([this](hmi::Element& el) { HoverCommit().Bounded(MaskEdit18, UpDown18, &el.DeviceNumber).Run(); });
    });
}

void FunctionKeyPanel::UpDown15Click() {
    // ShowStep brings the field in line with the button first, so the number shown and the number
    // stored are the same.
    const int value = ShowStep(MaskEdit15, UpDown15);
    edit([value](hmi::Element& el) { el.TargetScreen = value; });
}

void FunctionKeyPanel::GroupBox4MouseMove() {
    if (!editedElement()) return;
    RunGuarded(host_, [&] {
        // TargetScreen belongs to the copy supplied by edit(), so the pointer must not be kept
        // beyond Run().
        edit([this](hmi::Element& el) { HoverCommit().Bounded(MaskEdit15, UpDown15, &el.TargetScreen).Run(); });
    });
}

void FunctionKeyPanel::MaskEdit18KeyPress() { ApplyBlankGuard(MaskEdit18); }

void FunctionKeyPanel::MaskEdit15KeyPress() { ApplyBlankGuard(MaskEdit15); }

void FunctionKeyPanel::CheckBox5Click() {
    // The box is hidden from the user, but LoadElement still toggles it, and that must not be
    // stored.
    if (loading_) return;
    const int on = CheckBox5->isChecked() ? 1 : 0;
    edit([on](hmi::Element& el) { el.KeyEncrypted = on; });
}

// Fills the controls of both actions from element e without writing back:
// the handlers are held off while the controls are set, so loading an
// element never changes the current one.
void FunctionKeyPanel::LoadElement(int e) {
    const std::optional<hmi::Element> loaded = elementToLoad(e);
    if (!loaded) return;
    const hmi::Element& el = *loaded;
    ShowPosition(el.PosX, el.PosY);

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
            // Qt does not let the checked button of an exclusive set be unchecked, so exclusivity
            // is lifted for the moment. Without this, a Mode of 7 would leave the previous
            // element's button checked.
            operationButton(mode)->setAutoExclusive(false);
            operationButton(mode)->setChecked(false);
            operationButton(mode)->setAutoExclusive(true);
        }
    }
    MaskEdit15->setText(QString::number(el.TargetScreen));
    UpDown15->setPosition(el.TargetScreen);
    CheckBox5->setChecked(el.KeyEncrypted != 0);
    loading_ = false;

    // Needed because RadioButton7Click returned early during loading, so the visible group may
    // still be that of the element shown before.
    showActionGroup();
}
