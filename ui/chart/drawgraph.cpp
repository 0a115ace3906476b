// SPDX-License-Identifier: MIT
#include "ui/chart/drawgraph.h"

#include <vector>

#include "core/biorhythm.h"
#include "ui/chart/fittedtext.h"

namespace ondrix {

namespace {

// In chart units: the vertical axis stands at x = 1 from y = 2 to 28, and the middle line ends one
// column short of the right edge.
constexpr float kAxisLeft = 1, kAxisRight = kChartColumns - 1, kAxisTop = 2, kAxisBottom = 28;
// Between the middle line and this the today line breaks, so the ruler's day numbers printed below
// the middle line stay readable.
constexpr float kRulerGapBottom = 17;
constexpr float kTickTop = 14;
constexpr int kFirstColumn = kChartDateColumn - kDaysEachSide, kLastColumn = kChartDateColumn + kDaysEachSide;
constexpr float kRulerFontSize = 6, kCaptionFontSize = 10;

void DrawCurve(PlotSurface &surface, std::int32_t d, const BiorhythmCycle &cycle, const ColorSlots &colors)
{
    // The curve begins at the axis with the value of day d - 17. Each Line in the loop takes only
    // an end point, so it continues from the previous one.
    surface.SetCurrentX(kAxisLeft);
    surface.SetCurrentY(static_cast<float>(ChartY(d - 17, cycle)));
    for (int j = -kDaysEachSide; j <= kDaysEachSide; ++j)
        surface.Line(static_cast<float>(kTodayColumn + j), static_cast<float>(ChartY(d + j, cycle)),
                     colors[cycle.ColorSlot]);
}

void DrawAxes(PlotSurface &surface, ColorRef color)
{
    surface.Line(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom, color);
    surface.Line(kAxisLeft, kMiddleLine, kAxisRight, kMiddleLine, color);
}

// With rulers the line stops at the middle line and resumes at kRulerGapBottom; without them it
// runs the full height.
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
    // Each tick rises from the middle line to kTickTop, and its day number is centred on the
    // column just below the middle line.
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
    // The font goes back to the caption's size for what is drawn after the rulers.
    surface.SetFontSize(kCaptionFontSize);
}

void DrawCaption(PlotSurface &surface, const std::string &text)
{
    surface.SetForeColor(kWhite);
    // The caption is right-aligned one unit from the edge and sits on the bottom of the picture.
    surface.SetCurrentX(surface.ScaleWidth() - surface.TextWidth(text) - 1);
    surface.SetCurrentY(surface.ScaleHeight() - surface.TextHeight(text));
    surface.Print(text);
}

// A short piece of each drawn curve, stacked, in the person's line style: what their curves look like.
void DrawKeySample(PlotSurface &surface, float x, float middle, float length, float spacing, DrawStyle style,
                   const std::array<bool, 3> &shown, const ColorSlots &colors)
{
    // When no cycle is switched on, all three samples are drawn, so the key still shows the line
    // style.
    const bool any = shown[0] || shown[1] || shown[2];
    std::vector<ColorRef> pieces;
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        if (shown[i] || !any)
            pieces.push_back(colors[kCycles[i].ColorSlot]);
    surface.SetDrawWidth(2);
    surface.SetDrawStyle(style);
    // The stack is centred on middle: three pieces at spacing s start at middle - s.
    float y = middle - spacing * static_cast<float>(pieces.size() - 1) / 2;
    for (ColorRef color : pieces) {
        surface.Line(x, y, x + length, y, color);
        y += spacing;
    }
    surface.SetDrawStyle(DrawStyle::Solid);
    surface.SetDrawWidth(1);
}

// While comparing, the caption says whose curve is whose: "— Anna  - - Ben — Sunday, Dec 13 2026",
// each sample in the curves' colours, the names in the caption's white.
void DrawComparisonCaption(PlotSurface &surface, const AppState &state, const std::array<bool, 3> &shown,
                           const DateNames &names)
{
    std::string shownName = KeyName(ShownName(state), state.BirthDate);
    const Person &other = *ComparedOnChart(state);
    std::string otherName = KeyName(other.name, other.birth);
    const std::string date = " \u2014 " + LongDateText(state.CurrentDate, names);
    const float space = surface.TextWidth(" ");
    const float sample = 2 * surface.TextHeight(" ");
    // Two long names share what the samples and the date leave; a short one leaves the rest to
    // the other.
    const float forNames = surface.ScaleWidth() - 2 - (2 * sample + 4 * space + surface.TextWidth(date));
    const float shownWidth = surface.TextWidth(shownName), otherWidth = surface.TextWidth(otherName);
    // If one name takes at most half, the other gets the rest. With forNames 40, shown 10 and
    // other 50, the other name is cut to 30. Two long names are each cut to half.
    if (shownWidth + otherWidth > forNames) {
        if (shownWidth <= forNames / 2)
            otherName = FittedText(surface, otherName, forNames - shownWidth);
        else if (otherWidth <= forNames / 2)
            shownName = FittedText(surface, shownName, forNames - otherWidth);
        else {
            shownName = FittedText(surface, shownName, forNames / 2);
            otherName = FittedText(surface, otherName, forNames / 2);
        }
    }
    const float height = surface.TextHeight(date);
    const float width = sample + space + surface.TextWidth(shownName) + 2 * space + sample + space +
                        surface.TextWidth(otherName) + surface.TextWidth(date);
    const float top = surface.ScaleHeight() - height;
    const float middle = top + height / 2;
    // At height / 4.5 apart, three samples span 2 / 4.5 of the text's height around its middle.
    const float spacing = height / 4.5f;
    // Laid out right to left from the total width, so the key ends one unit from the right edge.
    float x = surface.ScaleWidth() - width - 1;
    const auto print = [&](const std::string &text) {
        surface.SetForeColor(kWhite);
        surface.SetCurrentX(x);
        surface.SetCurrentY(top);
        surface.Print(text);
        x += surface.TextWidth(text);
    };
    DrawKeySample(surface, x, middle, sample, spacing, DrawStyle::Solid, shown, state.Colors);
    x += sample + space;
    print(shownName);
    x += 2 * space;
    DrawKeySample(surface, x, middle, sample, spacing, DrawStyle::Dashed, shown, state.Colors);
    x += sample + space;
    print(otherName);
    print(date);
}

}  // namespace

std::string KeyName(const std::string &name, DateSerial birth) { return name.empty() ? IsoDate(birth) : name; }

std::string ChartPeopleLabel(const AppState &state)
{
    // Without a compared person, the shown name stands alone and may be empty.
    const Person *other = ComparedOnChart(state);
    if (!other)
        return ShownName(state);
    // Two unnamed curves would be told apart by nothing: a birth date stands for a missing name.
    return KeyName(ShownName(state), state.BirthDate) + " & " + KeyName(other->name, other->birth);
}

std::string ChartCaption(const AppState &state, const DateNames &names)
{
    const std::string people = ChartPeopleLabel(state);
    // An empty label leaves the date alone, with no dash.
    return (people.empty() ? std::string() : people + " \u2014 ") + LongDateText(state.CurrentDate, names);
}

namespace {

// The caption as drawn: a name too long for the picture is cut, the date always shown whole.
std::string FittedCaption(const PlotSurface &surface, const AppState &state, const DateNames &names)
{
    const std::string people = ChartPeopleLabel(state);
    const std::string date = LongDateText(state.CurrentDate, names);
    if (people.empty())
        return date;
    const std::string dash = " \u2014 ";
    // Only the people's names are cut: the dash and the date are measured first and always kept
    // whole.
    return FittedText(surface, people, surface.ScaleWidth() - 2 - surface.TextWidth(dash + date)) + dash + date;
}

}  // namespace

LegendTexts DrawGraph(PlotSurface &surface, const AppState &state, const ChartSwitches &switches,
                      const DateNames &names)
{
    const ColorSlots &colors = state.Colors;
    // Fixed chart units, whatever the surface's size, so every constant above places the same on
    // screen and in a file.
    surface.SetScaleWidth(kChartScaleWidth);
    surface.SetScaleHeight(kChartScaleHeight);
    surface.SetBackColor(colors[kBackground]);
    surface.SetDrawWidth(2);

    // The day number of the current date from the birth date, which ChartY and the legend both
    // use.
    const std::int32_t d = DayNumber(state.BirthDate, state.CurrentDate);
    const std::array<bool, 3> shown{switches.emotional, switches.physical, switches.intellectual};
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        if (shown[i])
            DrawCurve(surface, d, kCycles[i], colors);
    // The compared person's curves: dashed, in the same colours.
    if (const Person *compared = ComparedOnChart(state)) {
        // Dashed only for the compared person's curves, then back to solid for the axes.
        surface.SetDrawStyle(DrawStyle::Dashed);
        const std::int32_t other = DayNumber(compared->birth, state.CurrentDate);
        for (std::size_t i = 0; i < kCycles.size(); ++i)
            if (shown[i])
                DrawCurve(surface, other, kCycles[i], colors);
        surface.SetDrawStyle(DrawStyle::Solid);
    }

    // Axes and the today line come after the curves, so they are drawn over them.
    surface.SetDrawWidth(1);
    DrawAxes(surface, colors[kAxes]);
    surface.SetDrawStyle(DrawStyle::Dotted);
    surface.SetDrawWidth(1);
    DrawTodayLine(surface, switches.rulers, colors[kAxes]);
    if (switches.rulers)
        DrawRulers(surface, state.CurrentDate, colors[kRuler]);
    surface.SetDrawStyle(DrawStyle::Solid);
    // A comparison gets the key caption; otherwise the caption is cut to fit.
    if (ComparedOnChart(state))
        DrawComparisonCaption(surface, state, shown, names);
    else
        DrawCaption(surface, FittedCaption(surface, state, names));

    return LegendTextsOf(d);
}

}  // namespace ondrix
