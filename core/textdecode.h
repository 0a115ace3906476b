// SPDX-License-Identifier: MIT
// Turns the bytes of the About text into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ondrix {

bool IsValidUtf8(std::string_view bytes);

// A byte inside a UTF-8 character, not its first: text is never broken before one.
constexpr bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Valid UTF-8 stays as it is; anything else is read as the Greek code page windows-1253.
std::string DecodeAboutText(std::string_view bytes);

// Laying out a paragraph takes time that grows with the square of its length, so a line of
// UTF-8 text longer than `longest` characters is broken there; no real About text has such a
// line. Where a line breaks in a text box that wraps anywhere hardly changes.
inline constexpr std::size_t kLongestAboutLine = 4096;
std::string BreakLongLines(std::string_view utf8, std::size_t longest = kLongestAboutLine);

}  // namespace ondrix
