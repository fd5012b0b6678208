// The rows of the device table for a Qt view: every row of the project, of
// which the view sees those the filter keeps. The texts are made when the
// view asks for a cell, so a new set of rows costs only their copy.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "devices/devicetable.h"

class DeviceTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // New rows; false when they equal the rows before, which leaves the
    // view alone (its selection and scroll position stay).
    bool SetRows(std::vector<hmi::DeviceRow> rows);
    void SetFilter(const QString& text);

    int TotalRows() const { return static_cast<int>(rows_.size()); }
    // A row the view shows, 0..rowCount()-1.
    const hmi::DeviceRow& ShownRow(int row) const;
    std::vector<hmi::DeviceRow> ShownRows() const;
    // The shown row equal to `row` in device, screen and element; -1 if none.
    int FindShown(const hmi::DeviceRow& row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void Refilter();

    std::vector<hmi::DeviceRow> rows_;
    std::vector<int> shown_;  // indices into rows_
    hmi::DeviceFilter filter_;
};
