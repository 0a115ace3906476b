// SPDX-License-Identifier: MIT
// A month or a year of days as a calendar, on any surface: the Calendar window, its print and
// its files, and the command line's files.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/calendarmonth.h"
#include "core/colors.h"
#include "ui/chart/plotsurface.h"

namespace ondrix {

// The words and marks around the days, in the user's language; the days come from the model.
struct CalendarLook {
    ColorSlots colors = kDefaultColors;
    std::string title;                          // "March 2024", or "2024" over a year
    std::array<std::string, 7> weekdayHeads;    // in the grid's column order
    std::array<std::string, 12> monthNames;     // a year's month titles
    std::string person;                         // "Ann, born Oct 24 1979"; empty: no line
    std::optional<DateSerial> today, chartDate, cursor;
    // The key beneath the days: the cycles' names in kCycles' order, and what a ring and the
    // bars mean. Empty: no key.
    std::array<std::string, 3> cycleNames;
    std::string keyNote;
};

struct PlotBox {
    float left = 0, top = 0, width = 0, height = 0;
    bool Contains(PlotPoint p) const { return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height; }
};

// Where the month's cells lie on a surface of this scale: cell i of CalendarMonth::cells.
PlotBox MonthCellBox(float scaleWidth, float scaleHeight, const CalendarMonth &month, bool key, int cell);
// Where a year's day lies: month 0..11, cell i of that month's cells.
PlotBox YearCellBox(float scaleWidth, float scaleHeight, bool key, int month, int cell);

// Both draw on the surface's scale as they find it (its size in pixels, unless set), whose
// units should be square; fonts are sized to the cells.
void DrawCalendarMonth(PlotSurface &surface, const CalendarMonth &month, const CalendarLook &look);
void DrawCalendarYear(PlotSurface &surface, const std::array<CalendarMonth, 12> &months, const CalendarLook &look);

// The year's tint of a day's average: the background at 0 %, blending toward a warm colour for
// high days and a cool one for low ones.
ColorRef AverageTint(long average, ColorRef background);

}  // namespace ondrix
