// SPDX-License-Identifier: MIT
#include "cli/chartcommand.h"

#include <QLocale>

#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chart/chartdrawing.h"
#include "ui/export/chartexport.h"
#include "ui/export/vectordevices.h"
#include "ui/widgets/datenames.h"
#include "ui/widgets/fonts.h"

namespace ondrix {

QByteArray DrawingFileBytes(const ChartDrawing &drawing, const QString &suffix, QString *why)
{
    QString pluginError;
    // An unknown suffix falls back to PNG; the name "x." plus the suffix lets ChartFormatOf judge
    // the suffix alone.
    const QByteArray bytes =
        EncodeChart(drawing, ChartFormatOf(QStringLiteral("x.") + suffix).value_or(ChartFormat::Png), &pluginError);
    // Why is written only when encoding failed and the plugin reported an error; any other failure
    // leaves the caller's why as it was.
    if (bytes.isEmpty() && why && !pluginError.isEmpty())
        *why = QStringLiteral("SVG files need %1 beside the program (%2)").arg(QLatin1String(kVectorPluginFileName), pluginError);
    return bytes;
}

QByteArray ChartFileBytes(const AppState &state, const QString &suffix, int pixelRatio, QString *why)
{
    const QSize size(416, 221);  // the picture box's inside, as the window shows it
    const DateNames names = DateNamesOf(QLocale::system());
    const QFont font = MakeFont(kChartFont);
    // The surface is drawn on first; MakeChartDrawing then takes its finished image with the same
    // font and names, so the picture and the drawing around it agree.
    PainterPlotSurface surface(size, pixelRatio, font);
    DrawGraph(surface, state, {}, names);
    return DrawingFileBytes(MakeChartDrawing(state, {}, names, surface.Image(), font), suffix, why);
}

}  // namespace ondrix
