// SPDX-License-Identifier: MIT
#include "core/filenames.h"

namespace ondrix {

std::string FileNamePart(std::string_view text)
{
    std::string part;
    part.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            part += '+';
        else if (byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            part += '_';
        else
            part += c;  // UTF-8 sequences pass whole: none of their bytes is below 0x80
    }
    for (char &c : part) {
        if (c != '.')
            break;
        c = '_';
    }
    return part;
}

std::string ProposedFileName(std::string_view who, std::string_view what, DateSerial date, std::string_view suffix)
{
    const std::string name = FileNamePart(who);
    return (name.empty() ? std::string("Ondrix") : name) + " " + FileNamePart(what) + " " + IsoDate(date) + "." +
           FileNamePart(suffix);
}

}  // namespace ondrix
