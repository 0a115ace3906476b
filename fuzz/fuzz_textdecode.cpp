// SPDX-License-Identifier: MIT
// Any bytes as the About text: the text box always gets valid UTF-8 with no line longer than
// it can lay out at once, and valid UTF-8 comes through as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/textdecode.h"
#include "fuzzsupport.h"

using namespace ondrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::string decoded = DecodeAboutText(bytes);
    Require(IsValidUtf8(decoded));
    if (IsValidUtf8(bytes))
        Require(decoded == bytes);

    constexpr std::size_t kLongest = 7;  // small, so that short inputs reach the breaks
    const std::string broken = BreakLongLines(decoded, kLongest);
    Require(IsValidUtf8(broken));
    std::size_t run = 0;
    for (const char byte : broken) {
        if (byte == '\n') {
            run = 0;
        } else if (!IsUtf8Continuation(byte)) {
            Require(++run <= kLongest);
        }
    }
    // Only line breaks were added.
    std::size_t j = 0;
    for (const char byte : decoded) {
        while (j < broken.size() && broken[j] != byte && broken[j] == '\n')
            ++j;
        Require(j < broken.size() && broken[j] == byte);
        ++j;
    }
    return 0;
}
