// SPDX-License-Identifier: MIT
// The chart on a page with its legend beneath: printed, and saved as PDF, drawn alike.
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "ui/chart/chartdrawing.h"

class QPainter;

namespace ondrix {

// Draws the chart into target, in the painter's coordinates.
using ChartPainting = std::function<void(QPainter &painter, const QRectF &target)>;


// The chart, of the given proportions, scaled to the page's width with the legend's rows beneath,
// each beside a swatch of its curve's colour: outlined, so that it shows in black and white print
// too, where the row's text names the cycle.
void LayOutChartPage(QPainter &painter, QSizeF chartSize, const ChartPainting &chart, const QList<LegendRow> &legend);

// The chart as lines and text, drawn anew by DrawGraph, into target in the painter's coordinates.
void DrawChartVector(QPainter &painter, const ChartDrawing &chart, const QRectF &target);

// The chart as lines and text across the painter's page, its legend beneath: what a PDF holds
// and a printer prints.
void PaintChartPage(QPainter &painter, const ChartDrawing &chart);

}  // namespace ondrix
