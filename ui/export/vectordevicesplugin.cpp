// SPDX-License-Identifier: MIT
#include "ui/export/vectordevicesplugin.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace ondrix {

// The printer is set up before the dialog opens, so the dialog offers the job name and any given
// orientation and page size; an empty optional keeps the printer's own default.
std::unique_ptr<QPagedPaintDevice> VectorDevicesPlugin::ChoosePrinter(QWidget *parent, const QString &jobName,
                                                                      std::optional<QPageLayout::Orientation> orientation,
                                                                      const std::optional<QPageSize> &pageSize)
{
    auto printer = std::make_unique<QPrinter>();
    printer->setDocName(jobName);
    if (orientation)
        printer->setPageOrientation(*orientation);
    if (pageSize)
        printer->setPageSize(*pageSize);
    QPrintDialog dialog(printer.get(), parent);
    // On cancel the unique_ptr leaves scope and destroys the printer; the caller gets null.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

void VectorDevicesPlugin::ReadyPrinter(QPagedPaintDevice &device, const QString &jobName, int resolution)
{
    // Only a QPrinter takes a job name and resolution; any other paged device returns untouched.
    auto *printer = dynamic_cast<QPrinter *>(&device);
    if (!printer)
        return;
    printer->setDocName(jobName);
    if (resolution > 0)
        printer->setResolution(resolution);
}

std::unique_ptr<QPaintDevice> VectorDevicesPlugin::SvgWriter(QIODevice &out, const SvgDocument &document)
{
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&out);
    svg->setSize(document.size);
    // The view box matches the size, so the painter's units map one to one onto the SVG's
    // coordinates.
    svg->setViewBox(QRect(QPoint(0, 0), document.size));
    svg->setResolution(document.resolution);
    // QSvgGenerator writes both as they are, between tags: a name with & or < would break the file.
    svg->setTitle(document.title.toHtmlEscaped());
    svg->setDescription(document.description.toHtmlEscaped());
    return svg;
}

}  // namespace ondrix
