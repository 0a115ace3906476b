#include "cli/chartcommand.h"

#include <QLocale>

#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chartexport.h"
#include "ui/chartreadings.h"
#include "ui/datenames.h"
#include "ui/fonts.h"

namespace ondrix {

QByteArray ChartFileBytes(const AppState &state, const QString &suffix, int pixelRatio)
{
    const QSize size(416, 221);  // the picture box's inside, as the window shows it
    const DateNames names = DateNamesOf(QLocale::system());
    const QFont font = MakeFont(kChartFont);
    PainterPlotSurface surface(size, pixelRatio, font);
    QStringList legend;
    for (const std::string &row : DrawGraph(surface, state, {}, names))
        legend << QString::fromStdString(row);
    const auto draw = [&](PlotSurface &on) { DrawGraph(on, state, {}, names); };
    return EncodeChart({surface.Image(), size, font, draw, legend,
                        QStringLiteral("Ondrix ") + QString::fromStdString(ChartCaption(state)),
                        ChartReadings::Name(state, names) + QStringLiteral(". ") + ChartReadings::Summary(state, names)},
                       ChartFormatOf(QStringLiteral("x.") + suffix).value_or(ChartFormat::Png));
}

}  // namespace ondrix
