/*
 * Keeps the full row list and a second list of indices into it for the rows that pass the filter;
 * the view's row numbers run over that second list. New rows and a new filter both end in
 * Refilter, inside a model reset, since the indices go stale as soon as either changes. Cell reads
 * map through ShownRow, and the texts are translated at that moment.
 */
#include "devicetable/devicetablemodel.h"

#include "text/translated.h"

bool DeviceTableModel::SetRows(std::vector<hmi::DeviceRow> rows) {
    if (rows == rows_) return false;
    beginResetModel();
    rows_ = std::move(rows);
    Refilter();
    endResetModel();
    return true;
}

void DeviceTableModel::SetFilter(const QString& text) {
    beginResetModel();
    filter_ = hmi::DeviceFilter(text.toStdString(), hmi::TranslatedUtf8);
    Refilter();
    endResetModel();
}

// Has to run after a change of rows_ or filter_. When the second and fourth of five rows match,
// shown_ becomes 1, 3, so view row 1 is rows_[3].
void DeviceTableModel::Refilter() {
    shown_.clear();
    shown_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (filter_.Matches(rows_[i])) shown_.push_back(static_cast<int>(i));
}

const hmi::DeviceRow& DeviceTableModel::ShownRow(int row) const {
    return rows_[static_cast<std::size_t>(shown_.at(static_cast<std::size_t>(row)))];
}

std::vector<hmi::DeviceRow> DeviceTableModel::ShownRows() const {
    std::vector<hmi::DeviceRow> rows;
    rows.reserve(shown_.size());
    for (int i : shown_) rows.push_back(rows_[static_cast<std::size_t>(i)]);
    return rows;
}

int DeviceTableModel::FindShown(const hmi::DeviceRow& row) const {
    for (std::size_t r = 0; r < shown_.size(); ++r) {
        const hmi::DeviceRow& candidate = rows_[static_cast<std::size_t>(shown_[r])];
        // Other fields are not compared, so a row whose remaining contents changed is still found.
        if (candidate.Dev == row.Dev && candidate.Position == row.Position && candidate.Element == row.Element)
            return static_cast<int>(r);
    }
    return -1;
}

int DeviceTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int DeviceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : hmi::DeviceColumnCount;
}

QVariant DeviceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole)
        return hmi::Translated(hmi::DeviceCellUiText(ShownRow(index.row()), index.column()));
    if (role == Qt::TextAlignmentRole && hmi::IsNumberColumn(index.column()))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant DeviceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return hmi::Translated(hmi::DeviceColumnUiText(section));
}
