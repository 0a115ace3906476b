// SPDX-License-Identifier: MIT
#include "ui/calendar/calendaraccessible.h"

#include "ui/calendar/calendarcellaccessible.h"
#include "ui/calendar/calendargrid.h"

namespace ondrix {

// Cells are not made here. Cell() makes them on demand and keeps their ids in cells_ under (row,
// column).
CalendarAccessible::CalendarAccessible(CalendarGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// Unregisters every cell still held. Day cells dropped at a model reset were already unregistered
// and erased in modelChange.
CalendarAccessible::~CalendarAccessible()
{
    for (const auto &[position, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *CalendarAccessible::Factory(const QString &, QObject *object)
{
    if (auto *grid = qobject_cast<CalendarGrid *>(object))
        return new CalendarAccessible(grid);
    return nullptr;
}

CalendarGrid *CalendarAccessible::Grid() const { return static_cast<CalendarGrid *>(widget()); }

QString CalendarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return Grid()->TableName();
    if (t == QAccessible::Description)
        return Grid()->ShowsYear() ? CalendarGrid::tr("The year; the table holds the cursor's month")
                                   : QString();
    return QAccessibleWidget::text(t);
}

int CalendarAccessible::rowCount() const { return Grid()->Month().Weeks(); }

// Seven header cells come first, then seven per week: a five-week month has 7 + 35 = 42 children.
int CalendarAccessible::childCount() const { return 7 + rowCount() * 7; }

QAccessibleInterface *CalendarAccessible::Cell(int row, int column) const
{
    // Rows run from -1 (the headers) to rowCount() - 1, and columns from 0 to 6. Anything outside
    // those ranges gives null, including a negative child index.
    if (column < 0 || column > 6 || row < -1 || row >= rowCount())
        return nullptr;
    const auto found = cells_.find({row, column});
    if (found != cells_.end())
        return QAccessible::accessibleInterface(found->second);
    auto *cell = new CalendarCellAccessible(Grid(), row, column);
    // The new cell is registered so that Qt holds it by id. The stored id makes every later call
    // return this same interface until it is deleted.
    cells_[{row, column}] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

QAccessibleInterface *CalendarAccessible::child(int index) const
{
    // For example, index 3 is the header of column 3, and index 17 is row (17 - 7) / 7 = 1, column
    // 10 % 7 = 3.
    return index < 7 ? Cell(-1, index) : Cell((index - 7) / 7, (index - 7) % 7);
}

int CalendarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
    if (!cell)
        return -1;
    // The inverse of child(): row 1, column 3 gives 7 + 7 + 3 = 17, and a header returns just its
    // column.
    return cell->rowIndex() < 0 ? cell->columnIndex() : 7 + cell->rowIndex() * 7 + cell->columnIndex();
}

QAccessibleInterface *CalendarAccessible::cellAt(int row, int column) const { return Cell(row, column); }

QList<QAccessibleInterface *> CalendarAccessible::selectedCells() const
{
    // The one selected cell is the cursor's day. Its position in the month's cells is split into
    // row and column: position 16 is row 2, column 2.
    const int cell = Grid()->Month().CellOf(DayOf(Grid()->Cursor()));
    return {Cell(cell / 7, cell % 7)};
}

QAccessibleInterface *CalendarAccessible::focusChild() const
{
    // Focus is reported on the cursor's cell only while the grid itself has keyboard focus.
    return Grid()->hasFocus() ? selectedCells().constFirst() : nullptr;
}

QAccessibleInterface *CalendarAccessible::childAt(int x, int y) const
{
    // Assistive tools pass screen coordinates, but cell rectangles are in grid coordinates. Only
    // day cells are hit-tested here; headers are not.
    const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < rowCount() * 7; ++i)
        if (Grid()->CellRect(i).contains(local))
            return Cell(i / 7, i % 7);
    return nullptr;
}

void CalendarAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Another month's days are new cells: a screen reader keeps the name it read of a cell it has
    // met, so the cell where last month's day stood would be heard with that day. The weekdays'
    // headers stay.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::ModelReset)
        return;
    // erase returns the next position, so the loop steps on by hand only when it keeps a header
    // (row -1).
    for (auto cell = cells_.begin(); cell != cells_.end();) {
        if (cell->first.first < 0) {
            ++cell;
            continue;
        }
        QAccessible::deleteAccessibleInterface(cell->second);
        cell = cells_.erase(cell);
    }
}

QString CalendarAccessible::columnDescription(int column) const { return Grid()->ColumnName(column); }

// Rows are counted from 1 for reading: row 0 is "Week 1".
QString CalendarAccessible::rowDescription(int row) const { return CalendarGrid::tr("Week %1").arg(row + 1); }

void *CalendarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

}  // namespace ondrix
