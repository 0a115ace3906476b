// SPDX-License-Identifier: MIT
// What the Days window shows: how many days, and which switches are on.
#pragma once

#include <algorithm>
#include <array>

#include "core/chartspan.h"

namespace ondrix {

// The spans the window offers, in the order it offers them: the chart's days, a quarter, a year.
inline constexpr std::array<int, 3> kDaysSpans{kChartDays, 90, 365};

inline constexpr bool IsDaysSpan(int days) { return std::find(kDaysSpans.begin(), kDaysSpans.end(), days) != kDaysSpans.end(); }

struct DaysOptions {
    int span = kChartDays;  // one of kDaysSpans
    bool crucialOnly = false;
    bool moreCycles = false;

    bool operator==(const DaysOptions &) const = default;
};

}  // namespace ondrix
