// SPDX-License-Identifier: MIT
// What the window asks of printers and SVG files. They live in a plugin of the program's own, so
// that the toolkit's printing and SVG libraries are loaded at the first print or SVG file and
// never at start-up.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QtPlugin>
#include <memory>
#include <optional>

class QIODevice;
class QWidget;

namespace ondrix {

struct SvgDocument {
    QSize size;          // in the units the painter draws in
    int resolution = 0;  // units to the inch
    QString title;       // plain text
    QString description;  // plain text
};

class VectorDevices {
public:
    virtual ~VectorDevices() = default;
    // The printer the user chooses in the print dialog over parent, named jobName and offered
    // with the page's orientation and size where they are given; null when the user cancels.
    virtual std::unique_ptr<QPagedPaintDevice> ChoosePrinter(QWidget *parent, const QString &jobName,
                                                             std::optional<QPageLayout::Orientation> orientation,
                                                             const std::optional<QPageSize> &pageSize) = 0;
    // Names a printer's job and, when resolution is above 0, lays its pages out at that many
    // units to the inch; another paged device is left as it is.
    virtual void ReadyPrinter(QPagedPaintDevice &printer, const QString &jobName, int resolution) = 0;
    // A device that writes the document to out as SVG while it is painted on.
    virtual std::unique_ptr<QPaintDevice> SvgWriter(QIODevice &out, const SvgDocument &document) = 0;
};

// The plugin's file, beside the program, and its interface as loaded.
inline constexpr const char *kVectorPluginFileName = "ondrix-vector.so";
VectorDevices *LoadVectorDevices(QString *error);

}  // namespace ondrix

// A new number whenever the interface changes, so that a plugin built for another is refused.
#define OndrixVectorDevices_iid "org.example.Ondrix.VectorDevices/1"
Q_DECLARE_INTERFACE(ondrix::VectorDevices, OndrixVectorDevices_iid)
