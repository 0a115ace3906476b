// SPDX-License-Identifier: MIT
// Where the chart's walk jumps to: the next crucial day, peak or trough of the cycles it reads.
#pragma once

#include <optional>
#include <vector>

#include "core/biorhythm.h"
#include "core/dates.h"

namespace ondrix {

enum class WalkMark { CrucialDay, Peak, Trough };

struct MarkFound {
    DateSerial day = 0;
    const BiorhythmCycle *cycle = nullptr;  // the first of the cycles, in the order given, marked there
};

// A day on which the curve is at its top (no lower than the day before, higher than the day
// after) or at its bottom (the reverse), or crucial by the legend's rule.
bool IsMarked(std::int32_t dayNumber, const BiorhythmCycle &cycle, WalkMark mark);

// The first day after from (step +1) or before it (step -1) on which one of the cycles has the
// mark; nothing when the calendar ends first. Every cycle has each mark at least once a period.
std::optional<MarkFound> NextMark(DateSerial birthDate, DateSerial from, const std::vector<const BiorhythmCycle *> &cycles,
                                  WalkMark mark, int step);

}  // namespace ondrix
