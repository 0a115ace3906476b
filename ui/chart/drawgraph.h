// SPDX-License-Identifier: MIT
// The biorhythm chart for the 33 days around the current date.
#pragma once

#include <array>
#include <string>

#include "core/chartspan.h"
#include "core/appstate.h"
#include "core/biorhythm.h"
#include "core/dates.h"
#include "ui/chart/plotsurface.h"

namespace ondrix {

struct ChartSwitches {
    bool emotional = true;
    bool physical = true;
    bool intellectual = true;
    bool rulers = true;
};

// Chart units: kChartColumns across, 30 down; the current date stands at x = kChartDateColumn.
inline constexpr float kChartScaleWidth = kChartColumns;
inline constexpr float kChartScaleHeight = 30;
inline constexpr float kMiddleLine = 15;
inline constexpr int kTodayColumn = kChartDateColumn;

// Whose chart it is: the shown person's name, with the compared person's after " & "; empty
// when nobody in the people list is shown or compared. While comparing, a person without a name
// is called by the birth date.
std::string ChartPeopleLabel(const AppState &state);

// A person's name as the comparison's key gives it: the birth date when there is none.
std::string KeyName(const std::string &name, DateSerial birth);

// The caption under the chart: the date, after the people's names and " — " when there are any.
std::string ChartCaption(const AppState &state, const DateNames &names = EnglishDateNames());

// Draws the whole chart anew on the surface and gives the legend's texts, lblCycles(4) to (7).
// While comparing, the caption becomes a key: a solid sample and the shown person's name, a dashed
// one and the other's, then the date; otherwise the caption alone, as ever.
LegendTexts DrawGraph(PlotSurface &surface, const AppState &state, const ChartSwitches &switches,
                      const DateNames &names = EnglishDateNames());

}  // namespace ondrix
