// SPDX-License-Identifier: MIT
// The chart's span, named once: the days about the chart's date, and the columns they stand in.
#pragma once

namespace ondrix {

// The chart shows this many days before and after its date.
inline constexpr int kDaysEachSide = 16;
inline constexpr int kChartDays = 2 * kDaysEachSide + 1;
// Across, in chart units: the days' columns 2 .. 34 with a column of margin each side; the
// chart's date stands at column 18.
inline constexpr int kChartColumns = kChartDays + 2;
inline constexpr int kChartDateColumn = kDaysEachSide + 2;

}  // namespace ondrix
