// SPDX-License-Identifier: MIT
// The days from the chart's date as a table model: what the Days window's table shows.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "core/daystable.h"

namespace ondrix {

class DaysModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DaysModel(QObject *parent = nullptr);

    void SetRows(std::vector<DayRow> rows, bool moreCycles);
    const std::vector<DayRow> &Rows() const { return rows_; }
    bool MoreCycles() const { return moreCycles_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // A column's head, by its place among all nine.
    static QString ColumnName(int column);
    QString CrucialText(const std::string &crucial) const;

    std::vector<DayRow> rows_;
    bool moreCycles_ = false;
};

}  // namespace ondrix
