// SPDX-License-Identifier: MIT
#include "core/textdecode.h"

#include <array>
#include <cstdint>

namespace ondrix {

namespace {

// windows-1253, bytes 0x80..0xFF; U+FFFD where the code page has no character.
constexpr std::array<char16_t, 128> kWindows1253High{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0xFFFD, 0x2039, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0xFFFD, 0x203A, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD,
    0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0xFFFD, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
    0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F,
    0x0390, 0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397,
    0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D, 0x039E, 0x039F,
    0x03A0, 0x03A1, 0xFFFD, 0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7,
    0x03A8, 0x03A9, 0x03AA, 0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF,
    0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF,
    0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4, 0x03C5, 0x03C6, 0x03C7,
    0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0xFFFD,};

// Encodes one code point as UTF-8 in one to three bytes. Callers pass only ASCII bytes or char16_t
// table entries, so nothing needs four bytes. Example: U+0800 gives E0 A0 80.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two-byte form: the top five bits go in the lead byte and the low six in the
        // continuation. Example: U+00E9 gives C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Walks the input one character at a time. The lead byte gives the number of continuation bytes
// and the first payload bits, and each continuation adds six more bits. The whole value is then
// checked. Empty input is valid.
bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return false;
        }
        // The character's last byte, at i + extra, must lie inside the input, so a character cut
        // short at the end fails.
        if (i + static_cast<std::size_t>(extra) >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // This is the smallest value each length may carry. Example: C0 80 builds 0 with extra 1,
        // which is below 0x80, so it is rejected as overlong.
        constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[static_cast<std::size_t>(extra)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;  // overlong forms, surrogates and values beyond Unicode
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Mixed input that is only partly UTF-8 still decodes byte by byte, so the result is always valid
// UTF-8.
std::string DecodeAboutText(std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    // A byte may become up to three bytes, so twice the size is only a starting guess, and the
    // string grows past it if needed.
    out.reserve(bytes.size() * 2);
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // High bytes index the table from 0x80. Example: 0xC1 reads entry 65.
        AppendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kWindows1253High[b - 0x80]});
    }
    return out;
}

// Counts characters by their lead bytes, so a break never splits a multi-byte character. longest
// must be above zero, because the reserve divides by it.
std::string BreakLongLines(std::string_view utf8, std::size_t longest)
{
    std::string out;
    out.reserve(utf8.size() + utf8.size() / longest);
    std::size_t run = 0;  // characters since the last line break
    for (const char byte : utf8) {
        const bool starts = !IsUtf8Continuation(byte);
        // The break goes before the character that would be number longest + 1. A newline there
        // needs none. Example with longest 7: "abcdefgh" becomes "abcdefg\nh".
        if (starts && run == longest && byte != '\n') {
            out += '\n';
            run = 0;
        }
        out += byte;
        // A newline in the text restarts the count, and continuation bytes never add to it.
        if (byte == '\n')
            run = 0;
        else if (starts)
            ++run;
    }
    return out;
}

}  // namespace ondrix
