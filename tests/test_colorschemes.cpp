// SPDX-License-Identifier: MIT
// The chart's colour schemes, measured as eyes see them: every curve stands 3:1 against the
// background (WCAG 2's contrast ratio), and the three cycles of the colour-blind schemes stay apart
// for red-blind and green-blind eyes, simulated.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/colorschemes.h"

using namespace ondrix;

namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vec LinearRgb(ColorRef color)
{
    const Channels c = SplitColor(color);
    return {Linear(c.red), Linear(c.green), Linear(c.blue)};
}

double Luminance(const Vec &rgb) { return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]; }

double Contrast(ColorRef a, ColorRef b)
{
    const double la = Luminance(LinearRgb(a)), lb = Luminance(LinearRgb(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Dichromat simulation by Viénot, Brettel and Mollon (1999), as the matrices on linear sRGB
// that their method reduces to: each maps a colour onto the plane that the dichromat sees.
constexpr Matrix kProtanopia{{{0.11238, 0.88762, 0.0}, {0.11238, 0.88762, 0.0}, {0.00401, -0.00401, 1.0}}};
constexpr Matrix kDeuteranopia{{{0.29275, 0.70725, 0.0}, {0.29275, 0.70725, 0.0}, {-0.02234, 0.02234, 1.0}}};

Vec Simulated(const Matrix &m, const Vec &rgb)
{
    Vec out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

// CIE L*a*b* under D65 from linear sRGB.
Vec Lab(const Vec &rgb)
{
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE 1976 colour difference between two colours as the dichromat sees them.
double SimulatedDeltaE(const Matrix &m, ColorRef a, ColorRef b)
{
    const Vec la = Lab(Simulated(m, LinearRgb(a))), lb = Lab(Simulated(m, LinearRgb(b)));
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// The smallest difference between any two of the three curves. 20 is plainly apart on a chart
// of thin lines; the default yellow and green, which a red-blind user sees merge, measure under 10.
double ClosestCurves(const Matrix &m, const ColorSlots &colors)
{
    const int curves[] = {kEmotionalSlot, kPhysicalSlot, kIntellectualSlot};
    double closest = 1e9;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            closest = std::min(closest, SimulatedDeltaE(m, colors[curves[i]], colors[curves[j]]));
    return closest;
}

constexpr double kApart = 20;

struct SchemeCase {
    const char *name;
    ColorScheme scheme;
    bool forColourBlindEyes;
};

void PrintTo(const SchemeCase &c, std::ostream *out) { *out << c.name; }

}  // namespace

class Schemes : public testing::TestWithParam<SchemeCase> {};

TEST_P(Schemes, EveryCurveStandsOutAgainstTheBackground)
{
    const ColorSlots &colors = ColorsOf(GetParam().scheme);
    for (int slot : {kAxes, kRuler, kEmotionalSlot, kPhysicalSlot, kIntellectualSlot})
        EXPECT_GE(Contrast(colors[slot], colors[kBackground]), 3.0) << "slot " << slot;
}

// The curve switches and the legend rows wear the curves' colours, and the Rulers switch the axes'
// colour, under the controls' own black words.
TEST_P(Schemes, TheSwitchesWordsStayReadable)
{
    const ColorSlots &colors = ColorsOf(GetParam().scheme);
    for (int slot : {kAxes, kEmotionalSlot, kPhysicalSlot, kIntellectualSlot})
        EXPECT_GE(Contrast(colors[slot], 0), 3.0) << "slot " << slot;
}

TEST_P(Schemes, CurvesStayApartForRedAndGreenBlindEyes)
{
    if (!GetParam().forColourBlindEyes)
        GTEST_SKIP() << "not made for colour-blind eyes";
    const ColorSlots &colors = ColorsOf(GetParam().scheme);
    EXPECT_GE(ClosestCurves(kProtanopia, colors), kApart);
    EXPECT_GE(ClosestCurves(kDeuteranopia, colors), kApart);
}

TEST_P(Schemes, KnownByItsColours)
{
    EXPECT_EQ(SchemeOf(ColorsOf(GetParam().scheme)), GetParam().scheme);
    ColorSlots changed = ColorsOf(GetParam().scheme);
    changed[kRuler] ^= 1;  // one channel one step off: the user's own colours
    EXPECT_EQ(SchemeOf(changed), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(All, Schemes,
                         testing::Values(SchemeCase{"Classic", ColorScheme::Classic, false},
                                         SchemeCase{"SafeOnDark", ColorScheme::SafeOnDark, true},
                                         SchemeCase{"SafeOnLight", ColorScheme::SafeOnLight, true},
                                         SchemeCase{"HighContrast", ColorScheme::HighContrast, true}),
                         [](const testing::TestParamInfo<SchemeCase> &info) { return std::string(info.param.name); });

// The measure tells the faults it is there for: the default yellow and green merge for a
// red-blind user, and yellow on white is nearly invisible.
TEST(SchemeMeasures, CatchTheDefaultsFaults)
{
    EXPECT_LT(ClosestCurves(kProtanopia, kDefaultColors), kApart);
    EXPECT_LT(Contrast(kDefaultColors[kEmotionalSlot], kWhite), 3.0);
}

TEST(SchemeMeasures, ContrastOfKnownPairs)
{
    EXPECT_NEAR(Contrast(kWhite, 0), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(ComposeColor(118, 118, 118), kWhite), 4.54, 0.01);
}
