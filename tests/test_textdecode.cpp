// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/textdecode.h"

using namespace ondrix;

// The NUL case passes its length, 10, so the string keeps the NUL and the bytes after it; valid
// UTF-8 of any kind, empty text included, comes back byte for byte.
TEST(AboutText, ValidUtf8StaysAsItIs)
{
    for (std::string text : {std::string(""), std::string("plain\r\nlines\n"), std::string("Καλημέρα €"),
                             std::string("nul\0inside", 10), std::string("\xF0\x9F\x98\x80")})
        EXPECT_EQ(DecodeAboutText(text), text);
}

TEST(AboutText, OtherBytesAreReadAsGreekCodePage)
{
    EXPECT_EQ(DecodeAboutText("\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1"), "Καλημέρα");
    EXPECT_EQ(DecodeAboutText("\x80 \xA2\xFF"), "€ Ά\xEF\xBF\xBD");  // 0xFF has no character
    EXPECT_EQ(DecodeAboutText("ok\x92"), "ok’");
}

TEST(AboutText, MalformedUtf8IsNotValid)
{
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));          // cut short
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    EXPECT_FALSE(IsValidUtf8("\x80"));
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC"));
}

// The width counts characters, not bytes: at 4, "Καλη" is eight bytes yet one full line. Each
// newline starts the count again, so "ab\nabcd" at 3 breaks only its second line, and a line that
// ends exactly at the width gets no extra break.
TEST(AboutText, LongLinesAreBrokenBetweenCharacters)
{
    EXPECT_EQ(BreakLongLines("abcdefg", 3), "abc\ndef\ng");
    EXPECT_EQ(BreakLongLines("abc\nabc\n", 3), "abc\nabc\n");  // no empty lines added
    EXPECT_EQ(BreakLongLines("ab\nabcd", 3), "ab\nabc\nd");
    EXPECT_EQ(BreakLongLines("ΚαλημέραΚ", 4), "Καλη\nμέρα\nΚ");  // never inside a character
    EXPECT_EQ(BreakLongLines(std::string(3, '\0'), 2), std::string("\0\0\n\0", 4));
    const std::string ordinary = "Ondrix draws your biorhythms.\nPhysical, emotional, intellectual.\n";
    EXPECT_EQ(BreakLongLines(ordinary), ordinary);
}
