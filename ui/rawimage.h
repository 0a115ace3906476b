#pragma once

#include <QImage>
#include <QString>

namespace ondrix {

// A picture the build unpacked into raw pixels (tools/rawpicture.cpp), used in place in the
// resources: no decoding and no copy. Null when the resource is missing or damaged.
QImage RawImage(const QString &resourcePath);

}  // namespace ondrix
