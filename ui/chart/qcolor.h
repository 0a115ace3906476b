// SPDX-License-Identifier: MIT
// The program's 0x00BBGGRR colours as the toolkit's colours.
#pragma once

#include <QColor>

#include "core/colors.h"

namespace ondrix {

// The top byte is ignored, as the surfaces that show the colour ignore it.
inline QColor ToQColor(ColorRef color)
{
    const Channels c = SplitColor(color & 0xFFFFFF);
    return QColor(c.red, c.green, c.blue);
}

}  // namespace ondrix
