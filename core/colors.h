// SPDX-License-Identifier: MIT
// Colours as 0x00BBGGRR numbers and the six colour slots.
#pragma once

#include <cstdint>

#include "core/indexedarray.h"

namespace ondrix {

using ColorRef = std::int32_t;

// Slots 1..6.
using ColorSlots = OneBased<ColorRef, 6>;

enum ColorSlot : int { kBackground = 1, kAxes = 2, kRuler = 3, kEmotionalSlot = 4, kPhysicalSlot = 5, kIntellectualSlot = 6 };

inline constexpr ColorRef kWhite = 0xFFFFFF;

struct Channels {
    int red, green, blue;  // each 0..255 for colours in 0..FFFFFF
};

constexpr Channels SplitColor(ColorRef c)
{
    return {c % 256, (c / 256) % 256, c / 65536};
}

constexpr ColorRef ComposeColor(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

// Default colours of slots 1..6.
inline constexpr ColorSlots kDefaultColors{{0x000000, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x00FF00, 0x0000FF}};

}  // namespace ondrix
