/*
 * Shows device memory as a table that can be edited while the simulator runs. The devices the
 * project uses and those added by hand are merged into sorted rows, and the values are then read
 * from memory into the cells. An edit takes the opposite path: the cell's text or check box is
 * converted and written to memory, or the stored value is put back. Both paths touch the same
 * items, so filling_ marks changes made by the code and keeps them from being taken as edits.
 */
#include "simulatorwindow/memorytable.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>

#include "simulator/wordtext.h"

using hmi::Device;
using hmi::sim::DeviceUse;

namespace {

// A word no element formats: its 16 bits, unsigned.
hmi::sim::ReadoutLayout PlainWord() { return hmi::sim::ReadoutLayout{}; }

const hmi::sim::ReadoutLayout& FormatOf(const DeviceUse& use) {
    // The plain format is static because a reference to it is returned.
    static const hmi::sim::ReadoutLayout plain = PlainWord();
    return use.HasFormat ? use.Format : plain;
}

// Format counts only when HasFormat is set; two uses without one are the same whatever their
// Format holds.
bool SameFormat(const DeviceUse& a, const DeviceUse& b) {
    return a.HasFormat == b.HasFormat && (!a.HasFormat || a.Format == b.Format);
}

QString NoteOf(const DeviceUse& use) {
    QStringList parts;
    if (hmi::IsBitKind(use.Dev.Kind)) {
        parts << MemoryTable::tr("位");
    } else {
        const hmi::sim::ReadoutLayout& format = FormatOf(use);
        if (format.Wide) {
            const std::optional<Device> high = hmi::NextWord(use.Dev);
            parts << (high ? MemoryTable::tr("32位（高位 %1）").arg(QString::fromStdString(hmi::DeviceName(*high)))
                           : MemoryTable::tr("32位"));
        } else {
            parts << MemoryTable::tr("16位");
        }
        if (format.Hex) parts << QStringLiteral("HEX");
        else if (format.Signed) parts << MemoryTable::tr("有符号");
        // Decimals are left out for hexadecimal, where WordText shows the pattern without a point.
        if (!format.Hex && format.DecimalCells > 0) parts << MemoryTable::tr("%1位小数").arg(format.DecimalCells);
    }
    if (use.Protected) parts << MemoryTable::tr("加密");
    return parts.join(MemoryTable::tr("，"));
}

}  // namespace

// Compares what decides a row's cells and note, not the value in memory, so rebuild can tell a
// changed list from changed values.
bool MemoryTable::Row::operator==(const Row& other) const {
    return Use.Dev == other.Use.Dev && Use.Protected == other.Use.Protected && SameFormat(Use, other.Use);
}

MemoryTable::MemoryTable(hmi::sim::DeviceMemory& memory, QWidget* parent) : QTableWidget(parent), memory_(memory) {
    setObjectName(QStringLiteral("SimMemory"));
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("软元件"), tr("值"), tr("说明")});
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The device and the note as wide as their texts; the value keeps room
    // for the longest number a 32-bit word shows.
    horizontalHeader()->setSectionResizeMode(DeviceColumn, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(NoteColumn, QHeaderView::ResizeToContents);
    setColumnWidth(ValueColumn, std::max(110, fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) + 16));
    // itemChanged also fires when the code itself sets a cell, which is why takeEdit looks at
    // filling_ first.
    connect(this, &QTableWidget::itemChanged, this, &MemoryTable::takeEdit);
}

// Wide enough for every column at the larger of its present width, contents and header, plus the
// frame and a vertical scroll bar, so that the columns fit side by side.
QSize MemoryTable::sizeHint() const {
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int c = 0; c < columnCount(); ++c)
        width += std::max({columnWidth(c), sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c)});
    return QSize(width, QTableWidget::sizeHint().height());
}

void MemoryTable::SetUsedDevices(const std::vector<DeviceUse>& used) {
    used_.clear();
    // A 32-bit value's high word shows in its low word's row.
    std::copy_if(used.begin(), used.end(), std::back_inserter(used_), [](const DeviceUse& u) { return u.Direct; });
    rebuild();
}

void MemoryTable::AddDevice(const Device& device) {
    // A device that already has a row is only selected, which also keeps added_ free of
    // duplicates.
    if (RowOf(device) < 0) {
        added_.push_back(device);
        rebuild();
    }
    // Looked up again because the rebuild may have put the new device anywhere in the sorted
    // order.
    const int row = RowOf(device);
    setCurrentCell(row, ValueColumn);
    scrollToItem(item(row, DeviceColumn));
}

int MemoryTable::RowOf(const Device& device) const {
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].Use.Dev == device) return static_cast<int>(r);
    return -1;
}

// Rows in device order: the used devices, and those added that no element uses.
void MemoryTable::rebuild() {
    std::vector<Row> rows;
    for (const DeviceUse& use : used_) rows.push_back({use});
    for (const Device& device : added_) {
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.Use.Dev == device; });
        // The device stays in added_ while an element uses it, so its row remains, with the plain
        // format, when that use ends.
        if (listed) continue;
        DeviceUse use;
        use.Dev = device;
        use.Direct = true;
        rows.push_back({use});
    }
    // Sorting comes before the comparison, so the same devices handed over in another order do not
    // count as a change.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Use.Dev < b.Use.Dev; });
    // With the same rows the items stay in place and only their values are refreshed; filling the
    // table anew would replace each item.
    if (rows == rows_) {
        RefreshValues();
        return;
    }
    rows_ = std::move(rows);

    filling_ = true;
    setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const DeviceUse& use = rows_[static_cast<std::size_t>(r)].Use;
        auto* name = new QTableWidgetItem(QString::fromStdString(hmi::DeviceName(use.Dev)));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(r, DeviceColumn, name);
        auto* value = new QTableWidgetItem;
        // A bit is switched by its check box and a word by typing, so neither gets the flag of the
        // other.
        if (hmi::IsBitKind(use.Dev.Kind)) value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        else value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        setItem(r, ValueColumn, value);
        auto* note = new QTableWidgetItem(NoteOf(use));
        note->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(r, NoteColumn, note);
    }
    filling_ = false;
    RefreshValues();
}

void MemoryTable::RefreshValues() {
    for (int r = 0; r < rowCount(); ++r) showValue(r);
}

void MemoryTable::showValue(int row) {
    QTableWidgetItem* value = item(row, ValueColumn);
    if (!value) return;
    const DeviceUse& use = rows_[static_cast<std::size_t>(row)].Use;
    // The earlier state is restored at the end rather than set to false, so a call made during a
    // fill does not end it early.
    const bool wasFilling = filling_;
    filling_ = true;
    if (hmi::IsBitKind(use.Dev.Kind)) {
        const Qt::CheckState state = memory_.Get(use.Dev) != 0 ? Qt::Checked : Qt::Unchecked;
        // A new item has no check state yet but reports Unchecked, so comparing states alone would
        // leave a bit that is 0 without a check box.
        if (value->checkState() != state || !value->data(Qt::CheckStateRole).isValid()) value->setCheckState(state);
    } else {
        const hmi::sim::ReadoutLayout& format = FormatOf(use);
        const std::uint32_t pattern = format.Wide ? memory_.GetPair(use.Dev) : memory_.Get(use.Dev);
        const QString text = QString::fromStdString(hmi::sim::WordText(format, pattern));
        // Setting the text only when it differs spares the table a change signal and a repaint for
        // each unchanged word.
        if (value->text() != text) value->setText(text);
    }
    filling_ = wasFilling;
}

void MemoryTable::takeEdit(QTableWidgetItem* changed) {
    // Passes on only changes to the value column that did not come from rebuild or showValue.
    if (filling_ || !changed || changed->column() != ValueColumn) return;
    const int row = changed->row();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const DeviceUse& use = rows_[static_cast<std::size_t>(row)].Use;
    if (hmi::IsBitKind(use.Dev.Kind)) {
        memory_.Set(use.Dev, changed->checkState() == Qt::Checked ? 1 : 0);
    } else {
        const hmi::sim::ReadoutLayout& format = FormatOf(use);
        const std::optional<std::uint32_t> pattern = hmi::sim::WordFromText(format, changed->text().toStdString());
        if (!pattern) {
            const QString name = QString::fromStdString(hmi::DeviceName(use.Dev));
            const QString range = QString::fromStdString(hmi::sim::WordRange(format));
            // Copied before showValue overwrites the cell, since the message quotes what was
            // typed.
            const QString typed = changed->text();
            showValue(row);  // the stored value comes back
            // The handler is optional; without one the old value still returns, and in both cases
            // valueEdited is not emitted.
            if (refuse)
                refuse(tr("模拟运行"),
                       tr("“%1”不是 %2 的值，可输入 %3。").arg(typed, name, range));
            return;
        }
        // A wide format writes both words, matching the pair that showValue reads.
        if (format.Wide) memory_.SetPair(use.Dev, *pattern);
        else memory_.Set(use.Dev, *pattern);
        // With 2 decimals a typed "12.5" is shown as "12.50".
        showValue(row);  // in the format's own spelling
    }
    // Reached for a switched bit or an accepted word, after the memory holds the new value, so a
    // receiver can read it at once.
    emit valueEdited();
}
