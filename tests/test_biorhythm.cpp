#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "core/biorhythm.h"

using namespace ondrix;

TEST(Biorhythm, CyclePiIsTheShortConstant)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(CyclePi), 0x400921FB54442D11u);
    EXPECT_EQ(CyclePi, 3.14159265358979);
}

TEST(Biorhythm, CycleTableOrder)
{
    EXPECT_EQ(kCycles[0].Period, 28);
    EXPECT_EQ(kCycles[0].Amplitude, 13);
    EXPECT_EQ(kCycles[0].ColorSlot, 4);
    EXPECT_EQ(kCycles[1].Period, 23);
    EXPECT_EQ(kCycles[1].Amplitude, 5);
    EXPECT_EQ(kCycles[1].LegendPrefix, " Physical : ");
    EXPECT_EQ(kCycles[2].Period, 33);
    EXPECT_EQ(kCycles[2].Amplitude, 8);
    EXPECT_EQ(kCycles[2].LegendRow, 6);
}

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
    LegendCase{-14, " Crucial Day", "63%", "-46%", " 5%"}));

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

TEST(Biorhythm, CrucialDaysOnlyAtTheirPositions)
{
    for (std::int32_t d = -2000; d <= 2000; ++d) {
        const bool emotional = d % 28 == 0 || d % 28 == 14 || d % 28 == -14;
        EXPECT_EQ(LegendText(d, kEmotional).ends_with(" Crucial Day"), emotional) << d;
        EXPECT_EQ(LegendText(d, kPhysical).ends_with(" Crucial Day"), d % 23 == 0) << d;
        EXPECT_EQ(LegendText(d, kIntellectual).ends_with(" Crucial Day"), d % 33 == 0) << d;
    }
}

TEST(Biorhythm, IntellectualPositionTenIsJustAboveTheHalf)
{
    EXPECT_NEAR(CyclePercent(43, kIntellectual), 94.50008, 1e-5);
    EXPECT_EQ(PercentText(CyclePercent(10, kIntellectual)), "95%");
}

TEST(Biorhythm, ChartYContinuesThroughTheBirthDate)
{
    for (const auto &cycle : kCycles) {
        EXPECT_EQ(ChartY(0, cycle), 15.0);
        for (std::int32_t n = -40; n < 0; ++n) {
            const std::int32_t positive = n + cycle.Period * 2;
            EXPECT_NEAR(ChartY(n, cycle), ChartY(positive, cycle), 1e-12) << cycle.Name << ' ' << n;
        }
        EXPECT_GE(ChartY(cycle.Period / 4, cycle), 15.0 - cycle.Amplitude);
    }
    // A negative position uses the truncating remainder, not the periodic one.
    EXPECT_EQ(CycleSine(-5, kPhysical), std::sin((CyclePi * -10.0) / 23));
    EXPECT_EQ(ChartY(7, kEmotional), 2.0);
    EXPECT_EQ(ChartY(21, kEmotional), 28.0);
}

TEST(Biorhythm, DayNumber)
{
    EXPECT_EQ(DayNumber(29152, 29152), 0);
    EXPECT_EQ(DayNumber(29152, 29152 + 10000), 10000);
    EXPECT_EQ(DayNumber(29152, 29151), -1);
}
