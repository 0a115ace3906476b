// SPDX-License-Identifier: MIT
#include "core/filenames.h"

#include <utility>

#include "core/namekey.h"

namespace ondrix {

namespace {

// The code point of the UTF-8 sequence at i and its length; a byte that starts no sound sequence
// is itself, one long.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(i);
    const std::size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || i + length > text.size())
        return {first, 1};
    char32_t c = first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) >> 6) != 0x2)
            return {first, 1};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return {c, length};
}

// The names proposed stay well within the 255 bytes a file's name may have on the disk.
constexpr std::size_t kLongestWho = 200;

}  // namespace

std::string FileNamePart(std::string_view text)
{
    std::string part;
    part.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = CodePointAt(text, i);
        // Controls and format characters too: an override would show "exe.pdf" as "fdp.exe".
        if (c == '&')
            part += '+';
        else if (IsRefusedInName(c) || (c < 0x80 && std::string_view("/\\:*?\"<>|").find(char(c)) != std::string_view::npos))
            part += '_';
        else
            part += text.substr(i, length);
        i += length;
    }
    for (char &c : part) {
        if (c != '.')
            break;
        c = '_';
    }
    return part;
}

std::string ShortFileNamePart(std::string_view text)
{
    std::string name = FileNamePart(text);
    if (name.size() > kLongestWho) {
        std::size_t cut = kLongestWho;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;  // never inside a character
        name.resize(cut);
    }
    return name;
}

std::string ProposedFileName(std::string_view who, std::string_view what, DateSerial date, std::string_view suffix)
{
    const std::string name = ShortFileNamePart(who);
    return (name.empty() ? std::string("Ondrix") : name) + " " + FileNamePart(what) + " " + IsoDate(date) + "." +
           FileNamePart(suffix);
}

}  // namespace ondrix
