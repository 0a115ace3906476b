// SPDX-License-Identifier: MIT
#include "ui/export/chartprinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/export/chartpage.h"

namespace ondrix {

void PrintChartTo(QPrinter &printer, const ChartDrawing &chart, const QString &jobName)
{
    printer.setDocName(jobName);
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
