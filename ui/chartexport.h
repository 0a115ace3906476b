// The chart as a file: a PNG of its picture, or SVG and PDF drawn again as lines and text by
// the same DrawGraph that draws the screen.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/chartprinting.h"

class QPainter;

namespace ondrix {

class PlotSurface;

enum class ChartFormat { Png, Svg, Pdf };

// By the file name's suffix, in any case; nothing for another suffix.
std::optional<ChartFormat> ChartFormatOf(const QString &file);
QString SuffixOf(ChartFormat format);

struct ChartDrawing {
    QImage picture;                           // as shown
    QSize logicalSize;                        // the picture's size in device-independent pixels
    QFont font;                               // the chart's font
    std::function<void(PlotSurface &)> draw;  // draws the chart anew on a surface
    QList<LegendRow> legend;                  // the legend's rows, printed beneath it in a PDF
    QString title;
    QString description;  // the chart's name and summary, for those who cannot see it
};

// The file's bytes; empty when they could not be made.
QByteArray EncodeChart(const ChartDrawing &chart, ChartFormat format);

// The chart as lines and text across the painter's page, its legend beneath: what a PDF holds
// and a printer prints.
void PaintChartPage(QPainter &painter, const ChartDrawing &chart);

}  // namespace ondrix
