#include "panels/statictextpanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "panels/hovergroupbox.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"
#include "text/gbkencode.h"
#include "text/gbktext.h"

StaticTextPanel::StaticTextPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(tr("文本属性"), QStringLiteral("GroupBoxSTR"), hmi::KindText, host, parent) {
    position_ = new PositionGroup(this, host, hmi::KindText,
                                  {QStringLiteral("GroupBox8"), QStringLiteral("MaskEdit4"),
                                   QStringLiteral("MaskEdit5"), QStringLiteral("UpDown4"),
                                   QStringLiteral("UpDown5")},
                                  QPoint(8, 40));

    GroupBox9 = new HoverGroupBox(tr("文本"), this);
    GroupBox9->setObjectName(QStringLiteral("GroupBox9"));
    GroupBox9->setGeometry(120, 40, 465, 81);
    Label1 = MakeLabel(GroupBox9, tr("文字串 ："), QPoint(16, 34));
    STREDIT = new QLineEdit(GroupBox9);
    STREDIT->setObjectName(QStringLiteral("STREDIT"));
    STREDIT->setGeometry(88, 30, 361, 21);
    STREDIT->setMaxLength(MaxTextChars);
    connect(STREDIT, &QLineEdit::textChanged, this, [this] { STREDITChange(); });
}

void StaticTextPanel::LoadElement(int e) {
    const std::optional<hmi::Element> el = elementToLoad(e);
    if (!el) return;
    ShowPosition(el->PosX, el->PosY);
    // The element already holds its text: showing it must not store it
    // again (a re-encoded copy could differ from the stored bytes). A field
    // showing it already keeps its cursor.
    const QString text = FromGbk(el->Text);
    if (STREDIT->text() == text) return;
    const QSignalBlocker blocker(STREDIT);
    STREDIT->setText(text);
}

void StaticTextPanel::STREDITChange() {
    const hmi::Element* el = editedElement();
    if (!el) return;

    const QString text = STREDIT->text();
    // The field showing exactly the stored text (for instance one whose last
    // byte is a lone lead byte, shown as a replacement character) stores
    // nothing, so such bytes survive.
    if (text == FromGbk(el->Text)) return;
    std::optional<std::string> bytes = EncodeGbk(text);
    if (!bytes) {
        PutBackText(STREDIT, FromGbk(el->Text), text);
        host_.reportError(UnencodableTextMessage());
        return;
    }
    // Typing in the field is one step until the field is left.
    edit([&bytes](hmi::Element& edited) { edited.Text = std::move(*bytes); }, Document::ElementEdit::Text, STREDIT);
}
