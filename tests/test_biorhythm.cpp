// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "core/biorhythm.h"

using namespace ondrix;

// Curve heights worked out apart from the program: 15 - amplitude x sin(2 pi n / period), with
// amplitudes 13, 5 and 8 and periods 28, 23 and 33 (emotional, physical, intellectual).
struct HeightCase {
    std::int32_t d;
    double emotional, physical, intellectual;
};

class CurveHeights : public testing::TestWithParam<HeightCase> {};

TEST_P(CurveHeights, AtChosenDays)
{
    const auto &c = GetParam();
    EXPECT_NEAR(ChartY(c.d, kEmotional), c.emotional, 1e-8);
    EXPECT_NEAR(ChartY(c.d, kPhysical), c.physical, 1e-8);
    EXPECT_NEAR(ChartY(c.d, kIntellectual), c.intellectual, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Days, CurveHeights, testing::Values(
    HeightCase{0, 15, 15, 15},
    HeightCase{3, 6.894632576, 11.345820179, 10.674873460},
    HeightCase{6, 2.325937142, 10.011656154, 7.722944037},
    HeightCase{7, 2, 10.288695389, 7.225507453},
    HeightCase{17, 23.105367424, 19.988343846, 15.760448346},
    HeightCase{-5, 26.712595283, 19.895420438, 21.516607616},
    HeightCase{10000, 4.836190728, 19.895420438, 13.485990045}));

struct LegendCase {
    std::int32_t d;
    const char *emotional, *physical, *intellectual, *average;
};

class LegendTable : public testing::TestWithParam<LegendCase> {};

TEST_P(LegendTable, Texts)
{
    const auto &c = GetParam();
    EXPECT_EQ(LegendText(c.d, kEmotional), std::string(" Emotional : ") + c.emotional);
    EXPECT_EQ(LegendText(c.d, kPhysical), std::string(" Physical : ") + c.physical);
    EXPECT_EQ(LegendText(c.d, kIntellectual), std::string(" Intellectual : ") + c.intellectual);
    EXPECT_EQ(AverageText(c.d), std::string(" Average : ") + c.average);
}

INSTANTIATE_TEST_SUITE_P(Days, LegendTable, testing::Values(
    LegendCase{0, " Crucial Day", " Crucial Day", " Crucial Day", " 0%"},
    LegendCase{1, "22%", "27%", "19%", " 22%"},
    LegendCase{7, "100%", "94%", "97%", " 97%"},
    LegendCase{14, " Crucial Day", "-63%", "46%", "-6%"},
    LegendCase{21, "-100%", "-52%", "-76%", "-76%"},
    LegendCase{-1, "-22%", "-27%", "-19%", "-23%"},
    LegendCase{10000, "78%", "-98%", "19%", "-1%"},
    LegendCase{43, "-22%", "-73%", "95%", "-1%"},
    LegendCase{-14, " Crucial Day", "63%", "-46%", " 5%"},
    // Triple crucial days: every curve on the middle line averages to 0, before birth too, where the
    // emotional half period's sine is a hair below zero (-10626 = -14 mod 28, 0 mod 23 and 33).
    LegendCase{-10626, " Crucial Day", " Crucial Day", " Crucial Day", " 0%"},
    LegendCase{10626, " Crucial Day", " Crucial Day", " Crucial Day", " 0%"},
    LegendCase{-21252, " Crucial Day", " Crucial Day", " Crucial Day", " 0%"}));

TEST(Biorhythm, PercentText)
{
    EXPECT_EQ(PercentText(7.3), "07%");
    EXPECT_EQ(PercentText(22.25), "22%");
    EXPECT_EQ(PercentText(-63.1), "-63%");
    EXPECT_EQ(PercentText(-5.2), "-05%");
    EXPECT_EQ(PercentText(99.99), "100%");
    EXPECT_EQ(PercentText(0.4), " Crucial Day");
    EXPECT_EQ(PercentText(-3.2e-13), " Crucial Day");
}

// A cycle is crucial where its sine rounds to 0 %: at its start and, for the emotional cycle,
// at the half period; at every other position the sine is at least 9 %. Checked for the legend's
// text and for the decision the exports ask, over runs of days at both ends of the calendar.
TEST(Biorhythm, CrucialDaysOnlyAtTheirPositions)
{
    const std::int32_t span = static_cast<std::int32_t>(kLastDate - kFirstDate);
    for (const auto &[first, last] : {std::pair{-2000, 2000}, std::pair{span - 40000, span},
                                     std::pair{-span, -span + 40000}}) {
        for (std::int32_t d = first; d <= last; ++d) {
            const bool emotional = d % 28 == 0 || d % 28 == 14 || d % 28 == -14;
            const bool physical = d % 23 == 0, intellectual = d % 33 == 0;
            ASSERT_EQ(LegendText(d, kEmotional).ends_with(" Crucial Day"), emotional) << d;
            ASSERT_EQ(LegendText(d, kPhysical).ends_with(" Crucial Day"), physical) << d;
            ASSERT_EQ(LegendText(d, kIntellectual).ends_with(" Crucial Day"), intellectual) << d;
            ASSERT_EQ(IsCrucialDay(d, kEmotional), emotional) << d;
            ASSERT_EQ(IsCrucialDay(d, kPhysical), physical) << d;
            ASSERT_EQ(IsCrucialDay(d, kIntellectual), intellectual) << d;
        }
    }
}

// Every cycle, the further ones too, is crucial exactly where its curve stands on the middle line:
// the start of a period and half way through an even one (28 and 38 days). The crossings of the
// odd periods fall between two days and mark neither. CrucialCycles lists them in the table's order.
TEST(Biorhythm, CrucialCyclesFollowTheOneRule)
{
    for (std::int32_t d = -3000; d <= 3000; ++d) {
        std::vector<const BiorhythmCycle *> expected;
        for (const BiorhythmCycle *cycle : kTableCycles) {
            const std::int32_t position = d % cycle->Period;
            const bool onTheLine = position == 0 || (cycle->Period % 2 == 0 && 2 * position % cycle->Period == 0);
            ASSERT_EQ(IsCrucialDay(d, *cycle), onTheLine) << cycle->Name << ' ' << d;
            ASSERT_EQ(PercentText(CyclePercent(d, *cycle)) == " Crucial Day", onTheLine) << cycle->Name << ' ' << d;
            if (onTheLine)
                expected.push_back(cycle);
        }
        ASSERT_EQ(CrucialCycles(d, true), expected) << d;
        expected.erase(std::remove_if(expected.begin(), expected.end(),
                                      [](const BiorhythmCycle *c) { return c->Amplitude == 0; }),
                       expected.end());
        ASSERT_EQ(CrucialCycles(d, false), expected) << d;
    }
    // Day 0: every cycle, physical first as in the table's columns.
    const auto all = CrucialCycles(0, true);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0]->Name, "Physical");
    EXPECT_EQ(all[1]->Name, "Emotional");
    EXPECT_EQ(all[5]->Name, "Spiritual");
    // The intuitive half period, 19 of 38 days, and nothing else of the six.
    const auto half = CrucialCycles(19, true);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0]->Name, "Intuitive");
}

TEST(Biorhythm, IntellectualPositionTenIsJustAboveTheHalf)
{
    EXPECT_NEAR(CyclePercent(43, kIntellectual), 94.50008, 1e-5);
    EXPECT_EQ(PercentText(CyclePercent(10, kIntellectual)), "95%");
}

TEST(Biorhythm, ChartYContinuesThroughTheBirthDate)
{
    for (const auto &cycle : kCycles) {
        for (std::int32_t n = -40; n < 0; ++n) {
            const std::int32_t positive = n + cycle.Period * 2;
            EXPECT_NEAR(ChartY(n, cycle), ChartY(positive, cycle), 1e-12) << cycle.Name << ' ' << n;
        }
    }
    // Before the birth date, worked out apart: sin(-10 pi / 23) and sin(-18 pi / 23).
    EXPECT_NEAR(CycleSine(-5, kPhysical), -0.979084088, 1e-9);
    EXPECT_NEAR(CycleSine(-9, kPhysical), -0.631087944, 1e-9);
    EXPECT_EQ(ChartY(21, kEmotional), 28.0);
}

TEST(Biorhythm, DayNumber)
{
    EXPECT_EQ(DayNumber(29152, 29152), 0);
    EXPECT_EQ(DayNumber(29152, 29152 + 10000), 10000);
    EXPECT_EQ(DayNumber(29152, 29151), -1);
}
