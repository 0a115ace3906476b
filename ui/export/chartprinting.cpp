// SPDX-License-Identifier: MIT
#include "ui/export/chartprinting.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include "core/filenames.h"
#include "ui/export/chartpage.h"
#include "ui/export/vectordevices.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

std::unique_ptr<QPagedPaintDevice> ChoosePrinter(QWidget *parent, const QString &jobName,
                                                 std::optional<QPageLayout::Orientation> orientation,
                                                 const std::optional<QPageSize> &pageSize)
{
    QString error;
    VectorDevices *devices = LoadVectorDevices(&error);
    if (!devices) {
        // Plain text: a folder's name is text, never markup.
        WarnPlain(parent, QCoreApplication::translate("ondrix::ChartPrinting", "Cannot print"),
                  QCoreApplication::translate("ondrix::ChartPrinting",
                                              "Ondrix cannot print: the part of Ondrix that prints is missing or damaged (%1).")
                      .arg(error));
        return nullptr;
    }
    // The print dialog proposes its file from the job's name: given as a file's name may be (a
    // name's "/" would put it in a folder that is not there, a "<" made markup of the dialog's
    // alert, two long names made a name the disk refuses). The job chosen has its name as it is.
    std::unique_ptr<QPagedPaintDevice> printer =
        devices->ChoosePrinter(parent, QString::fromStdString(ShortFileNamePart(jobName.toStdString())), orientation, pageSize);
    if (printer)
        devices->ReadyPrinter(*printer, jobName, 0);
    return printer;
}

bool PrintChartTo(QPagedPaintDevice &printer, const ChartDrawing &chart, const QString &jobName, int resolution)
{
    // Without the plugin no QPrinter can have been made, so there is nothing to ready.
    if (VectorDevices *devices = LoadVectorDevices(nullptr))
        devices->ReadyPrinter(printer, jobName, resolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintChartPage(painter, chart);
    return painter.end();
}

void TellPrintFailed(QWidget *parent)
{
    WarnPlain(parent, QCoreApplication::translate("ondrix::ChartPrinting", "Cannot print"),
              QCoreApplication::translate("ondrix::ChartPrinting",
                                          "The page could not be printed: the printer or the file chosen could not be written."));
}

bool PrintChart(QWidget *parent, const ChartDrawing &chart, const QString &jobName)
{
    const std::unique_ptr<QPagedPaintDevice> printer = ChoosePrinter(parent, jobName);
    if (!printer)
        return false;
    if (!PrintChartTo(*printer, chart, jobName))
        TellPrintFailed(parent);
    return true;
}

}  // namespace ondrix
