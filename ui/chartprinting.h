// The chart on a page with its legend beneath: printed, and saved as PDF.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <functional>

class QImage;
class QPainter;
class QPrinter;
class QWidget;

namespace ondrix {

// Draws the chart into target, in the painter's coordinates.
using ChartPainting = std::function<void(QPainter &painter, const QRectF &target)>;

// The chart, of the given proportions, scaled to the page's width with the legend's rows beneath.
void LayOutChartPage(QPainter &painter, QSizeF chartSize, const ChartPainting &chart, const QStringList &legend);

// The chart's picture scaled to the printer's page, with the legend's rows beneath it.
void PrintChartTo(QPrinter &printer, const QImage &chart, const QStringList &legend);

// Asks for a printer, then prints; false when the user cancels.
bool PrintChart(QWidget *parent, const QImage &chart, const QStringList &legend);

}  // namespace ondrix
