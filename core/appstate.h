// What the program knows while it runs.
#pragma once

#include <cstdint>

#include "core/colors.h"
#include "core/dates.h"

namespace ondrix {

// Last accepted month (1), day (2) and year (3) of a group of date fields; 0 until one is.
using DateFieldValues = OneBased<std::int16_t, 3>;

struct AppState {
    DateSerial BirthDate = 0;
    DateSerial CurrentDate = 0;  // the chart's date; may differ from the current-date fields
    std::int32_t DaysLived = 0;
    std::int16_t ActivePage = 0;  // 1 Settings, 2 Graph, 3 About
    ColorSlots Colors{};
    DateFieldValues BirthParts{};
    DateFieldValues DateParts{};
};

}  // namespace ondrix
