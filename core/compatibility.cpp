// SPDX-License-Identifier: MIT
#include "core/compatibility.h"

#include <cmath>
#include <cstdlib>

#include "core/biorhythm.h"

namespace ondrix {

double CycleCompatibility(std::int64_t days, int period)
{
    // 200 / P x |k - P / 2| written as 100 x |2k - P| / P: whole numbers until the one division,
    // so that in-step and half-period days come out exact.
    const std::int64_t k = days % period;
    return 100.0 * static_cast<double>(std::llabs(2 * k - period)) / period;
}

Compatibility CompatibilityOf(DateSerial birthA, DateSerial birthB)
{
    const auto days = static_cast<std::int64_t>(std::abs(birthB - birthA));
    Compatibility c;
    c.physical = CycleCompatibility(days, kPhysical.Period);
    c.emotional = CycleCompatibility(days, kEmotional.Period);
    c.intellectual = CycleCompatibility(days, kIntellectual.Period);
    c.mean = (c.physical + c.emotional + c.intellectual) / 3.0;
    return c;
}

int RoundedPercent(double percent) { return static_cast<int>(std::floor(percent + 0.5)); }

std::array<std::string, 4> CompatibilityLines(const Compatibility &c)
{
    const auto line = [](const char *name, double value) {
        return std::string(name) + ": " + std::to_string(RoundedPercent(value)) + " %";
    };
    return {line("Physical", c.physical), line("Emotional", c.emotional), line("Intellectual", c.intellectual),
            line("Mean", c.mean)};
}

}  // namespace ondrix
