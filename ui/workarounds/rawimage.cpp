// SPDX-License-Identifier: MIT
#include "ui/workarounds/rawimage.h"

#include <QResource>
#include <cstring>

namespace ondrix {

QImage RawImage(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    // The header holds width, height and a QImage::Format value as 32-bit integers in host byte
    // order.
    qint32 header[3];
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof header))
        return {};
    // The header is copied out because the resource data need not be aligned for qint32.
    std::memcpy(header, resource.data(), sizeof header);
    const auto [width, height, format] = header;
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    // The bound keeps the stride and the size within range: 16384 × 4 = 65536 bytes a row.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384
        || resource.size() < qint64(sizeof header) + qint64(width) * height * 4)
        return {};
    // The image points into the resource's memory without copying it.
    return QImage(resource.data() + sizeof header, width, height, width * 4,
                  QImage::Format(format));
}

}  // namespace ondrix
