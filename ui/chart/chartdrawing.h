// SPDX-License-Identifier: MIT
// The chart of the application state as the exports and the printer take it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

#include "core/appstate.h"
#include "ui/chart/drawgraph.h"

namespace ondrix {

class PlotSurface;

// A legend row, and the colour of the curve it reads (invalid for the average, which has none).
struct LegendRow {
    QString text;
    QColor color;
};

struct ChartDrawing {
    QImage picture;                           // as shown
    QSize logicalSize;                        // the picture's size in device-independent pixels
    QFont font;                               // the chart's font
    std::function<void(PlotSurface &)> draw;  // draws the chart anew on a surface
    QList<LegendRow> legend;                  // the legend's rows, printed beneath it in a PDF
    QString title;
    QString description;  // the chart's name and summary, for those who cannot see it
};

// picture is the chart as shown (or drawn for a file), at its pixel ratio; the rest is read
// from the state: the drawing again for vector files, the legend with its curves' colours, the
// title and the summary, in the user's language.
ChartDrawing MakeChartDrawing(const AppState &state, const ChartSwitches &switches, const DateNames &names,
                              const QImage &picture, const QFont &font);

// "Ondrix chart, Apr 30 2001", with the names of the people shown: the print job's name.
QString ChartJobName(const AppState &state, const DateNames &names);

}  // namespace ondrix
