// SPDX-License-Identifier: MIT
// One cell of the calendar's table to assistive tools: a day (row 0 and down) or a weekday's
// column header (row -1).
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace ondrix {

class CalendarAccessible;
class CalendarGrid;

// A cell interface tied to no QObject. It reaches its data through the grid, and its parent
// through the grid's registered interface. Once the grid is destroyed, or the month has too few
// weeks, it reports itself invalid instead of reading stale cells.
class CalendarCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CalendarCellAccessible(CalendarGrid *grid, int row, int column);

    // QAccessibleInterface
    bool isValid() const override;
    // It has no object of its own; the table keeps its registration id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table a cell belongs to is its parent, the grid's table interface.
    QAccessibleInterface *table() const override { return parent(); }

private:
    CalendarAccessible *Table() const;
    // Row 2, column 3 gives 17. For a header this is negative, and every use checks row_ first.
    int Index() const { return row_ * 7 + column_; }  // in the month's cells

    // The pointer turns null when the grid is deleted, and isValid checks for that.
    QPointer<CalendarGrid> grid_;
    int row_;
    int column_;
};

}  // namespace ondrix
