// Printing the chart with its legend.
#pragma once

#include <QStringList>

class QImage;
class QPrinter;
class QWidget;

namespace ondrix {

// The chart scaled to the page, with the legend's rows beneath it.
void PrintChartTo(QPrinter &printer, const QImage &chart, const QStringList &legend);

// Asks for a printer, then prints; false when the user cancels.
bool PrintChart(QWidget *parent, const QImage &chart, const QStringList &legend);

}  // namespace ondrix
