// The chart on a page with its legend beneath: printed, and saved as PDF, drawn alike.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace ondrix {

struct ChartDrawing;

// Draws the chart into target, in the painter's coordinates.
using ChartPainting = std::function<void(QPainter &painter, const QRectF &target)>;

// A legend row, and the colour of the curve it reads (invalid for the average, which has none).
struct LegendRow {
    QString text;
    QColor color;
};

// The chart, of the given proportions, scaled to the page's width with the legend's rows beneath,
// each beside a swatch of its curve's colour: outlined, so that it shows in black and white print
// too, where the row's text names the cycle.
void LayOutChartPage(QPainter &painter, QSizeF chartSize, const ChartPainting &chart, const QList<LegendRow> &legend);

// The same vector drawing as the PDF, on the printer's page; the job is named jobName.
void PrintChartTo(QPrinter &printer, const ChartDrawing &chart, const QString &jobName);

// Asks for a printer, then prints; false when the user cancels.
bool PrintChart(QWidget *parent, const ChartDrawing &chart, const QString &jobName);

}  // namespace ondrix
