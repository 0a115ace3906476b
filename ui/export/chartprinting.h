// SPDX-License-Identifier: MIT
// The chart printed on a page with its legend beneath, drawn as the PDF is.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace ondrix {

struct ChartDrawing;

// The same vector drawing as the PDF, on the printer's page; the job is named jobName. With a
// resolution above 0 the page is laid out at that many units to the inch, whatever the printer's.
// False when the printer or its file could not be written.
bool PrintChartTo(QPagedPaintDevice &printer, const ChartDrawing &chart, const QString &jobName, int resolution = 0);

// Says over parent that a page could not be printed.
void TellPrintFailed(QWidget *parent);


// Asks for a printer, then prints; false when the user cancels or printing is not installed,
// which the user is told over parent.
bool PrintChart(QWidget *parent, const ChartDrawing &chart, const QString &jobName);

// The printer the user chooses over parent for a job of that name, offered with the page where
// it is given; null when the user cancels or printing is not installed, which the user is told.
// The dialog's file is proposed from the name as a file may be called; the printer returned
// names the job as it is.
std::unique_ptr<QPagedPaintDevice> ChoosePrinter(QWidget *parent, const QString &jobName,
                                                 std::optional<QPageLayout::Orientation> orientation = std::nullopt,
                                                 const std::optional<QPageSize> &pageSize = std::nullopt);

}  // namespace ondrix
