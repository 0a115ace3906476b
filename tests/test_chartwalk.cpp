// SPDX-License-Identifier: MIT
// The walk's jumps: next and previous crucial days, peaks and troughs, against days worked out
// from the cycles' periods.
#include <gtest/gtest.h>

#include "core/chartwalk.h"

using namespace ondrix;

namespace {

const DateSerial kBirth = *SerialFromParts(2000, 1, 1);

}  // namespace

struct MarkCase {
    const char *what;
    int from;  // days after birth
    std::vector<const BiorhythmCycle *> cycles;
    WalkMark mark;
    int step;
    int day;  // days after birth of the mark found
    const BiorhythmCycle *cycle;
};

class Marks : public testing::TestWithParam<MarkCase> {};

TEST_P(Marks, Found)
{
    const MarkCase &c = GetParam();
    const auto found = NextMark(kBirth, *AddToDate(kBirth, DateUnit::Day, c.from), c.cycles, c.mark, c.step);
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(DayDifference(kBirth, found->day), c.day) << c.what;
    EXPECT_EQ(found->cycle, c.cycle) << c.what;
}

// Crucial days at multiples of the period and of the emotional half period; peaks at days 6, 7
// and 8 (of 23, 28 and 33: sin 2 pi 6/23 = 0.998 between 0.979 and 0.942), troughs at 17, 21, 25.
const std::vector<const BiorhythmCycle *> kAll{&kPhysical, &kEmotional, &kIntellectual};
INSTANTIATE_TEST_SUITE_P(Days, Marks, testing::Values(
    MarkCase{"physical crucial, ahead", 0, {&kPhysical}, WalkMark::CrucialDay, 1, 23, &kPhysical},
    MarkCase{"emotional crucial at the half period", 0, {&kEmotional}, WalkMark::CrucialDay, 1, 14, &kEmotional},
    MarkCase{"emotional crucial, back", 27, {&kEmotional}, WalkMark::CrucialDay, -1, 14, &kEmotional},
    MarkCase{"intellectual crucial, back past birth", 5, {&kIntellectual}, WalkMark::CrucialDay, -1, 0, &kIntellectual},
    MarkCase{"intellectual crucial before birth", -1, {&kIntellectual}, WalkMark::CrucialDay, -1, -33, &kIntellectual},
    MarkCase{"any crucial, ahead", 0, kAll, WalkMark::CrucialDay, 1, 14, &kEmotional},
    MarkCase{"any crucial, after the emotional one", 14, kAll, WalkMark::CrucialDay, 1, 23, &kPhysical},
    MarkCase{"any crucial, back", 30, kAll, WalkMark::CrucialDay, -1, 28, &kEmotional},
    MarkCase{"all three on day 0, the first named", 1, kAll, WalkMark::CrucialDay, -1, 0, &kPhysical},
    MarkCase{"physical peak", 0, {&kPhysical}, WalkMark::Peak, 1, 6, &kPhysical},
    MarkCase{"physical peak, from the peak itself", 6, {&kPhysical}, WalkMark::Peak, 1, 29, &kPhysical},
    MarkCase{"emotional peak", 0, {&kEmotional}, WalkMark::Peak, 1, 7, &kEmotional},
    MarkCase{"intellectual peak", 0, {&kIntellectual}, WalkMark::Peak, 1, 8, &kIntellectual},
    MarkCase{"any peak", 0, kAll, WalkMark::Peak, 1, 6, &kPhysical},
    MarkCase{"any peak, back", 30, kAll, WalkMark::Peak, -1, 29, &kPhysical},
    MarkCase{"physical trough", 0, {&kPhysical}, WalkMark::Trough, 1, 17, &kPhysical},
    MarkCase{"emotional trough", 0, {&kEmotional}, WalkMark::Trough, 1, 21, &kEmotional},
    MarkCase{"intellectual trough", 0, {&kIntellectual}, WalkMark::Trough, 1, 25, &kIntellectual},
    MarkCase{"emotional trough before birth", 0, {&kEmotional}, WalkMark::Trough, -1, -7, &kEmotional},
    MarkCase{"any trough, back", 24, kAll, WalkMark::Trough, -1, 21, &kEmotional}));

TEST(Marks, NothingPastTheCalendar)
{
    EXPECT_FALSE(NextMark(kBirth, kLastDate, kAll, WalkMark::Peak, 1));
    EXPECT_FALSE(NextMark(kBirth, kFirstDate, kAll, WalkMark::CrucialDay, -1));
    // Two days before the end: the intellectual cycle's next crucial day lies beyond.
    const DateSerial nearEnd = kLastDate - 2;
    const int position = DayDifference(kBirth, nearEnd) % 33;
    ASSERT_GT(position, 0);
    ASSERT_LT(position, 31);
    EXPECT_FALSE(NextMark(kBirth, nearEnd, {&kIntellectual}, WalkMark::CrucialDay, 1));
}

// Over many periods on both sides of birth: exactly one peak and one trough a period, and the
// peak the highest day of its period.
TEST(Marks, OnePeakAndOneTroughEachPeriod)
{
    for (const BiorhythmCycle &cycle : kCycles)
        for (int first = -2000; first < 2000; first += cycle.Period) {
            int peaks = 0, troughs = 0;
            for (int n = first; n < first + cycle.Period; ++n) {
                peaks += IsMarked(n, cycle, WalkMark::Peak) ? 1 : 0;
                troughs += IsMarked(n, cycle, WalkMark::Trough) ? 1 : 0;
                if (IsMarked(n, cycle, WalkMark::Peak)) {
                    EXPECT_GT(CyclePercent(n, cycle), 97) << cycle.Name << " " << n;
                }
                if (IsMarked(n, cycle, WalkMark::Trough)) {
                    EXPECT_LT(CyclePercent(n, cycle), -97) << cycle.Name << " " << n;
                }
            }
            EXPECT_EQ(peaks, 1) << cycle.Name << " from " << first;
            EXPECT_EQ(troughs, 1) << cycle.Name << " from " << first;
        }
}
