// SPDX-License-Identifier: MIT
#include "core/biorhythm.h"

#include <cmath>

namespace ondrix {

std::int32_t DayNumber(DateSerial birthDate, DateSerial date)
{
    return DayDifference(birthDate, date);
}

double CycleSine(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    // Truncating remainder: before birth the position is negative, and the sine's
    // periodicity continues the curve through the birth date.
    const std::int32_t position = dayNumber % cycle.Period;
    const double angle = (CyclePi * static_cast<double>(2 * position)) / cycle.Period;
    return std::sin(angle);
}

double ChartY(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    return 15.0 - cycle.Amplitude * CycleSine(dayNumber, cycle);
}

double CyclePercent(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    return 100.0 * CycleSine(dayNumber, cycle);
}

bool IsCrucialPercent(double percent)
{
    // A tiny negative value rounds to a plain 0 here, so the emotional position -14
    // is crucial like position 14.
    return std::lround(percent) == 0;
}

bool IsCrucialDay(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    return IsCrucialPercent(CyclePercent(dayNumber, cycle));
}

std::string PercentText(double percent)
{
    if (IsCrucialPercent(percent))
        return " Crucial Day";
    const long rounded = std::lround(percent);
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return (rounded < 0 ? "-" : "") + digits + "%";
}

std::string LegendText(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    return std::string(cycle.LegendPrefix) + PercentText(CyclePercent(dayNumber, cycle));
}

std::string ReadingPercentText(long value)
{
    return (value < 0 ? "\u2212" : "") + std::to_string(value < 0 ? -value : value) + " %";
}

long PercentValue(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    const double percent = CyclePercent(dayNumber, cycle);
    return IsCrucialPercent(percent) ? 0 : std::lround(percent);
}

namespace {

// The percentage, but exactly 0 where the curve is on the middle line: at the start of a period and
// half way through an even one. There the sine of the angle (a multiple of CyclePi) is a few
// ulps off zero, negative before birth, which would floor an average of zeros to -1.
double TermOfAverage(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    const std::int32_t position = dayNumber % cycle.Period;
    return (2 * position) % cycle.Period == 0 ? 0.0 : CyclePercent(dayNumber, cycle);
}

}  // namespace

std::vector<const BiorhythmCycle *> CrucialCycles(std::int32_t dayNumber, bool further)
{
    std::vector<const BiorhythmCycle *> crucial;
    // The drawn three come first in the table's order.
    const std::size_t count = further ? kTableCycles.size() : kCycles.size();
    for (std::size_t i = 0; i < count; ++i)
        if (IsCrucialDay(dayNumber, *kTableCycles[i]))
            crucial.push_back(kTableCycles[i]);
    return crucial;
}

long AverageValue(std::int32_t dayNumber)
{
    const double mean = ((TermOfAverage(dayNumber, kPhysical) + TermOfAverage(dayNumber, kEmotional)) +
                         TermOfAverage(dayNumber, kIntellectual)) /
                        3.0;
    return static_cast<long>(std::floor(mean));
}

Direction DirectionOf(std::int32_t dayNumber, const BiorhythmCycle &cycle)
{
    return CycleSine(dayNumber + 1, cycle) > CycleSine(dayNumber, cycle) ? Direction::Rising : Direction::Falling;
}

std::optional<DateSerial> NextCrucialDay(DateSerial birthDate, DateSerial after, const BiorhythmCycle &cycle)
{
    // A cycle is crucial at least once a period.
    for (int ahead = 1; ahead <= cycle.Period; ++ahead) {
        const auto day = AddToDate(after, DateUnit::Day, ahead);
        if (!day)
            return std::nullopt;
        if (IsCrucialDay(DayNumber(birthDate, *day), cycle))
            return day;
    }
    return std::nullopt;
}

std::string AverageText(std::int32_t dayNumber)
{
    const long value = AverageValue(dayNumber);
    return " Average : " + std::string(value >= 0 ? " " : "") + std::to_string(value) + "%";
}

LegendTexts LegendTextsOf(std::int32_t dayNumber)
{
    return {LegendText(dayNumber, kEmotional), LegendText(dayNumber, kPhysical), LegendText(dayNumber, kIntellectual),
            AverageText(dayNumber)};
}

}  // namespace ondrix
