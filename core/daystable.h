// SPDX-License-Identifier: MIT
// The days from a date as rows of numbers: what the Days window shows and its files hold.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/dates.h"

namespace ondrix {

struct DayRow {
    DateSerial date = 0;
    // As the legend shows them: the three cycles in the legend's order (emotional, physical,
    // intellectual), rounded, 0 on a crucial day; and the floored average.
    std::array<long, 3> cycles{};
    long average = 0;
    std::array<long, 3> further{};  // intuitive, aesthetic, spiritual
    // The crucial cycles in the columns' order, "Physical, Intellectual"; empty on other days.
    std::string crucial;
};

// days rows from first on (fewer at the calendar's end); with crucialOnly, only the days on which
// a cycle is crucial. With moreCycles the further cycles count too: their crucial days are listed
// and kept, as their columns are shown.
std::vector<DayRow> DaysTable(DateSerial birthDate, DateSerial first, int days, bool crucialOnly,
                              bool moreCycles = false);

enum class DaysFormat { Csv, Tabs };

// A header row, then a row a day: ISO 8601 dates and numbers without the % sign. Csv follows
// RFC 4180 (commas, CRLF, fields quoted where needed); Tabs separates by tabs, for a spreadsheet's
// paste. The columns: Date, Physical, Emotional, Intellectual, Average, then with moreCycles
// Intuitive, Aesthetic, Spiritual, and Crucial last.
std::string DaysText(const std::vector<DayRow> &rows, bool moreCycles, DaysFormat format);

}  // namespace ondrix
