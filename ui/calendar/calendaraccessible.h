// SPDX-License-Identifier: MIT
// The calendar's days as a table to assistive tools: seven columns headed by the weekdays' names,
// a row a week, each cell named with its day's reading; the cursor's cell is the focused one.
#pragma once

#include <QAccessibleWidget>
#include <map>

namespace ondrix {

class CalendarGrid;

class CalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarAccessible(CalendarGrid *grid);
    ~CalendarAccessible() override;

    // For the accessibility factory: a table for a CalendarGrid, nothing for other objects.
    static QAccessibleInterface *Factory(const QString &className, QObject *object);

    CalendarGrid *Grid() const;

    // QAccessibleInterface
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The column's header cell, row -1; made once and kept.
    QAccessibleInterface *Cell(int row, int column) const;

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

}  // namespace ondrix
