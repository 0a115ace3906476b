// SPDX-License-Identifier: MIT
#include "ui/chart/fittedtext.h"

#include <vector>

namespace ondrix {

std::string FittedText(const PlotSurface &surface, const std::string &text, float width)
{
    if (surface.TextWidth(text) <= width)
        return text;
    const std::string ellipsis = "\u2026";
    // Where each character starts, so that a cut never splits one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    const auto cut = [&](std::size_t characters) {
        std::string shown = text.substr(0, characters < starts.size() ? starts[characters] : text.size());
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        return shown + ellipsis;
    };
    // The most characters that fit, found in a few measures.
    std::size_t fits = 0, tooMany = starts.size();
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        if (surface.TextWidth(cut(middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return cut(fits);
}

}  // namespace ondrix
