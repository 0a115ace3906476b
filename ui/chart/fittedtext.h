// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "ui/chart/plotsurface.h"

namespace ondrix {

// The text as the surface's font draws it within width: whole, or cut after as many whole
// characters as fit before an ellipsis. Names may be a hundred characters long; drawn whole,
// they would run over the title beside them or off the picture.
std::string FittedText(const PlotSurface &surface, const std::string &text, float width);

}  // namespace ondrix
