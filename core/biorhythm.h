// SPDX-License-Identifier: MIT
// The three biorhythm cycles and the numbers and texts computed from them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"

namespace ondrix {

struct BiorhythmCycle {
    std::string_view Name;
    std::int16_t Period;     // days
    std::int16_t Amplitude;  // chart units above and below the middle line
    int ColorSlot;           // 4..6
    int LegendRow;           // lblCycles index, 4..6
    std::string_view LegendPrefix;
};

// The order is also the drawing order and the legend order.
inline constexpr std::array<BiorhythmCycle, 3> kCycles{{
    {"Emotional", 28, 13, 4, 4, " Emotional : "},
    {"Physical", 23, 5, 5, 5, " Physical : "},
    {"Intellectual", 33, 8, 6, 6, " Intellectual : "},
}};

// Cycles some users follow beyond the three; only the Days table shows them. They have no colour
// slot, legend row or amplitude, for they are never drawn.
inline constexpr std::array<BiorhythmCycle, 3> kFurtherCycles{{
    {"Intuitive", 38, 0, 0, 0, " Intuitive : "},
    {"Aesthetic", 43, 0, 0, 0, " Aesthetic : "},
    {"Spiritual", 53, 0, 0, 0, " Spiritual : "},
}};

inline constexpr const BiorhythmCycle &kEmotional = kCycles[0];
inline constexpr const BiorhythmCycle &kPhysical = kCycles[1];
inline constexpr const BiorhythmCycle &kIntellectual = kCycles[2];

// The order of the Days table's columns: physical first, then the further cycles.
inline constexpr std::array<const BiorhythmCycle *, 6> kTableCycles{
    &kCycles[1], &kCycles[0], &kCycles[2], &kFurtherCycles[0], &kFurtherCycles[1], &kFurtherCycles[2]};

// Deliberately a few ulps below the double nearest pi: it is what makes the emotional
// half-cycle day a (tiny positive) crucial day.
inline constexpr double CyclePi = std::bit_cast<double>(std::uint64_t{0x400921FB54442D11});

// Whole days from the birth date to the date; negative before birth.
std::int32_t DayNumber(DateSerial birthDate, DateSerial date);

double CycleSine(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// Curve height in chart units: 15 is the middle line and y grows downward.
double ChartY(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// 100 x the sine, unrounded.
double CyclePercent(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// A percentage that rounds to zero: the legend shows " Crucial Day" for it.
bool IsCrucialPercent(double percent);

// Whether day dayNumber is a crucial day of the cycle: the day whose percentage rounds to 0 %.
// This is the one rule for every cycle and every place that marks crucial days (the legend, the
// Days table and its files, the calendars, the reminders), so that they never disagree. It marks
// the days on which a curve stands on the middle line: the first day of each period, and the
// half-period day of the even periods (28 and 38 days). A curve of an odd period crosses the
// middle line half way through between two days, more than 5 % away on both, and neither is crucial.
bool IsCrucialDay(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// The cycles crucial on day dayNumber in the Days table's column order (kTableCycles): the three
// drawn ones, and with further the further ones after them. Empty on other days.
std::vector<const BiorhythmCycle *> CrucialCycles(std::int32_t dayNumber, bool further);

// The whole percentage the legend shows: rounded, and 0 on a crucial day.
long PercentValue(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// The average the legend shows: the floored mean of the three cycles' unrounded percentages,
// where a curve that stands exactly on the middle line counts as 0, so that three of them average
// to 0 % and not to -1 %.
long AverageValue(std::int32_t dayNumber);

enum class Direction { Rising, Falling };

// Where the curve goes from the day to the next: at a peak it falls, at a trough it rises.
Direction DirectionOf(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// The first day after the date on which the cycle is crucial; nothing past the calendar's end.
std::optional<DateSerial> NextCrucialDay(DateSerial birthDate, DateSerial after, const BiorhythmCycle &cycle);

// "07%", "-63%", "100%"; a percentage that rounds to zero is " Crucial Day".
std::string PercentText(double percent);

std::string LegendText(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// A whole percentage as the readings in words give it: "42 %", "\u221210 %" with a true minus sign,
// which screen readers say as "minus".
std::string ReadingPercentText(long value);

// " Average : " then the floored mean: " 22%", " 0%", "-6%".
std::string AverageText(std::int32_t dayNumber);

// The legend's four rows for a day: the three cycles in their order, then the average.
using LegendTexts = std::array<std::string, 4>;
LegendTexts LegendTextsOf(std::int32_t dayNumber);

}  // namespace ondrix
