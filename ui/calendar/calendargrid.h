// SPDX-License-Identifier: MIT
// The Calendar window's days: a month, or the year's twelve, drawn by the calendar's drawing,
// with a day cursor moved by the keys and the mouse.
#pragma once

#include <QFont>
#include <QLocale>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "core/appstate.h"
#include "core/calendarmonth.h"
#include "ui/chart/drawcalendar.h"

namespace ondrix {

class PainterPlotSurface;

class CalendarGrid : public QWidget {
    Q_OBJECT
public:
    CalendarGrid(const AppState &state, QWidget *parent);
    ~CalendarGrid() override;

    // The state changed (person, colours, chart's date): the days again. A new chart date takes
    // the cursor, and the view, to it.
    void Refresh();
    void ShowYear(bool year);
    bool ShowsYear() const { return year_; }
    // Moves the cursor to the date (within the calendar), showing its month or year.
    // False, and nothing changed, for the day the cursor is on or a day beyond the calendar.
    bool MoveCursor(DateSerial date);
    DateSerial Cursor() const { return cursor_; }

    // The month the table of days gives: the shown one, or in the year the cursor's.
    const CalendarMonth &Month() const { return *month_; }
    int FirstWeekday() const { return firstWeekday_; }
    const AppState &State() const { return state_; }
    // The cell of the month's grid, in the widget's coordinates.
    QRect CellRect(int cell) const;
    // A day's reading, or a weekday's name for a column.
    QString CellName(int cell) const;
    QString ColumnName(int column) const;
    QString TableName() const;

    // The picture as drawn, for tests and the window's screenshots.
    QImage Picture();

signals:
    // Return or a double click on a day of the month: the chart should show it.
    void dayChosen(DateSerial date);
    void cursorMoved(DateSerial date);
    void viewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void Rebuild();
    void Draw();
    std::optional<DateSerial> DateAt(QPointF position, int *month = nullptr) const;
    void TellCursor();

    const AppState &state_;
    QLocale locale_;
    int firstWeekday_ = 1;
    QFont font_;
    bool year_ = false;
    DateSerial cursor_ = 0;
    DateSerial chartDate_ = 0;
    std::optional<CalendarMonth> month_;
    std::optional<std::array<CalendarMonth, 12>> months_;
    std::unique_ptr<PainterPlotSurface> surface_;
    bool drawn_ = false;
};

}  // namespace ondrix
