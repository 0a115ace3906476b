// SPDX-License-Identifier: MIT
// What the program knows while it runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/dates.h"
#include "core/people.h"

namespace ondrix {

// Last accepted month (1), day (2) and year (3) of a group of date fields; 0 until one is.
using DateFieldValues = OneBased<std::int16_t, 3>;

// The window's pages, as ActivePage counts them.
inline constexpr std::int16_t kSettingsPage = 1, kGraphPage = 2, kAboutPage = 3;

struct AppState {
    DateSerial BirthDate = 0;
    DateSerial CurrentDate = 0;  // the chart's date; may differ from the current-date fields
    std::int32_t DaysLived = 0;
    std::int16_t ActivePage = 0;  // 1 Settings, 2 Graph, 3 About
    ColorSlots Colors{};
    DateFieldValues BirthParts{};
    DateFieldValues DateParts{};

    // Beyond the record: the people the user keeps (empty unless any are added), sorted by name;
    // the name last chosen to be shown; and the person compared on the chart, if any.
    std::vector<Person> People;
    std::string ChosenPerson;
    std::optional<Person> ComparedPerson;
};

// The name of the person whose birth date the window shows; empty when the date is nobody's.
inline std::string ShownName(const AppState &state)
{
    const Person *shown = ShownPerson(state.People, state.BirthDate, state.ChosenPerson);
    return shown ? shown->name : std::string();
}

// The person compared on the chart; nobody when their birth date is the one shown, whose curves
// would lie hidden under the shown ones.
inline const Person *ComparedOnChart(const AppState &state)
{
    return state.ComparedPerson && state.ComparedPerson->birth != state.BirthDate ? &*state.ComparedPerson : nullptr;
}

}  // namespace ondrix
