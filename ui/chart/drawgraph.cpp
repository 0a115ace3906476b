#include "ui/chart/drawgraph.h"

#include "core/biorhythm.h"

namespace ondrix {

namespace {

constexpr float kAxisLeft = 1, kAxisRight = 34, kAxisTop = 2, kAxisBottom = 28;
constexpr float kRulerGapBottom = 17;
constexpr float kTickTop = 14;
constexpr int kFirstColumn = 2, kLastColumn = 34;
constexpr float kRulerFontSize = 6, kCaptionFontSize = 10;

void DrawCurve(PlotSurface &surface, std::int32_t d, const BiorhythmCycle &cycle, const ColorSlots &colors)
{
    surface.SetCurrentX(kAxisLeft);
    surface.SetCurrentY(static_cast<float>(ChartY(d - 17, cycle)));
    for (int j = -16; j <= 16; ++j)
        surface.Line(static_cast<float>(kTodayColumn + j), static_cast<float>(ChartY(d + j, cycle)),
                     colors[cycle.ColorSlot]);
}

void DrawAxes(PlotSurface &surface, ColorRef color)
{
    surface.Line(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom, color);
    surface.Line(kAxisLeft, kMiddleLine, kAxisRight, kMiddleLine, color);
}

void DrawTodayLine(PlotSurface &surface, bool rulers, ColorRef color)
{
    const float bottom = surface.ScaleHeight();
    if (rulers) {
        surface.Line(kTodayColumn, 0, kTodayColumn, kMiddleLine, color);
        surface.Line(kTodayColumn, kRulerGapBottom, kTodayColumn, bottom, color);
    } else {
        surface.Line(kTodayColumn, 0, kTodayColumn, bottom, color);
    }
}

void DrawRulers(PlotSurface &surface, DateSerial currentDate, ColorRef color)
{
    surface.SetDrawWidth(1);
    surface.SetFontSize(kRulerFontSize);
    for (int x = kFirstColumn; x <= kLastColumn; ++x) {
        const float column = static_cast<float>(x);
        surface.Line(column, kMiddleLine, column, kTickTop, color);
        // Near the ends of the calendar a column may have no date; it gets no label.
        const auto date = AddToDate(currentDate, DateUnit::Day, x - kTodayColumn);
        if (!date)
            continue;
        const std::string label = std::to_string(DayOf(*date));
        surface.SetCurrentX(column - surface.TextWidth(label) / 2);
        surface.SetCurrentY(kMiddleLine);
        surface.SetForeColor(color);
        surface.Print(label);
    }
    surface.SetFontSize(kCaptionFontSize);
}

void DrawCaption(PlotSurface &surface, const std::string &text)
{
    surface.SetForeColor(kWhite);
    surface.SetCurrentX(surface.ScaleWidth() - surface.TextWidth(text) - 1);
    surface.SetCurrentY(surface.ScaleHeight() - surface.TextHeight(text));
    surface.Print(text);
}

}  // namespace

std::string ChartPeopleLabel(const AppState &state)
{
    std::string label = ShownName(state);
    if (state.ComparedPerson)
        label += (label.empty() ? "" : " & ") + state.ComparedPerson->name;
    return label;
}

std::string ChartCaption(const AppState &state, const DateNames &names)
{
    const std::string people = ChartPeopleLabel(state);
    return (people.empty() ? std::string() : people + " \u2014 ") + LongDateText(state.CurrentDate, names);
}

LegendTexts DrawGraph(PlotSurface &surface, const AppState &state, const ChartSwitches &switches,
                      const DateNames &names)
{
    const ColorSlots &colors = state.Colors;
    surface.SetScaleWidth(kChartScaleWidth);
    surface.SetScaleHeight(kChartScaleHeight);
    surface.SetBackColor(colors[kBackground]);
    surface.SetDrawWidth(2);

    const std::int32_t d = DayNumber(state.BirthDate, state.CurrentDate);
    const std::array<bool, 3> shown{switches.emotional, switches.physical, switches.intellectual};
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        if (shown[i])
            DrawCurve(surface, d, kCycles[i], colors);
    // The compared person's curves: dashed, in the same colours.
    if (state.ComparedPerson) {
        surface.SetDrawStyle(DrawStyle::Dashed);
        const std::int32_t other = DayNumber(state.ComparedPerson->birth, state.CurrentDate);
        for (std::size_t i = 0; i < kCycles.size(); ++i)
            if (shown[i])
                DrawCurve(surface, other, kCycles[i], colors);
        surface.SetDrawStyle(DrawStyle::Solid);
    }

    surface.SetDrawWidth(1);
    DrawAxes(surface, colors[kAxes]);
    surface.SetDrawStyle(DrawStyle::Dotted);
    surface.SetDrawWidth(1);
    DrawTodayLine(surface, switches.rulers, colors[kAxes]);
    if (switches.rulers)
        DrawRulers(surface, state.CurrentDate, colors[kRuler]);
    DrawCaption(surface, ChartCaption(state, names));
    surface.SetDrawStyle(DrawStyle::Solid);

    return LegendTextsOf(d);
}

}  // namespace ondrix
