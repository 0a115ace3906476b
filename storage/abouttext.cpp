// SPDX-License-Identifier: MIT
#include "storage/abouttext.h"

#include <algorithm>

#include "storage/boundedread.h"

namespace ondrix {

std::string ReadAboutFile(const std::filesystem::path &file)
{
    std::string text = ReadBounded(file, kAboutTextCap).text;
    text.resize(std::min(text.size(), kAboutTextCap));  // a longer text is shown up to the cap
    return text;
}

}  // namespace ondrix
