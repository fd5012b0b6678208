#include "panels/dynamictextpanel.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "panels/hovergroupbox.h"
#include "panels/maskedit.h"
#include "panels/numericfield.h"
#include "panels/panelcontrols.h"
#include "panels/positiongroup.h"
#include "panels/updown.h"
#include "text/gbkencode.h"
#include "text/gbktext.h"

namespace {

constexpr int ValueColumn = 0;
constexpr int TextColumn = 1;
const char* const DefaultText = "文字串";

}  // namespace

// Makes the grid's cell editors report their key releases to the panel.
class DynamicTextPanel::CellEditorDelegate : public QStyledItemDelegate {
public:
    explicit CellEditorDelegate(DynamicTextPanel* panel) : QStyledItemDelegate(panel), panel_(panel) {
        connect(this, &QAbstractItemDelegate::closeEditor, panel_, [this](QWidget* editor) {
            if (panel_->cellEditor_ == editor) {
                panel_->cellEditor_ = nullptr;
                panel_->cellEditorRow_ = -1;
            }
        });
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setMaxLength(MaxTextChars);
            panel_->cellEditor_ = line;
            panel_->cellEditorRow_ = index.row();
            line->installEventFilter(panel_);
        }
        return editor;
    }

    // Closes the open editor without taking its text into the grid.
    void dropEditor() {
        if (panel_->cellEditor_) emit closeEditor(panel_->cellEditor_.data(), NoHint);
    }

private:
    DynamicTextPanel* panel_;
};

DynamicTextPanel::DynamicTextPanel(PanelHost& host, QWidget* parent)
    : ElementPanel(tr("动态文本属性"), QStringLiteral("GroupBoxDTSTR"), hmi::KindDynamicText, host, parent) {
    position_ = new PositionGroup(this, host, hmi::KindDynamicText,
                                  {QStringLiteral("GroupBox20"), QStringLiteral("MaskEdit20"),
                                   QStringLiteral("MaskEdit23"), QStringLiteral("UpDown20"),
                                   QStringLiteral("UpDown23")},
                                  QPoint(8, 24));
    createRegisterGroup();
    createGrid();
}

void DynamicTextPanel::createRegisterGroup() {
    GroupBox22 = new HoverGroupBox(tr("寄存器"), this);
    GroupBox22->setObjectName(QStringLiteral("GroupBox22"));
    GroupBox22->setGeometry(8, 120, 241, 97);

    MakeLabel(GroupBox22, tr("寄存器号 ："), QPoint(8, 26));
    ComboBox8 = MakeChoiceList(GroupBox22, "ComboBox8",
                               {QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("C16")},
                               QRect(88, 22, 57, 21));
    MaskEdit28 = MakeField(GroupBox22, "MaskEdit28", 4, MaskEdit::Accept::Digits, QRect(152, 22, 41, 21));
    UpDown28 = MakeUpDown(GroupBox22, "UpDown28", 0, hmi::MaxDeviceNumber, QPoint(193, 22));

    MakeLabel(GroupBox22, tr("模式 ："), QPoint(8, 62));
    RadioButton13 = MakeRadioButton(GroupBox22, "RadioButton13", tr("十进制"), QPoint(64, 58));
    RadioButton13->setChecked(true);
    RadioButton14 = MakeRadioButton(GroupBox22, "RadioButton14", QStringLiteral("HEX/BCD"), QPoint(136, 58));

    OnChoiceChange(ComboBox8, this, [this] { ComboBox8Change(); });
    connect(MaskEdit28, &MaskEdit::keyPressed, this, [this] { MaskEdit28KeyPress(); });
    connect(UpDown28, &UpDown::clicked, this, [this] { UpDown28Click(); });
    connect(GroupBox22, &HoverGroupBox::mouseMoved, this, &DynamicTextPanel::GroupBox22MouseMove);
    connect(RadioButton13, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton13Click();
    });
    connect(RadioButton14, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton14Click();
    });
}

void DynamicTextPanel::createGrid() {
    GroupBox19 = new QGroupBox(tr("显示"), this);
    GroupBox19->setObjectName(QStringLiteral("GroupBox19"));
    GroupBox19->setGeometry(264, 16, 249, 281);

    // The rows come once the row header is hidden: a table measures its
    // visible headers' sections (here up to 200 of them) whenever their
    // count changes.
    StringGrid2 = new QTableWidget(GroupBox19);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setGeometry(8, 20, 233, 253);
    StringGrid2->verticalHeader()->hide();
    StringGrid2->verticalHeader()->setMinimumSectionSize(1);
    StringGrid2->verticalHeader()->setDefaultSectionSize(24);
    StringGrid2->setColumnCount(2);
    StringGrid2->setRowCount(GridRows);
    StringGrid2->setColumnWidth(ValueColumn, 50);
    StringGrid2->setColumnWidth(TextColumn, 145);
    StringGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                 QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    StringGrid2->setItemDelegate(new CellEditorDelegate(this));
    StringGrid2->installEventFilter(this);

    // Row 0 and column 0 are fixed: headings and values, never edited.
    const QBrush fixed = palette().button();
    for (int row = 0; row < GridRows; ++row) {
        for (int column = ValueColumn; column <= TextColumn; ++column) {
            auto* item = new QTableWidgetItem;
            if (row == 0 || column == ValueColumn) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixed);
            }
            StringGrid2->setItem(row, column, item);
        }
    }
    setCell(0, ValueColumn, tr("数值"));
    setCell(0, TextColumn, tr("内容"));
    setCell(1, ValueColumn, QStringLiteral("0"));
    setCell(1, TextColumn, QString::fromUtf8(DefaultText));

    // The headings stay in view while the 256 values scroll: the header
    // shows them, and the heading row itself is not drawn twice.
    StringGrid2->setHorizontalHeaderLabels({tr("数值"), tr("内容")});
    StringGrid2->horizontalHeader()->setFixedHeight(24);
    StringGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid2->horizontalHeader()->setHighlightSections(false);
    StringGrid2->setRowHidden(0, true);
}

void DynamicTextPanel::setCell(int row, int column, const QString& text) {
    QTableWidgetItem* item = StringGrid2->item(row, column);
    if (item->text() != text) item->setText(text);
}

QString DynamicTextPanel::GridText(int value) const {
    const int row = value + 1;
    if (cellEditor_ && cellEditorRow_ == row) return cellEditor_->text();
    return StringGrid2->item(row, TextColumn)->text();
}

void DynamicTextPanel::numberValues(int last) {
    for (int value = 0; value < hmi::ValueTextCount; ++value)
        setCell(value + 1, ValueColumn, value <= last ? QString::number(value) : QString());
}

bool DynamicTextPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && !loading_ &&
        (watched == StringGrid2 || (cellEditor_ && watched == cellEditor_)))
        StringGrid2KeyUp();
    return ElementPanel::eventFilter(watched, event);
}

// --- register ---

void DynamicTextPanel::ComboBox8Change() {
    const int chosen = ChosenEntry(ComboBox8);
    edit([chosen](hmi::Element& el) { el.DeviceType = chosen; });
}

void DynamicTextPanel::UpDown28Click() {
    const int value = ShowStep(MaskEdit28, UpDown28);
    edit([value](hmi::Element& el) { el.DeviceNumber = value; });
}

void DynamicTextPanel::GroupBox22MouseMove() {
    if (!editedElement()) return;
    RunGuarded(host_, [&] {
        edit([this](hmi::Element& el) { HoverCommit().Bounded(MaskEdit28, UpDown28, &el.DeviceNumber).Run(); });
    });
}

void DynamicTextPanel::MaskEdit28KeyPress() { ApplyBlankGuard(MaskEdit28); }

void DynamicTextPanel::RadioButton13Click() {
    if (loading_) return;
    const int hex = RadioButton13->isChecked() ? 0 : 1;
    edit([hex](hmi::Element& el) { el.HexBcd = hex; });
}

// --- texts ---

void DynamicTextPanel::StringGrid2KeyUp() {
    const hmi::Element* el = editedElement();
    // A text code page 936 cannot hold is refused before anything else looks
    // at the grid: its row goes back to the stored text, so it neither
    // numbers the values nor comes up again at the next key.
    bool refused = false;
    std::vector<std::pair<int, std::string>> changed;
    if (el) {
        for (int value = 0; value < hmi::ValueTextCount; ++value) {
            // Read through const: a plain read must not copy a shared table.
            const std::string& stored = std::as_const(el->ValueTexts)[static_cast<std::size_t>(value)];
            const QString text = GridText(value);
            // A row showing exactly the stored text keeps its bytes, so a
            // text that does not decode cleanly (a lone lead byte left by the
            // file's 24-byte cut) survives unchanged.
            if (text == FromGbk(stored)) continue;
            if (std::optional<std::string> bytes = EncodeGbk(text)) {
                changed.emplace_back(value, std::move(*bytes));
            } else {
                putBack(value, FromGbk(stored), text);
                refused = true;
            }
        }
    }

    int last = 0;
    for (int value = hmi::ValueTextCount - 1; value > 0; --value) {
        if (!GridText(value).isEmpty()) {
            last = value;
            break;
        }
    }
    numberValues(last);
    if (!el) return;

    if (!changed.empty()) {
        // Typing in one cell is one step until the cell is left.
        edit(
            [&changed](hmi::Element& edited) {
                for (auto& [value, bytes] : changed)
                    edited.ValueTexts[static_cast<std::size_t>(value)] = std::move(bytes);
            },
            Document::ElementEdit::Text, StringGrid2);
    }
    if (refused) host_.reportError(UnencodableTextMessage());
}

void DynamicTextPanel::putBack(int value, const QString& stored, const QString& refused) {
    const int row = value + 1;
    if (cellEditor_ && cellEditorRow_ == row) PutBackText(cellEditor_, stored, refused);
    setCell(row, TextColumn, stored);
}

// --- loading ---

void DynamicTextPanel::LoadElement(int e) {
    const std::optional<hmi::Element> loaded = elementToLoad(e);
    if (!loaded) return;
    const hmi::Element& el = *loaded;
    ShowPosition(el.PosX, el.PosY);
    // A cell still open for editing belongs to the element shown before;
    // its text must not land in the rows about to be filled.
    static_cast<CellEditorDelegate*>(StringGrid2->itemDelegate())->dropEditor();

    loading_ = true;
    ShowChoice(ComboBox8, el.DeviceType);
    MaskEdit28->setText(QString::number(el.DeviceNumber));
    UpDown28->setPosition(el.DeviceNumber);
    (el.HexBcd == 1 ? RadioButton14 : RadioButton13)->setChecked(true);

    int lastBefore255 = -1;
    for (int value = 0; value < hmi::ValueTextCount; ++value) {
        const std::string& text = el.ValueTexts[static_cast<std::size_t>(value)];
        setCell(value + 1, TextColumn, FromGbk(text));
        if (!text.empty() && value < hmi::ValueTextCount - 1) lastBefore255 = value;
    }
    // One numbered row follows the last text.
    numberValues(lastBefore255 + 1);
    loading_ = false;
}
