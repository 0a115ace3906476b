// SPDX-License-Identifier: MIT
#include "ui/calendar/calendarcellaccessible.h"

#include "ui/calendar/calendaraccessible.h"
#include "ui/calendar/calendargrid.h"

namespace ondrix {

// Holds the grid through a QPointer together with its own position; row -1 marks a weekday header.
CalendarCellAccessible::CalendarCellAccessible(CalendarGrid *grid, int row, int column)
    : grid_(grid), row_(row), column_(column)
{
}

// A cell goes stale once the grid is destroyed or its row lies past the month's weeks, as after
// moving to a shorter month. Headers, with row -1, stay valid for as long as the grid lives.
bool CalendarCellAccessible::isValid() const { return grid_ && row_ < grid_->Month().Weeks(); }

CalendarAccessible *CalendarCellAccessible::Table() const
{
    // The parent is whatever interface Qt holds for the grid. The cast takes it to be the
    // CalendarAccessible that the factory makes.
    return grid_ ? static_cast<CalendarAccessible *>(QAccessible::queryAccessibleInterface(grid_.data())) : nullptr;
}

QWindow *CalendarCellAccessible::window() const { return Table() ? Table()->window() : nullptr; }

QAccessibleInterface *CalendarCellAccessible::parent() const { return Table(); }

QString CalendarCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || t != QAccessible::Name)
        return {};
    // A header reads its weekday's long name. A day cell reads the grid's name for that cell,
    // which is empty where no day stands.
    return row_ < 0 ? grid_->ColumnName(column_) : grid_->CellName(Index());
}

QRect CalendarCellAccessible::rect() const
{
    if (!isValid())
        return {};
    if (row_ >= 0) {
        const QRect cell = grid_->CellRect(Index());
        // Grid coordinates are turned into screen coordinates, which assistive tools expect.
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    // The header stands over its column's first cell.
    const QRect first = grid_->CellRect(column_);
    // A header is given a strip a quarter of the first cell's height, ending just above it. For a
    // cell 60 high, the strip is 15 high and covers the 15 rows above the cell's top.
    return QRect(grid_->mapToGlobal(QPoint(first.left(), first.top() - first.height() / 4)),
                 QSize(first.width(), first.height() / 4));
}

QAccessible::Role CalendarCellAccessible::role() const
{
    return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
}

bool CalendarCellAccessible::isSelected() const
{
    // Header cells are never selected.
    return isValid() && row_ >= 0 && grid_->Month().CellOf(DayOf(grid_->Cursor())) == Index();
}

QAccessible::State CalendarCellAccessible::state() const
{
    QAccessible::State state;
    if (row_ < 0 || !isValid())
        return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Focus follows the same rule as the table's focusChild: it is the selected cell, and only
    // while the grid has focus.
    state.focused = state.selected && grid_->hasFocus();
    const auto &day = grid_->Month().cells[static_cast<std::size_t>(Index())];
    // Days outside the shown month, and positions with no day, are marked disabled but stay
    // selectable.
    state.disabled = !day || !day->inMonth;
    return state;
}

QList<QAccessibleInterface *> CalendarCellAccessible::columnHeaderCells() const
{
    if (row_ < 0 || !Table())
        return {};
    return {Table()->Cell(-1, column_)};
}

void *CalendarCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

}  // namespace ondrix
