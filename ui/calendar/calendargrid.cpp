// SPDX-License-Identifier: MIT
#include "ui/calendar/calendargrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "ui/calendar/calendarwords.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/widgets/fonts.h"

namespace ondrix {

// The cursor and the last seen chart date both start at the state's current date, and the month is
// built before the first paint.
CalendarGrid::CalendarGrid(const AppState &state, QWidget *parent)
    : QWidget(parent), state_(state), firstWeekday_(static_cast<int>(locale_.firstDayOfWeek())), font_(MakeFont(kChartFont))
{
    setObjectName(QStringLiteral("calendarGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(420, 300);
    // paintEvent covers the whole widget with an image of its own size, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    chartDate_ = state_.CurrentDate;
    cursor_ = state_.CurrentDate;
    Rebuild();
}

CalendarGrid::~CalendarGrid() = default;

void CalendarGrid::Rebuild()
{
    // The single month is always built, because accessibility and the End key read it. The twelve
    // months are built only for the year view.
    month_ = CalendarMonthOf(state_.BirthDate, YearOf(cursor_), MonthOf(cursor_), firstWeekday_);
    if (year_)
        months_ = CalendarYearOf(state_.BirthDate, YearOf(cursor_), firstWeekday_);
    // Cleared so that the next Picture() draws again with the new data.
    drawn_ = false;
    update();
    // Another month in the table: its name and cells are read anew.
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

void CalendarGrid::Refresh()
{
    // The cursor jumps to the state's date only when that date has changed since last seen. A
    // refresh for any other reason leaves the cursor where the user put it.
    if (state_.CurrentDate != chartDate_) {
        chartDate_ = state_.CurrentDate;
        cursor_ = chartDate_;
    }
    Rebuild();
    emit viewChanged();
}

void CalendarGrid::ShowYear(bool year)
{
    if (year == year_)
        return;
    year_ = year;
    Rebuild();
    emit viewChanged();
}

bool CalendarGrid::MoveCursor(DateSerial date)
{
    if (date == cursor_ || !IsSupportedDate(date))
        return false;
    // In the year view, any date of the same year stays in view; the month view also needs the
    // same month. For example, in the year view, moving from 3 March to 9 July of that year gives
    // sameView true and sameMonth false: Rebuild runs but viewChanged is not emitted.
    const bool sameView = YearOf(date) == YearOf(cursor_) && (year_ || MonthOf(date) == MonthOf(cursor_));
    const bool sameMonth = YearOf(date) == YearOf(cursor_) && MonthOf(date) == MonthOf(cursor_);
    cursor_ = date;
    if (!sameMonth)
        Rebuild();
    // A redraw is needed even within the same month, since the cursor is drawn.
    drawn_ = false;
    update();
    if (!sameView)
        emit viewChanged();
    emit cursorMoved(cursor_);
    TellCursor();
    return true;
}

void CalendarGrid::TellCursor()
{
    if (!hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child index is offset by the seven header cells, matching CalendarAccessible::child.
    focus.setChild(7 + month_->CellOf(DayOf(cursor_)));
    QAccessible::updateAccessibility(&focus);
}

void CalendarGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Qt tells the table itself after this event; the cursor's day is told after that, so that it
    // is what a screen reader ends on.
    QMetaObject::invokeMethod(this, &CalendarGrid::TellCursor, Qt::QueuedConnection);
}

QRect CalendarGrid::CellRect(int cell) const
{
    // In the year view, the cells are those of the cursor's month among the twelve, so the table's
    // cells map onto that month's panel.
    const PlotBox box = year_ ? YearCellBox(width(), height(), false, MonthOf(cursor_) - 1, cell)
                              : MonthCellBox(width(), height(), *month_, false, cell);
    // toAlignedRect gives the smallest whole-pixel rectangle covering the box.
    return QRectF(box.left, box.top, box.width, box.height).toAlignedRect();
}

QString CalendarGrid::CellName(int cell) const
{
    // Out-of-range positions and empty positions both read as an empty name.
    if (cell < 0 || cell >= static_cast<int>(month_->cells.size()))
        return {};
    const auto &day = month_->cells[static_cast<std::size_t>(cell)];
    return day ? CalendarWords::Reading(state_, day->date, locale_) : QString();
}

QString CalendarGrid::ColumnName(int column) const
{
    return locale_.dayName(WeekdayOfColumn(firstWeekday_, column), QLocale::LongFormat);
}

QString CalendarGrid::TableName() const { return CalendarWords::Title(locale_, month_->year, month_->month); }

std::optional<DateSerial> CalendarGrid::DateAt(QPointF position, int *monthIndex) const
{
    const PlotPoint p{static_cast<float>(position.x()), static_cast<float>(position.y())};
    // In the month view, any cell holding a day can be hit, including days of the neighbouring
    // months. In the year view, only a month's own days count, and the hit month (0 to 11) goes to
    // monthIndex when it is given.
    if (!year_) {
        for (std::size_t i = 0; i < month_->cells.size(); ++i)
            if (month_->cells[i] && MonthCellBox(width(), height(), *month_, false, static_cast<int>(i)).Contains(p))
                return month_->cells[i]->date;
        return std::nullopt;
    }
    for (int m = 0; m < 12; ++m) {
        const CalendarMonth &month = (*months_)[static_cast<std::size_t>(m)];
        for (std::size_t i = 0; i < month.cells.size(); ++i)
            if (month.cells[i] && month.cells[i]->inMonth && YearCellBox(width(), height(), false, m, static_cast<int>(i)).Contains(p)) {
                if (monthIndex)
                    *monthIndex = m;
                return month.cells[i]->date;
            }
    }
    return std::nullopt;
}

void CalendarGrid::Draw()
{
    const qreal ratio = devicePixelRatioF();
    // The surface is kept between draws and remade only when its size no longer matches the
    // widget.
    if (!surface_ || surface_->ScaleWidth() != width() || surface_->ScaleHeight() != height())
        surface_ = std::make_unique<PainterPlotSurface>(size(), ratio, font_);
    // A month of 0 asks for the year's look.
    CalendarLook look = CalendarWords::Look(state_, locale_, YearOf(cursor_), year_ ? 0 : MonthOf(cursor_), false);
    look.cursor = cursor_;
    if (year_)
        DrawCalendarYear(*surface_, *months_, look);
    else
        DrawCalendarMonth(*surface_, *month_, look);
    drawn_ = true;
}

QImage CalendarGrid::Picture()
{
    // Draws only when something has changed since the last draw or there is no surface yet.
    if (!drawn_ || !surface_)
        Draw();
    return surface_->Image();
}

void CalendarGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Picture());
}

void CalendarGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Dropping the surface makes the next paint build one at the new size.
    surface_.reset();
    drawn_ = false;
}

void CalendarGrid::keyPressEvent(QKeyEvent *event)
{
    // A key that cannot move the cursor (at the calendar's first or last day, or Home on the
    // first) tells the day again, so that it is not met with silence.
    const auto moveTo = [this](std::optional<DateSerial> date) {
        // A missing date or a refused move both lead back to telling the current day.
        if (!date || !MoveCursor(*date))
            TellCursor();
    };
    // Up steps back 7 days, to the same weekday one week earlier.
    const auto step = [&](DateUnit unit, int count) { moveTo(AddToDate(cursor_, unit, count)); };
    switch (event->key()) {
    case Qt::Key_Left: step(DateUnit::Day, -1); break;
    case Qt::Key_Right: step(DateUnit::Day, 1); break;
    case Qt::Key_Up: step(DateUnit::Day, -7); break;
    case Qt::Key_Down: step(DateUnit::Day, 7); break;
    // In the year view, Page Up and Page Down move by a whole year instead of a month.
    case Qt::Key_PageUp: step(year_ ? DateUnit::Year : DateUnit::Month, -1); break;
    case Qt::Key_PageDown: step(year_ ? DateUnit::Year : DateUnit::Month, 1); break;
    case Qt::Key_Home:
        moveTo(SerialFromParts(YearOf(cursor_), year_ ? 1 : MonthOf(cursor_), 1));
        break;
    case Qt::Key_End:
        // In the month view, End goes to the month's last day, taken from the built month's day
        // count.
        moveTo(year_ ? SerialFromParts(YearOf(cursor_), 12, 31) : SerialFromParts(YearOf(cursor_), MonthOf(cursor_), month_->days));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (year_)
            ShowYear(false);  // the cursor's month opens
        else
            emit dayChosen(cursor_);
        break;
    // Unhandled keys go to the base class and return without being accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void CalendarGrid::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const auto date = DateAt(event->position());
    if (!date)
        return;
    MoveCursor(*date);
    // A click on a day in the year view moves the cursor there and then opens that month.
    if (year_)
        ShowYear(false);
}

void CalendarGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const auto date = DateAt(event->position());
    // The double-click's first press has already moved the cursor to the clicked date. So a day is
    // chosen only in the month view, and only when that date is the cursor's.
    if (!year_ && date && *date == cursor_)
        emit dayChosen(cursor_);
}

}  // namespace ondrix
