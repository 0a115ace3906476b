// SPDX-License-Identifier: MIT
// How well two people's rhythms fit: 100 % when a cycle runs in step, 0 % half a period apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/dates.h"

namespace ondrix {

struct Compatibility {
    double physical = 0, emotional = 0, intellectual = 0;  // per cent, unrounded
    double mean = 0;                                         // of the three unrounded values
};

// 200 / P x |(d mod P) - P / 2| for d whole days between the birth dates, d >= 0.
double CycleCompatibility(std::int64_t days, int period);

Compatibility CompatibilityOf(DateSerial birthA, DateSerial birthB);

// To the nearest whole per cent, halves up.
int RoundedPercent(double percent);

// "Physical: 83 %", "Emotional: 86 %", "Intellectual: 88 %", "Mean: 85 %".
std::array<std::string, 4> CompatibilityLines(const Compatibility &compatibility);

}  // namespace ondrix
