// SPDX-License-Identifier: MIT
// The calendar's grid against weekdays worked out apart, and its marks against the legend.
#include <gtest/gtest.h>

#include "core/calendarmonth.h"

using namespace ondrix;

namespace {

DateSerial Day(int year, int month, int day) { return *SerialFromParts(year, month, day); }

// The legend's number: its text without prefix and "%", 0 for " Crucial Day".
long LegendNumber(const std::string &text)
{
    const std::string value = text.substr(text.find(':') + 2);
    return value.find("Crucial Day") != std::string::npos ? 0 : std::stol(value);
}

struct Layout {
    int year, month, firstWeekday;
    int leading, days, weeks;
};

// The weekday of each month's 1st from Python's proleptic Gregorian calendar.
const Layout kLayouts[] = {
    {2024, 3, 1, 4, 31, 5},  // a Friday under a Monday start, as in Germany
    {2024, 3, 7, 5, 31, 6},  // and under a Sunday start, as in the US: six weeks
    {2024, 3, 6, 6, 31, 6},  // Saturday first
    {2024, 2, 1, 3, 29, 5},  // leap February
    {2024, 2, 7, 4, 29, 5},
    {2000, 2, 1, 1, 29, 5},  // leap by the 400-year rule
    {1900, 2, 1, 3, 28, 5},  // no leap by the 100-year rule
    {1900, 2, 4, 0, 28, 4},  // a February that fills four whole weeks
    {2021, 2, 1, 0, 28, 4},
    {2021, 2, 7, 1, 28, 5},
    {2023, 2, 3, 0, 28, 4},
    {2026, 4, 1, 2, 30, 5},
    {2026, 4, 4, 6, 30, 6},
    {2026, 12, 3, 6, 31, 6},
    {100, 1, 1, 4, 31, 5},  // the calendar's first month
    {100, 1, 7, 5, 31, 6},
    {9999, 12, 1, 2, 31, 5},  // and its last
    {9999, 12, 4, 6, 31, 6},
};

class CalendarLayout : public testing::TestWithParam<Layout> {};

}  // namespace

TEST_P(CalendarLayout, FirstWeekdayLengthAndWeeks)
{
    const Layout &l = GetParam();
    const auto grid = CalendarMonthOf(Day(2000, 1, 1), l.year, l.month, l.firstWeekday);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->days, l.days);
    EXPECT_EQ(grid->leading, l.leading);
    EXPECT_EQ(grid->Weeks(), l.weeks);
    ASSERT_EQ(grid->cells.size(), static_cast<std::size_t>(7 * l.weeks));
    // The 1st stands in its column, the days run on, and the last cell of the month is the last day.
    const auto &first = grid->cells[static_cast<std::size_t>(l.leading)];
    ASSERT_TRUE(first);
    EXPECT_EQ(first->date, Day(l.year, l.month, 1));
    EXPECT_TRUE(first->inMonth);
    EXPECT_EQ(grid->CellOf(l.days), l.leading + l.days - 1);
    const auto &last = grid->cells[static_cast<std::size_t>(grid->CellOf(l.days))];
    ASSERT_TRUE(last);
    EXPECT_EQ(last->day, l.days);
    for (std::size_t i = 0; i < grid->cells.size(); ++i) {
        const bool inMonth = static_cast<int>(i) >= l.leading && static_cast<int>(i) < l.leading + l.days;
        const auto &cell = grid->cells[i];
        if (!cell) {
            // Only beyond the calendar's ends, outside the month.
            EXPECT_FALSE(inMonth) << i;
            EXPECT_TRUE((l.year == 100 && l.month == 1) || (l.year == 9999 && l.month == 12)) << i;
            continue;
        }
        EXPECT_EQ(cell->inMonth, inMonth) << i;
        EXPECT_EQ(cell->date, first->date + (static_cast<int>(i) - l.leading)) << i;
        EXPECT_EQ(IsoWeekdayOf(cell->date), WeekdayOfColumn(l.firstWeekday, static_cast<int>(i % 7))) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Months, CalendarLayout, testing::ValuesIn(kLayouts));

TEST(Calendar, WeekdaysOfKnownDays)
{
    const struct {
        DateSerial date;
        int weekday;
    } days[] = {
        {Day(2024, 3, 1), 5}, {Day(1899, 12, 30), 6}, {Day(1899, 12, 31), 7}, {Day(1900, 1, 1), 1},
        {Day(100, 1, 1), 5},  {Day(9999, 12, 31), 5}, {Day(1979, 10, 24), 3},
    };
    for (const auto &d : days)
        EXPECT_EQ(IsoWeekdayOf(d.date), d.weekday) << IsoDate(d.date);
}

TEST(Calendar, ColumnsStartOnTheFirstWeekday)
{
    for (int first = 1; first <= 7; ++first) {
        EXPECT_EQ(WeekdayOfColumn(first, 0), first);
        EXPECT_EQ(WeekdayOfColumn(first, 6), first == 1 ? 7 : first - 1);
    }
}

TEST(Calendar, TheCalendarsEndsHoldNothingBeyondThem)
{
    const auto january = CalendarMonthOf(Day(2000, 1, 1), 100, 1, 1);
    ASSERT_TRUE(january);
    for (int i = 0; i < january->leading; ++i)
        EXPECT_FALSE(january->cells[static_cast<std::size_t>(i)]) << i;
    const auto december = CalendarMonthOf(Day(2000, 1, 1), 9999, 12, 1);
    ASSERT_TRUE(december);
    for (std::size_t i = static_cast<std::size_t>(december->CellOf(31)) + 1; i < december->cells.size(); ++i)
        EXPECT_FALSE(december->cells[i]) << i;
}

TEST(Calendar, MonthsOutsideTheCalendarOrBadWeekdaysGiveNothing)
{
    const struct {
        int year, month, firstWeekday;
    } refused[] = {{99, 12, 1}, {10000, 1, 1}, {2024, 0, 1}, {2024, 13, 1}, {2024, 3, 0}, {2024, 3, 8}};
    for (const auto &r : refused)
        EXPECT_FALSE(CalendarMonthOf(Day(2000, 1, 1), r.year, r.month, r.firstWeekday))
            << r.year << "-" << r.month << " from " << r.firstWeekday;
    EXPECT_FALSE(CalendarYearOf(Day(2000, 1, 1), 99, 1));
    EXPECT_FALSE(CalendarYearOf(Day(2000, 1, 1), 2024, 9));
}

TEST(Calendar, AYearIsItsTwelveMonths)
{
    const auto year = CalendarYearOf(Day(1979, 10, 24), 2024, 7);
    ASSERT_TRUE(year);
    int days = 0;
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ((*year)[static_cast<std::size_t>(m)].month, m + 1);
        days += (*year)[static_cast<std::size_t>(m)].days;
    }
    EXPECT_EQ(days, 366);
}

// Every day of two years, one before the birth date: the values, the average and the marks
// the legend gives that day.
TEST(Calendar, ReadingsAndMarksAreTheLegends)
{
    const DateSerial birth = Day(1979, 10, 24);
    for (int year : {1978, 2024}) {
        const auto months = CalendarYearOf(birth, year, 1);
        ASSERT_TRUE(months);
        int crucialDays = 0;
        for (const CalendarMonth &month : *months)
            for (const auto &cell : month.cells) {
                if (!cell || !cell->inMonth)
                    continue;
                const LegendTexts legend = LegendTextsOf(DayNumber(birth, cell->date));
                for (std::size_t c = 0; c < 3; ++c) {
                    EXPECT_EQ(cell->cycles[c], LegendNumber(legend[c])) << IsoDate(cell->date) << " " << c;
                    EXPECT_EQ(cell->crucial[c], legend[c].find("Crucial Day") != std::string::npos)
                        << IsoDate(cell->date) << " " << c;
                }
                EXPECT_EQ(cell->average, LegendNumber(legend[3])) << IsoDate(cell->date);
                crucialDays += cell->AnyCrucial() ? 1 : 0;
            }
        // At whole periods, and the emotional cycle at half periods too: 366/23, 2 × 366/28 and
        // 366/33 marks, a few falling on one day.
        EXPECT_GT(crucialDays, 30) << year;
        EXPECT_LT(crucialDays, 60) << year;
    }
}

// Worked out by whole days alone: after birth the physical cycle is crucial where the day number
// is a multiple of 23, the intellectual of 33, the emotional of 14 (its half period).
TEST(Calendar, MarksFallOnWholeAndHalfPeriods)
{
    const DateSerial birth = Day(1979, 10, 24);
    const auto months = CalendarYearOf(birth, 2024, 1);
    ASSERT_TRUE(months);
    for (const CalendarMonth &month : *months)
        for (const auto &cell : month.cells) {
            if (!cell || !cell->inMonth)
                continue;
            const std::int32_t n = DayNumber(birth, cell->date);
            std::string letters;
            if (n % 23 == 0)
                letters += 'P';
            if (n % 14 == 0)
                letters += 'E';
            if (n % 33 == 0)
                letters += 'I';
            EXPECT_EQ(CrucialLetters(*cell), letters) << IsoDate(cell->date);
        }
}

TEST(Calendar, DirectionsAreTheCurves)
{
    // Day number 6 is the physical peak (falls after it), 17 its trough (rises after it).
    const DateSerial birth = Day(2000, 1, 1);
    const CalendarDay peak = CalendarDayOf(birth, Day(2000, 1, 7), true);
    const CalendarDay trough = CalendarDayOf(birth, Day(2000, 1, 18), true);
    EXPECT_EQ(peak.cycles[1], 100);  // sin(2π·6/23) = 0.998
    EXPECT_EQ(peak.directions[1], Direction::Falling);
    EXPECT_EQ(trough.directions[1], Direction::Rising);
    EXPECT_EQ(peak.day, 7);
}
