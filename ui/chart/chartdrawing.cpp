// SPDX-License-Identifier: MIT
#include "ui/chart/chartdrawing.h"

#include "core/biorhythm.h"
#include "ui/chart/qcolor.h"
#include "ui/chart/chartreadings.h"

namespace ondrix {

ChartDrawing MakeChartDrawing(const AppState &state, const ChartSwitches &switches, const DateNames &names,
                              const QImage &picture, const QFont &font)
{
    QList<LegendRow> legend;
    // Appends one legend row for each text, read at the chart's current date; rows past the
    // cycles, such as the average, get an invalid QColor and so no swatch, while a cycle row takes
    // its colour through that cycle's ColorSlot.
    const auto addRows = [&](DateSerial birth) {
        const LegendTexts texts = LegendTextsOf(DayNumber(birth, state.CurrentDate));
        for (std::size_t row = 0; row < texts.size(); ++row)
            legend.append({QString::fromStdString(texts[row]),
                           row < kCycles.size() ? ToQColor(state.Colors[kCycles[row].ColorSlot]) : QColor()});
    };
    // While comparing, both people's rows, each under a heading that names them and their curves.
    const Person *other = ComparedOnChart(state);
    // The heading rows carry an invalid colour, like the average, because no single curve belongs
    // to them.
    if (other)
        legend.append({ChartReadings::tr("%1, solid curves").arg(QString::fromStdString(KeyName(ShownName(state), state.BirthDate))),
                       QColor()});
    addRows(state.BirthDate);
    if (other) {
        legend.append({ChartReadings::tr("%1, dashed curves").arg(QString::fromStdString(KeyName(other->name, other->birth))),
                       QColor()});
        addRows(other->birth);
    }
    // The draw lambda captures state, switches and names by value, so a vector export can redraw
    // later without reading the caller's state; a 1600 by 1000 picture at pixel ratio 2 gives a
    // logical size of 800 by 500.
    return {picture,
            picture.deviceIndependentSize().toSize(),
            font,
            [state, switches, names](PlotSurface &surface) { DrawGraph(surface, state, switches, names); },
            legend,
            QStringLiteral("Ondrix ") + QString::fromStdString(ChartCaption(state, names)),
            ChartReadings::Name(state, names) + QStringLiteral(". ") + ChartReadings::Summary(state, names)};
}

QString ChartJobName(const AppState &state, const DateNames &names)
{
    const std::string date = LongDateText(state.CurrentDate, names);
    // Everything up to and including the first ", " is dropped: "Monday, Apr 30 2001" becomes "Apr
    // 30 2001".
    const QString day = QString::fromStdString(date.substr(date.find(", ") + 2));  // without the weekday
    const QString people = QString::fromStdString(ChartPeopleLabel(state));
    return people.isEmpty() ? ChartReadings::tr("Ondrix chart, %1").arg(day)
                            : ChartReadings::tr("Ondrix chart, %1, %2").arg(people, day);
}

}  // namespace ondrix
