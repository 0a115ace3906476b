// SPDX-License-Identifier: MIT
// The chart printed on a page with its legend beneath, drawn as the PDF is.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace ondrix {

struct ChartDrawing;

// The same vector drawing as the PDF, on the printer's page; the job is named jobName.
void PrintChartTo(QPrinter &printer, const ChartDrawing &chart, const QString &jobName);

// Asks for a printer, then prints; false when the user cancels.
bool PrintChart(QWidget *parent, const ChartDrawing &chart, const QString &jobName);

}  // namespace ondrix
