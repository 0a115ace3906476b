// Turns the bytes of the About text into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ondrix {

bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8 stays as it is; anything else is read as the Greek code page windows-1253.
std::string DecodeAboutText(std::string_view bytes);

}  // namespace ondrix
