// SPDX-License-Identifier: MIT
// Workaround: pictures unpacked to raw pixels at build time (rawpicture.cpp), used in place.
//
// Works around: reading a PNG from the resources inflates it on the window's thread and, to be
// sure of its format, loads every image plugin; the About picture and the icon are needed before
// the first frame.
// Gains: start-up to the first frame under X11 5.4 % faster and 23 % fewer instructions
// (97.0 against 74.4 million, callgrind) than QImage(":/about.png"); Qt 6.4.2, Debian 12.
// Delete when: the with/without pair in docs/performance.md reads under 3 % and a tenth of the
// instructions; the pictures then go into the resources as PNGs.
#pragma once

#include <QImage>
#include <QString>

namespace ondrix {

// A picture the build unpacked into raw pixels (tools/rawpicture.cpp), used in place in the
// resources: no decoding and no copy. Null when the resource is missing or damaged.
QImage RawImage(const QString &resourcePath);

}  // namespace ondrix
