// SPDX-License-Identifier: MIT
#include "core/calendarmonth.h"

namespace ondrix {

// Lays out months and years as calendar grids of biorhythm readings. IsoWeekdayOf turns
// WeekdayOf's Saturday-first count into ISO numbering: Saturday, 0, gives (0 + 5) % 7 + 1 = 6.
// CalendarMonthOf uses it to place the 1st of the month under its column. It then fills whole
// weeks, each cell read by CalendarDayOf with the legend's own functions. CalendarYearOf repeats
// this for twelve months.
int IsoWeekdayOf(DateSerial date)
{
    // WeekdayOf counts from Saturday (0).
    return (WeekdayOf(date) + 5) % 7 + 1;
}

CalendarDay CalendarDayOf(DateSerial birthDate, DateSerial date, bool inMonth)
{
    const std::int32_t n = DayNumber(birthDate, date);
    CalendarDay day;
    day.date = date;
    day.day = DayOf(date);
    day.inMonth = inMonth;
    // All three cycles are read at the same day number, so a cell shows what the legend shows for
    // that date.
    for (std::size_t c = 0; c < kCycles.size(); ++c) {
        day.cycles[c] = PercentValue(n, kCycles[c]);
        day.directions[c] = DirectionOf(n, kCycles[c]);
        day.crucial[c] = IsCrucialDay(n, kCycles[c]);
    }
    day.average = AverageValue(n);
    return day;
}

std::optional<CalendarMonth> CalendarMonthOf(DateSerial birthDate, int year, int month, int firstWeekday)
{
    if (firstWeekday < 1 || firstWeekday > 7)
        return std::nullopt;
    const auto first = SerialFromParts(year, month, 1);
    if (!first)
        return std::nullopt;
    CalendarMonth grid;
    grid.year = year;
    grid.month = month;
    grid.firstWeekday = firstWeekday;
    const std::chrono::year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                                std::chrono::last};
    grid.days = static_cast<int>(static_cast<unsigned>(last.day()));
    // Columns before the 1st: if the 1st is a Wednesday (3) and the first column is Monday (1), (3
    // - 1 + 7) % 7 = 2.
    const int lead = (IsoWeekdayOf(*first) - firstWeekday + 7) % 7;
    grid.leading = lead;
    // Rounded up to whole weeks: 2 leading cells and 31 days give (33 + 6) / 7 * 7 = 35 cells.
    const int cells = (lead + grid.days + 6) / 7 * 7;
    grid.cells.reserve(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        const int offset = i - lead;
        const auto date = AddToDate(*first, DateUnit::Day, offset);
        // An offset that runs past the calendar's first or last date leaves the cell empty.
        if (!date)
            grid.cells.emplace_back(std::nullopt);
        else
            grid.cells.emplace_back(CalendarDayOf(birthDate, *date, offset >= 0 && offset < grid.days));
    }
    return grid;
}

std::optional<std::array<CalendarMonth, 12>> CalendarYearOf(DateSerial birthDate, int year, int firstWeekday)
{
    std::array<CalendarMonth, 12> months;
    for (int m = 1; m <= 12; ++m) {
        auto grid = CalendarMonthOf(birthDate, year, m, firstWeekday);
        // One failing month voids the whole year.
        if (!grid)
            return std::nullopt;
        months[static_cast<std::size_t>(m - 1)] = std::move(*grid);
    }
    return months;
}

std::string CrucialLetters(const CalendarDay &day)
{
    std::string letters;
    for (std::size_t c : kCalendarCycleOrder)
        if (day.crucial[c])
            letters += kCycles[c].Name.front();
    return letters;
}

}  // namespace ondrix
