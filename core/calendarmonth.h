// SPDX-License-Identifier: MIT
// A month, or a year of months, laid out as a calendar's grid with each day's reading.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/biorhythm.h"
#include "core/dates.h"

namespace ondrix {

// One day of the grid, read as the legend reads it.
struct CalendarDay {
    DateSerial date = 0;
    int day = 0;           // 1..31
    bool inMonth = false;  // false for the neighbouring months' days that fill the first and last week
    // In kCycles' order (emotional, physical, intellectual): rounded, 0 on a crucial day.
    std::array<long, 3> cycles{};
    std::array<Direction, 3> directions{};
    std::array<bool, 3> crucial{};
    long average = 0;  // floored, as the legend's

    bool AnyCrucial() const { return crucial[0] || crucial[1] || crucial[2]; }
};

struct CalendarMonth {
    int year = 0;          // 100..9999
    int month = 0;         // 1..12
    int firstWeekday = 1;  // the first column: 1 Monday .. 7 Sunday
    int days = 0;          // 28..31
    int leading = 0;       // 0..6 cells before the 1st
    // Whole weeks, seven cells a row from the first column. A cell before the calendar's first day
    // or after its last holds nothing.
    std::vector<std::optional<CalendarDay>> cells;

    int Weeks() const { return static_cast<int>(cells.size() / 7); }
    // The cell of the month's day (1..days).
    int CellOf(int day) const { return leading + day - 1; }
};

// 1 Monday .. 7 Sunday, as ISO 8601 and the toolkit's locales number the weekdays.
int IsoWeekdayOf(DateSerial date);

// The weekday (1 Monday .. 7 Sunday) of the grid's column 0..6.
inline int WeekdayOfColumn(int firstWeekday, int column) { return (firstWeekday - 1 + column) % 7 + 1; }

CalendarDay CalendarDayOf(DateSerial birthDate, DateSerial date, bool inMonth);

// Nothing for a month outside January 100 .. December 9999 or a first weekday outside 1..7.
std::optional<CalendarMonth> CalendarMonthOf(DateSerial birthDate, int year, int month, int firstWeekday);

// January to December; nothing for a year outside 100..9999 or a first weekday outside 1..7.
std::optional<std::array<CalendarMonth, 12>> CalendarYearOf(DateSerial birthDate, int year, int firstWeekday);

// Indexes into kCycles in the Days table's column order (physical, emotional, intellectual): the
// order of the calendar's letters and bars.
inline constexpr std::array<std::size_t, 3> kCalendarCycleOrder{
    static_cast<std::size_t>(kTableCycles[0] - kCycles.data()), static_cast<std::size_t>(kTableCycles[1] - kCycles.data()),
    static_cast<std::size_t>(kTableCycles[2] - kCycles.data())};

// The crucial cycles' letters in that order: "PE"; empty on other days.
std::string CrucialLetters(const CalendarDay &day);

}  // namespace ondrix
