// SPDX-License-Identifier: MIT
#include "ui/export/chartpage.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/chart/painterplotsurface.h"

namespace ondrix {

void LayOutChartPage(QPainter &painter, QSizeF chartSize, const ChartPainting &chart, const QList<LegendRow> &legend)
{
    const QRect page = painter.viewport();
    const QFontMetrics metrics(painter.font());
    // One line per legend row plus one for the gap above it: with 3 rows and a line spacing of 20,
    // 80 units are kept free below the chart.
    const int legendHeight = metrics.lineSpacing() * (static_cast<int>(legend.size()) + 1);
    // Fits the chart into the width and the remaining height, keeping its proportions.
    chartSize.scale(page.width(), page.height() - legendHeight, Qt::KeepAspectRatio);
    chart(painter, QRectF(page.topLeft(), chartSize));
    int y = page.top() + qRound(chartSize.height()) + metrics.lineSpacing();
    const int swatch = metrics.ascent();
    for (const LegendRow &row : legend) {
        // A row with no valid colour gets no swatch, but its text keeps the same indent.
        if (row.color.isValid()) {
            // Pen width 0 is a cosmetic one-pixel outline.
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(row.color);
            painter.drawRect(QRect(page.left(), y + (metrics.height() - swatch) / 2, swatch * 2, swatch));
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(page.left() + swatch * 3, y + metrics.ascent(), row.text.trimmed());
        y += metrics.lineSpacing();
    }
}

void DrawChartVector(QPainter &painter, const ChartDrawing &chart, const QRectF &target)
{
    // The translation, scale and clip stay inside save and restore, so the legend drawn after this
    // is untransformed.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / chart.logicalSize.width(), target.height() / chart.logicalSize.height());
    painter.setClipRect(QRect(QPoint(0, 0), chart.logicalSize));
    PainterPlotSurface surface(painter, chart.logicalSize, chart.font);
    chart.draw(surface);
    painter.restore();
}

void PaintChartPage(QPainter &painter, const ChartDrawing &chart)
{
    LayOutChartPage(painter, QSizeF(chart.logicalSize), [&chart](QPainter &p, const QRectF &target) {
        DrawChartVector(p, chart, target);
    }, chart.legend);
}

}  // namespace ondrix
