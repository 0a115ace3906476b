// SPDX-License-Identifier: MIT
// The plugin that prints through Qt's QPrinter and writes SVG through QSvgGenerator; see
// vectordevices.h.
#pragma once

#include <QObject>

#include "ui/export/vectordevices.h"

namespace ondrix {

class VectorDevicesPlugin : public QObject, public VectorDevices {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OndrixVectorDevices_iid)
    Q_INTERFACES(ondrix::VectorDevices)
public:
    std::unique_ptr<QPagedPaintDevice> ChoosePrinter(QWidget *parent, const QString &jobName,
                                                     std::optional<QPageLayout::Orientation> orientation,
                                                     const std::optional<QPageSize> &pageSize) override;
    void ReadyPrinter(QPagedPaintDevice &printer, const QString &jobName, int resolution) override;
    std::unique_ptr<QPaintDevice> SvgWriter(QIODevice &out, const SvgDocument &document) override;
};

}  // namespace ondrix
