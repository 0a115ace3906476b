#include "ui/chartprinting.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace ondrix {

void LayOutChartPage(QPainter &painter, QSizeF chartSize, const ChartPainting &chart, const QStringList &legend)
{
    const QRect page = painter.viewport();
    const QFontMetrics metrics(painter.font());
    const int legendHeight = metrics.lineSpacing() * (static_cast<int>(legend.size()) + 1);
    chartSize.scale(page.width(), page.height() - legendHeight, Qt::KeepAspectRatio);
    chart(painter, QRectF(page.topLeft(), chartSize));
    int y = page.top() + qRound(chartSize.height()) + metrics.lineSpacing() + metrics.ascent();
    painter.setPen(Qt::black);
    for (const QString &row : legend) {
        painter.drawText(page.left(), y, row.trimmed());
        y += metrics.lineSpacing();
    }
}

void PrintChartTo(QPrinter &printer, const QImage &chart, const QStringList &legend)
{
    QPainter painter(&printer);
    LayOutChartPage(painter, chart.deviceIndependentSize(), [&chart](QPainter &p, const QRectF &target) {
        p.drawImage(target, chart);
    }, legend);
}

bool PrintChart(QWidget *parent, const QImage &chart, const QStringList &legend)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintChartTo(printer, chart, legend);
    return true;
}

}  // namespace ondrix
