/*
 * Builds the group box for one screen's description and three screen numbers, and checks them
 * before they are stored. Loading a screen fills both the fields and the pending numbers in the
 * editor state. Typed numbers become pending when the mouse moves over the box, and the check on
 * confirming reads those pending values, not the number fields. The description has no pending
 * copy: it is read from its field, and each edit is held to text that GBK can encode.
 */
#include "app/screenpanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "panels/maskedit.h"
#include "panels/numbertext.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/panelhost.h"
#include "panels/updown.h"
#include "projectfile/keptdescription.h"
#include "text/gbkencode.h"
#include "text/gbktext.h"

namespace {

// A key in an empty or all-blank screen-number field first turns it into "1".
const QString kBlankFill = QStringLiteral("1");

}  // namespace

ScreenPanel::ScreenPanel(PanelHost& host, QWidget* parent)
    : HoverGroupBox(tr("画面属性"), parent), host_(host) {
    setObjectName(QStringLiteral("GroupBoxPAGE"));
    resize(601, 305);

    auto* label16 = new QLabel(tr("画面描述 ："), this);
    label16->setObjectName(QStringLiteral("Label16"));
    label16->move(24, 152);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(112, 148, 337, 21);

    // One table row describes a number field with its label and spin button. The double pointers
    // let the loop store the new widgets in the panel's members, so the lines that use those
    // members must come after the loop.
    struct NumberRow {
        MaskEdit** edit;
        UpDown** upDown;
        const char* editName;
        const char* upDownName;
        const char* staticName;
        QString caption;
        MaskEdit::Accept accept;
        int y;
    };
    const NumberRow rows[] = {
        {&MaskEdit29, &UpDown29, "MaskEdit29", "UpDown29", "StaticText17", tr("画面号 :"),
         MaskEdit::Accept::DigitsOrSign, 40},
        {&MaskEdit26, &UpDown26, "MaskEdit26", "UpDown26", "StaticText15",
         tr("按\"∧\"键至画面号 :"), MaskEdit::Accept::Digits, 76},
        {&MaskEdit27, &UpDown27, "MaskEdit27", "UpDown27", "StaticText16",
         tr("按\"∨\"键至画面号 :"), MaskEdit::Accept::Digits, 112},
    };
    for (const NumberRow& row : rows) {
        auto* caption = new QLabel(row.caption, this);
        caption->setObjectName(QString::fromLatin1(row.staticName));
        caption->move(24, row.y + 4);
        auto* edit = new MaskEdit(2, row.accept, this);
        edit->setObjectName(QString::fromLatin1(row.editName));
        edit->setGeometry(160, row.y, 25, 21);
        auto* upDown = new UpDown(this);
        upDown->setObjectName(QString::fromLatin1(row.upDownName));
        upDown->setGeometry(186, row.y, 17, 21);
        upDown->setRange(1, 40);
        upDown->setPosition(1);
        *row.edit = edit;
        *row.upDown = upDown;
    }
    MaskEdit29->setText(QStringLiteral("1"));
    MaskEdit26->setText(QStringLiteral("1"));
    MaskEdit27->setText(QStringLiteral("2"));

    BitBtn3 = new QPushButton(tr("确定"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(232, 200, 75, 25);

    connect(this, &HoverGroupBox::mouseMoved, this, &ScreenPanel::GroupBoxPAGEMouseMove);
    // textEdited reports only the user's edits, so showDescription() can set the text without
    // running Edit3Change().
    connect(Edit3, &QLineEdit::textEdited, this, &ScreenPanel::Edit3Change);
    connect(UpDown29, &UpDown::clicked, this, &ScreenPanel::UpDown29Click);
    connect(UpDown26, &UpDown::clicked, this, &ScreenPanel::UpDown26Click);
    connect(UpDown27, &UpDown::clicked, this, &ScreenPanel::UpDown27Click);
    connect(MaskEdit29, &MaskEdit::keyPressed, this, &ScreenPanel::MaskEdit29KeyPress);
    connect(MaskEdit26, &MaskEdit::keyPressed, this, &ScreenPanel::MaskEdit26KeyPress);
    connect(MaskEdit27, &MaskEdit::keyPressed, this, &ScreenPanel::MaskEdit27KeyPress);
}

// The field and the accepted text change together, so a refused edit goes back to the description
// now shown and not to an earlier screen's.
void ScreenPanel::showDescription(const QString& text) {
    acceptedDescription_ = text;
    Edit3->setText(text);
}

// Changes only what is shown. The pending numbers keep their values until the mouse-move handler
// or LoadScreen() sets them.
void ScreenPanel::ResetFields() {
    showDescription(QString());
    MaskEdit29->setText(QStringLiteral("1"));
    MaskEdit26->setText(QStringLiteral("2"));
    MaskEdit27->setText(QStringLiteral("1"));
}

// The pending numbers are set along with the fields, so confirming straight after loading stores
// the screen's own numbers and not those left from another screen.
void ScreenPanel::LoadScreen(const hmi::Screen& screen) {
    MaskEdit29->setText(QString::number(screen.ScreenNumber));
    MaskEdit26->setText(QString::number(screen.UpScreen));
    MaskEdit27->setText(QString::number(screen.DownScreen));
    showDescription(FromGbk(screen.Description));
    hmi::EditorState& state = host_.state();
    state.PendingScreenNumber = screen.ScreenNumber;
    state.PendingUpScreen = screen.UpScreen;
    state.PendingDownScreen = screen.DownScreen;
}

void ScreenPanel::Edit3Change() {
    const QString text = Edit3->text();
    // The second test lets through text that came from the project and does not encode, as long as
    // it equals the last accepted text.
    if (EncodeGbk(text) || text == acceptedDescription_) {
        acceptedDescription_ = text;
        return;
    }
    PutBackText(Edit3, acceptedDescription_, text);
    host_.reportError(UnencodableTextMessage());
}

// Returns the bytes to store, or nothing once the user has been told why. It writes nothing to the
// project itself, so a refusal leaves the screen as it was.
std::optional<std::string> ScreenPanel::CheckConfirm(const hmi::EditorState& pending, const std::string& stored) {
    const struct {
        int value;
        QString field;
    } numbers[] = {
        {pending.PendingScreenNumber, tr("画面号")},
        {pending.PendingUpScreen, tr("按\"∧\"键至画面号")},
        {pending.PendingDownScreen, tr("按\"∨\"键至画面号")},
    };
    for (const auto& n : numbers) {
        // The spin buttons' range does not protect this value, since the integer is taken as
        // typed: 45 moves the button to 40 but stays pending as 45 and is refused here. 0 passes,
        // though the buttons start at 1.
        if (n.value >= 0 && n.value <= hmi::MaxScreens) continue;
        host_.reportError(tr("%1 %2 超出范围：项目文件只能保存 0 到 %3 的画面号，未作修改。")
                              .arg(n.field)
                              .arg(n.value)
                              .arg(hmi::MaxScreens));
        return std::nullopt;
    }
    const QString text = Edit3->text();
    // Unchanged text gives back the stored bytes themselves, so a description that would not
    // survive decoding and encoding again is not altered by confirming a new number.
    const std::optional<std::string> bytes = text == FromGbk(stored) ? stored : EncodeGbk(text);
    if (!bytes) {
        showDescription(FromGbk(stored));
        host_.reportError(UnencodableTextMessage());
        return std::nullopt;
    }
    // Tested on the final bytes, so an unchanged stored description has to pass as well.
    if (!hmi::DescriptionIsKept(*bytes)) {
        host_.reportError(tr("画面描述不能以“览览”开头：项目文件读回时会把它当作描述的结束，"
                                         "本画面及其后画面的描述都会丢失。未作修改。"));
        return std::nullopt;
    }
    return bytes;
}

// Each field in turn: its text up to the first blank is read as an integer,
// the spin button takes it (kept within 1..40), and the integer as read,
// not the button's position, becomes the pending value. A field that does
// not read ends the event with a message; the fields after it are not taken.
void ScreenPanel::GroupBoxPAGEMouseMove() {
    hmi::EditorState& state = host_.state();
    struct Field { MaskEdit* edit; UpDown* upDown; int* pending; };
    const Field fields[] = {
        {MaskEdit29, UpDown29, &state.PendingScreenNumber},
        {MaskEdit26, UpDown26, &state.PendingUpScreen},
        {MaskEdit27, UpDown27, &state.PendingDownScreen},
    };
    // Values taken before a failing field stay taken: if the second field does not read, the first
    // pending number is new while the second and third keep their old values.
    RunGuarded(host_, [&fields] {
        for (const Field& field : fields) {
            // Reading comes before both assignments, so a field that fails moves neither its
            // button nor its pending value.
            const int value = StrToInt(CutAtFirstBlank(field.edit->text()));
            field.upDown->setPosition(value);
            *field.pending = value;
        }
    });
}

void ScreenPanel::UpDown29Click() { ShowStep(MaskEdit29, UpDown29); }
void ScreenPanel::UpDown26Click() { ShowStep(MaskEdit26, UpDown26); }
void ScreenPanel::UpDown27Click() { ShowStep(MaskEdit27, UpDown27); }

// The fill lies within the buttons' range of 1 to 40, so a field that was blank reads as a valid
// number at the next mouse move.
void ScreenPanel::MaskEdit29KeyPress() { ApplyBlankGuard(MaskEdit29, kBlankFill); }
void ScreenPanel::MaskEdit26KeyPress() { ApplyBlankGuard(MaskEdit26, kBlankFill); }
void ScreenPanel::MaskEdit27KeyPress() { ApplyBlankGuard(MaskEdit27, kBlankFill); }
