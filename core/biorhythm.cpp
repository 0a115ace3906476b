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

std::string AverageText(std::int32_t dayNumber)
{
    const double mean = ((CyclePercent(dayNumber, kPhysical) + CyclePercent(dayNumber, kEmotional)) +
                         CyclePercent(dayNumber, kIntellectual)) /
                        3.0;
    const long value = static_cast<long>(std::floor(mean));
    return " Average : " + std::string(value >= 0 ? " " : "") + std::to_string(value) + "%";
}

LegendTexts LegendTextsOf(std::int32_t dayNumber)
{
    return {LegendText(dayNumber, kEmotional), LegendText(dayNumber, kPhysical), LegendText(dayNumber, kIntellectual),
            AverageText(dayNumber)};
}

}  // namespace ondrix
