// SPDX-License-Identifier: MIT
// The names proposed for saved files: one pattern, and no name that steers a path or holds "&".
#include <gtest/gtest.h>

#include "core/filenames.h"

using namespace ondrix;

namespace {

struct NameCase {
    const char *who, *what, *suffix, *expected;
};

class ProposedNames : public testing::TestWithParam<NameCase> {};

}  // namespace

TEST_P(ProposedNames, FollowThePattern)
{
    const NameCase &c = GetParam();
    const DateSerial date = *SerialFromParts(2026, 12, 13);
    EXPECT_EQ(ProposedFileName(c.who, c.what, date, c.suffix), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, ProposedNames, testing::Values(
    NameCase{"", "chart", "png", "Ondrix chart 2026-12-13.png"},
    NameCase{"Anna", "chart", "svg", "Anna chart 2026-12-13.svg"},
    NameCase{"Anna and Ben", "chart", "pdf", "Anna and Ben chart 2026-12-13.pdf"},
    NameCase{"Anna", "days", "csv", "Anna days 2026-12-13.csv"},
    NameCase{"Anna", "crucial days", "ics", "Anna crucial days 2026-12-13.ics"},
    NameCase{"Tom & Jerry", "chart", "png", "Tom + Jerry chart 2026-12-13.png"},
    NameCase{"../../etc/passwd", "chart", "png", "___.._etc_passwd chart 2026-12-13.png"},
    NameCase{".hidden", "days", "csv", "_hidden days 2026-12-13.csv"},
    NameCase{"a\\b:c*d?e\"f<g>h|i\nj", "chart", "png", "a_b_c_d_e_f_g_h_i_j chart 2026-12-13.png"},
    NameCase{"Zoë ☀", "Diagramm", "png", "Zoë ☀ Diagramm 2026-12-13.png"},
    NameCase{"Invoice\u202Efdp.exe", "chart", "png", "Invoice_fdp.exe chart 2026-12-13.png"},
    NameCase{"An\u200Bna \u2067x\u2069 a\u009Bb", "days", "csv", "An_na _x_ a_b days 2026-12-13.csv"}));

// Two names of a hundred and one characters each, mostly of four bytes: the proposal stays under 255 bytes and ends
// on a whole character.
TEST(ProposedNamesBound, StayUnder255Bytes)
{
    std::string who = "a";  // so that 200 bytes end inside a character
    for (int i = 0; i < 100; ++i)
        who += "\U0001F600";
    who += " and " + who;
    const std::string name = ProposedFileName(who, "crucial days", *SerialFromParts(2026, 12, 13), "ics");
    EXPECT_LT(name.size(), 255u);
    EXPECT_TRUE(name.ends_with(" crucial days 2026-12-13.ics"));
    EXPECT_EQ(name.rfind("\U0001F600"), name.size() - std::string(" crucial days 2026-12-13.ics").size() - 4);
}
