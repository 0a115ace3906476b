// The chart of the application state as the exports and the printer take it.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "core/appstate.h"
#include "ui/chart/drawgraph.h"
#include "ui/chartexport.h"

namespace ondrix {

// picture is the chart as shown (or drawn for a file), at its pixel ratio; the rest is read
// from the state: the drawing again for vector files, the legend with its curves' colours, the
// title and the summary, in the user's language.
ChartDrawing MakeChartDrawing(const AppState &state, const ChartSwitches &switches, const DateNames &names,
                              const QImage &picture, const QFont &font);

// "Ondrix chart, Apr 30 2001", with the names of the people shown: the print job's name.
QString ChartJobName(const AppState &state, const DateNames &names);

}  // namespace ondrix
