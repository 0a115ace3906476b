/*
 * Puts the chart and its legend onto a painter's page, then sends that page to a printer chosen by
 * the user. LayOutChartPage reserves room below for the legend, shrinks the chart to fit what
 * remains, then writes one row per legend entry.
 */
#include "ui/chartprinting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/chartexport.h"

namespace ondrix {

void LayOutChartPage(QPainter &painter, QSizeF chartSize, const ChartPainting &chart, const QList<LegendRow> &legend)
{
    const QRect page = painter.viewport();
    const QFontMetrics metrics(painter.font());
    // One line per row plus one blank line: three rows at 20 px spacing take 80 px.
    const int legendHeight = metrics.lineSpacing() * (static_cast<int>(legend.size()) + 1);
    // Keeps the chart's proportions within the page width and the height left above the legend.
    chartSize.scale(page.width(), page.height() - legendHeight, Qt::KeepAspectRatio);
    chart(painter, QRectF(page.topLeft(), chartSize));
    int y = page.top() + qRound(chartSize.height()) + metrics.lineSpacing();
    const int swatch = metrics.ascent();
    for (const LegendRow &row : legend) {
        if (row.color.isValid()) {
            // A pen of width 0 draws a one-pixel outline round the swatch.
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(row.color);
            // The swatch is twice as wide as tall, centred in the text line.
            painter.drawRect(QRect(page.left(), y + (metrics.height() - swatch) / 2, swatch * 2, swatch));
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(page.left() + swatch * 3, y + metrics.ascent(), row.text.trimmed());
        y += metrics.lineSpacing();
    }
}

void PrintChartTo(QPrinter &printer, const ChartDrawing &chart, const QString &jobName)
{
    printer.setDocName(jobName);
    // The painter opens the print job on the printer and finishes it when it goes out of scope.
    QPainter painter(&printer);
    PaintChartPage(painter, chart);
}

bool PrintChart(QWidget *parent, const ChartDrawing &chart, const QString &jobName)
{
    QPrinter printer;
    printer.setDocName(jobName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintChartTo(printer, chart, jobName);
    return true;
}

}  // namespace ondrix
