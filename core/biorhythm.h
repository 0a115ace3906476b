// The three biorhythm cycles and the numbers and texts computed from them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// A percentage that rounds to zero: the legend shows " Crucial Day" for it. The legend and the
// exported crucial days both ask here, so that they can never disagree.
bool IsCrucialPercent(double percent);
bool IsCrucialDay(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// The whole percentage the legend shows: rounded, and 0 on a crucial day.
long PercentValue(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// The average the legend shows: the floored mean of the three cycles' unrounded percentages.
long AverageValue(std::int32_t dayNumber);

enum class Direction { Rising, Falling };

// Where the curve goes from the day to the next: at a peak it falls, at a trough it rises.
Direction DirectionOf(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// The first day after the date on which the cycle is crucial; nothing past the calendar's end.
std::optional<DateSerial> NextCrucialDay(DateSerial birthDate, DateSerial after, const BiorhythmCycle &cycle);

// "07%", "-63%", "100%"; a percentage that rounds to zero is " Crucial Day".
std::string PercentText(double percent);

std::string LegendText(std::int32_t dayNumber, const BiorhythmCycle &cycle);

// " Average : " then the floored mean: " 22%", " 0%", "-6%".
std::string AverageText(std::int32_t dayNumber);

// The legend's four rows for a day: the three cycles in their order, then the average.
using LegendTexts = std::array<std::string, 4>;
LegendTexts LegendTextsOf(std::int32_t dayNumber);

}  // namespace ondrix
