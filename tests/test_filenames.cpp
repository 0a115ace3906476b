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
    NameCase{"Zoë ☀", "Diagramm", "png", "Zoë ☀ Diagramm 2026-12-13.png"}));
