#include "panels/panelcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "panels/updown.h"

QComboBox* MakeChoiceList(QWidget* parent, const char* name, const QStringList& entries, QRect place) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Filled and left without a choice before its edit field exists: the
    // first entry, chosen for a moment while filling, is then never laid
    // out as the field's text.
    // Placed before it becomes editable, which otherwise sizes the list to
    // its widest entry only for the place to replace that size.
    list->setGeometry(place);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

namespace {
// Where a translated entry keeps its source text.
constexpr int SourceRole = Qt::UserRole + 1;

// Each entry from `first` on keeps its source text beside the shown one.
void KeepSourceTexts(QComboBox* list, int first, std::initializer_list<const char*> sources) {
    for (const char* source : sources) list->setItemData(first++, QString::fromUtf8(source), SourceRole);
}
QStringList TranslatedEntries(const char* context, std::initializer_list<const char*> sources) {
    QStringList shown;
    for (const char* source : sources) shown << QCoreApplication::translate(context, source);
    return shown;
}
}  // namespace

void AddTranslatedChoices(QComboBox* list, const char* context, std::initializer_list<const char*> sources) {
    const int first = list->count();
    list->addItems(TranslatedEntries(context, sources));
    KeepSourceTexts(list, first, sources);
}

QComboBox* MakeChoiceList(QWidget* parent, const char* name, const char* context,
                          std::initializer_list<const char*> sources, QRect place) {
    // Filled before it becomes editable, as every choice list is.
    QComboBox* list = MakeChoiceList(parent, name, TranslatedEntries(context, sources), place);
    KeepSourceTexts(list, 0, sources);
    return list;
}

int ChosenEntry(const QComboBox* list) {
    const QString text = list->currentText();
    const int shown = list->findText(text, Qt::MatchFixedString);
    if (shown >= 0 || text.isEmpty()) return shown;
    return list->findData(text, SourceRole, Qt::MatchFixedString);
}

void OnChoiceChange(QComboBox* list, QObject* context, const std::function<void()>& change) {
    QObject::connect(list, &QComboBox::activated, context, [change](int) { change(); });
    QObject::connect(list, &QComboBox::editTextChanged, context, [change](const QString&) { change(); });
}

void ShowChoice(QComboBox* list, int index) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    if (list->currentIndex() < 0) list->setEditText(QString());
}

MaskEdit* MakeField(QWidget* parent, const char* name, int positions, MaskEdit::Accept accept, QRect place) {
    auto* edit = new MaskEdit(positions, accept, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    return edit;
}

UpDown* MakeUpDown(QWidget* parent, const char* name, int minimum, int maximum, QPoint at) {
    auto* upDown = new UpDown(parent);
    upDown->setObjectName(QString::fromLatin1(name));
    upDown->setGeometry(at.x(), at.y(), 17, 21);
    upDown->setRange(minimum, maximum);
    return upDown;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, QPoint at, bool bold) {
    auto* label = new QLabel(caption, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->move(at);
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->move(at);
    return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->move(at);
    return button;
}

void SetCheckedQuietly(QCheckBox* box, bool checked) {
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void SetCheckedQuietly(QRadioButton* chosen, QRadioButton* other) {
    // Checking one of the pair unchecks the other, so both stay quiet.
    const QSignalBlocker b1(chosen), b2(other);
    chosen->setChecked(true);
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void PutBackText(QLineEdit* field, const QString& accepted, const QString& refused) {
    const int cursor = field->cursorPosition() - static_cast<int>(refused.size() - accepted.size());
    const QSignalBlocker blocker(field);
    field->setText(accepted);
    field->setCursorPosition(qBound(0, cursor, static_cast<int>(accepted.size())));
}
