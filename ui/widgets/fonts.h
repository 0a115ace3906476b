// SPDX-License-Identifier: MIT
// The window's fonts by their classic family names, served by free families.
#pragma once

#include <QFont>

namespace ondrix {

// Maps "Arial Black", "MS Sans Serif", "MS Serif", "Courier New" and "Verdana" to
// installed free families. Run once, before any window is made.
void InstallFontSubstitutions();

struct FontSpec {
    const char *family;
    double points;
    bool bold = false;
    bool underline = false;
};

QFont MakeFont(const FontSpec &face);

inline constexpr FontSpec kWindowFont{"MS Sans Serif", 8.25};
// The chart's font, on the screen and in every file made of it.
inline constexpr FontSpec kChartFont{"MS Serif", 9.75};

}  // namespace ondrix
