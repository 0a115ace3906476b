// SPDX-License-Identifier: MIT
#include "core/chartwalk.h"

#include <algorithm>

namespace ondrix {

// Finds where the chart's walk jumps to. IsMarked tests one day and one cycle, and NextMark steps
// from a date one day at a time in the step's direction, testing the cycles in the order given. It
// stops at the first day and cycle marked, and searches no further than the longest period.
bool IsMarked(std::int32_t dayNumber, const BiorhythmCycle &cycle, WalkMark mark)
{
    if (mark == WalkMark::CrucialDay)
        return IsCrucialDay(dayNumber, cycle);
    const double before = CycleSine(dayNumber - 1, cycle), here = CycleSine(dayNumber, cycle),
                 after = CycleSine(dayNumber + 1, cycle);
    // For two equal top days, only the second counts as the peak; troughs work the same way.
    return mark == WalkMark::Peak ? here >= before && here > after : here <= before && here < after;
}

std::optional<MarkFound> NextMark(DateSerial birthDate, DateSerial from, const std::vector<const BiorhythmCycle *> &cycles,
                                  WalkMark mark, int step)
{
    // With no cycles, longest stays 0 and the search finds nothing.
    int longest = 0;
    for (const BiorhythmCycle *cycle : cycles)
        longest = std::max<int>(longest, cycle->Period);
    for (int ahead = 1; ahead <= longest; ++ahead) {
        const auto day = AddToDate(from, DateUnit::Day, static_cast<std::int64_t>(ahead) * step);
        if (!day)
            return std::nullopt;
        const std::int32_t n = DayNumber(birthDate, *day);
        for (const BiorhythmCycle *cycle : cycles)
            if (IsMarked(n, *cycle, mark))
                return MarkFound{*day, cycle};
    }
    return std::nullopt;
}

}  // namespace ondrix
