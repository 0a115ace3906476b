#include "ui/chartprinting.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace ondrix {

void PrintChartTo(QPrinter &printer, const QImage &chart, const QStringList &legend)
{
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QFontMetrics metrics(painter.font());
    const int legendHeight = metrics.lineSpacing() * (static_cast<int>(legend.size()) + 1);
    QSize size = chart.deviceIndependentSize().toSize();
    size.scale(page.width(), page.height() - legendHeight, Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), chart);
    int y = page.top() + size.height() + metrics.lineSpacing() + metrics.ascent();
    for (const QString &row : legend) {
        painter.drawText(page.left(), y, row.trimmed());
        y += metrics.lineSpacing();
    }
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
