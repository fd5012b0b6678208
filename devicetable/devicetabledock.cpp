/*
 * Shows the device table in a dock with a filter field, an export button and a count in the title.
 * Rows are read from the project only in Refresh, which runs at once while the dock is visible and
 * otherwise waits until it is next shown. Typing in the filter works on the rows the model already
 * has. Export and jumping to an element leave the dock as signals.
 */
#include "devicetable/devicetabledock.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "devicetable/devicetablemodel.h"
#include "devices/devicetable.h"
#include "devices/elementdevices.h"
#include "model/project.h"

namespace {

// The widest of the fixed words column `column` shows (element kinds,
// uses), with the cell's margins; 0 for columns of other texts.
int WidestWord(const QFontMetrics& metrics, int column) {
    // Holds the Chinese source texts; each is translated only when measured, so the width fits the
    // language in use.
    std::vector<const char*> words;
    if (column == hmi::ColumnKind)
        for (int kind = hmi::KindText; kind <= hmi::KindBarGraph; ++kind) words.push_back(hmi::ElementKindName(kind));
    // Walks the enum by value, so it relies on Shows being first and NoAction last, with no gaps.
    // A role added after NoAction would not be measured.
    if (column == hmi::ColumnRole)
        for (int role = static_cast<int>(hmi::DeviceRole::Shows); role <= static_cast<int>(hmi::DeviceRole::NoAction);
             ++role)
            words.push_back(hmi::DeviceRoleName(static_cast<hmi::DeviceRole>(role)));
    constexpr int CellMargins = 12;
    int widest = 0;
    for (const char* word : words)
        widest = std::max(widest, metrics.horizontalAdvance(QCoreApplication::translate("DeviceTable", word)));
    return widest > 0 ? widest + CellMargins : 0;
}

}  // namespace

DeviceTableDock::DeviceTableDock(const hmi::Project& project, QWidget* parent)
    : QDockWidget(parent), project_(project), model_(new DeviceTableModel(this)) {
    // QMainWindow saves and restores docks by object name, so a new name here would lose this
    // dock's place in a saved layout.
    setObjectName(QStringLiteral("DeviceTable"));
    setWindowTitle(tr("地址表"));

    auto* body = new QWidget(this);
    filter_ = new QLineEdit(body);
    filter_->setObjectName(QStringLiteral("DeviceFilter"));
    filter_->setPlaceholderText(tr("筛选：地址、类型、用途，如 D100、指示灯、置位"));
    filter_->setClearButtonEnabled(true);
    export_ = new QPushButton(tr("导出"), body);
    export_->setObjectName(QStringLiteral("DeviceExport"));
    export_->setToolTip(tr("把显示的行写入 CSV 文件"));

    table_ = new QTableView(body);
    table_->setObjectName(QStringLiteral("DeviceRows"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Rows of one height, so the view never measures them.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    // Smallest widths in pixels, in DeviceColumn order. The 0 belongs to the note column, which
    // the loop skips because it stretches over the space that is left.
    const int widths[hmi::DeviceColumnCount] = {64, 40, 40, 40, 64, 56, 0};
    // At least as wide as their headings and, for the kind and the use,
    // their longest word, in every language.
    for (int c = 0; c + 1 < hmi::DeviceColumnCount; ++c)
        table_->setColumnWidth(c, std::max({widths[c], table_->horizontalHeader()->sectionSizeHint(c),
                                            WidestWord(table_->fontMetrics(), c)}));
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* top = new QHBoxLayout;
    top->addWidget(filter_, 1);
    top->addWidget(export_);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(table_);
    setWidget(body);

    // The title must follow each change of the filter, since it tells how many rows are shown.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->SetFilter(text);
        ShowCount();
    });
    connect(export_, &QPushButton::clicked, this, &DeviceTableDock::exportRequested);
    // The row is checked against the model before ShownRow uses it. The signal carries the
    // screen's position in the list, not its own number.
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || index.row() >= model_->rowCount()) return;
        const hmi::DeviceRow& row = model_->ShownRow(index.row());
        emit placeActivated(row.Position, row.Element);
    });
    // Replaces the plain title set above with the one that holds the count.
    ShowCount();
}

// While the dock is hidden, any number of changes only set the flag, and they cost a single
// rebuild when it is shown.
void DeviceTableDock::ProjectChanged() {
    outOfDate_ = true;
    if (isVisible()) Refresh();
}

// Refreshes before the base class handles the event, so the rows are current when the dock
// appears.
void DeviceTableDock::showEvent(QShowEvent* event) {
    if (outOfDate_) Refresh();
    QDockWidget::showEvent(event);
}

void DeviceTableDock::Refresh() {
    outOfDate_ = false;
    // The selected row stays selected when it is still there.
    const QModelIndex current = table_->currentIndex();
    // Holds a copy of the row, because the row numbers may mean other rows once SetRows has run.
    std::optional<hmi::DeviceRow> selected;
    if (current.isValid()) selected = model_->ShownRow(current.row());
    // When SetRows returns false, the title and the selection stay as they are.
    if (!model_->SetRows(hmi::DeviceRows(project_))) return;
    ShowCount();
    if (!selected) return;
    // The row is looked up by its content, as its index may have moved. A negative result leaves
    // the selection alone; otherwise the same column becomes current again.
    const int row = model_->FindShown(*selected);
    if (row >= 0) table_->setCurrentIndex(model_->index(row, current.column()));
}

std::vector<hmi::DeviceRow> DeviceTableDock::ShownRows() const { return model_->ShownRows(); }

// Call after anything that changes the rows or the filter. With 8 of 120 rows shown the title
// reads "地址表：8 / 120 处"; with all shown, only the total.
void DeviceTableDock::ShowCount() {
    const int shown = model_->rowCount(), total = model_->TotalRows();
    setWindowTitle(shown == total ? tr("地址表：%1 处").arg(total)
                                  : tr("地址表：%1 / %2 处").arg(shown).arg(total));
}
