// SPDX-License-Identifier: MIT
// Ready-made sets of the six chart colours, for eyes that the default ones fail: the red-blind
// and green-blind (Okabe and Ito's palette, told apart by lightness as much as by hue), and
// anyone who needs the curves to stand out hard against the background.
#pragma once

#include <array>
#include <optional>

#include "core/colors.h"

namespace ondrix {

enum class ColorScheme { Classic, SafeOnDark, SafeOnLight, HighContrast };

struct ColorSchemeColors {
    ColorScheme scheme;
    ColorSlots colors;
};

inline constexpr std::array<ColorSchemeColors, 4> kColorSchemes{{
    {ColorScheme::Classic, kDefaultColors},
    // Black; white axes and ruler; vermilion (213, 94, 0), sky blue (86, 180, 233), yellow (240, 228, 66).
    {ColorScheme::SafeOnDark,
     {{ComposeColor(0, 0, 0), ComposeColor(255, 255, 255), ComposeColor(255, 255, 255), ComposeColor(213, 94, 0),
       ComposeColor(86, 180, 233), ComposeColor(240, 228, 66)}}},
    // White; grey axes (the Rulers switch wears their colour under black words), dark grey ruler;
    // vermilion, blue (0, 114, 178), bluish green (0, 158, 115).
    {ColorScheme::SafeOnLight,
     {{ComposeColor(255, 255, 255), ComposeColor(118, 118, 118), ComposeColor(64, 64, 64), ComposeColor(213, 94, 0),
       ComposeColor(0, 114, 178), ComposeColor(0, 158, 115)}}},
    // Black; white axes and ruler; pure yellow, cyan and magenta, each at least 6:1 on black.
    {ColorScheme::HighContrast,
     {{ComposeColor(0, 0, 0), ComposeColor(255, 255, 255), ComposeColor(255, 255, 255), ComposeColor(255, 255, 0),
       ComposeColor(0, 255, 255), ComposeColor(255, 0, 255)}}},
}};

inline constexpr const ColorSlots &ColorsOf(ColorScheme scheme)
{
    for (const ColorSchemeColors &entry : kColorSchemes)
        if (entry.scheme == scheme)
            return entry.colors;
    return kDefaultColors;
}

// The scheme whose six colours these are, all of them; none for colours of the user's own.
inline constexpr std::optional<ColorScheme> SchemeOf(const ColorSlots &colors)
{
    for (const ColorSchemeColors &entry : kColorSchemes)
        if (entry.colors == colors)
            return entry.scheme;
    return std::nullopt;
}

}  // namespace ondrix
