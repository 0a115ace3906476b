// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "core/sweep.h"
#include "core/wavwriter.h"

using namespace ondrix;

namespace {

// Born on the chart's first day: day i of the chart is day i of life, so each cycle's values are
// sin(2 pi i / period) and its crucial days the multiples of its period (and of the emotional
// half period).
const DateSerial kBirth = *SerialOf(std::chrono::year_month_day{std::chrono::year{2000}, std::chrono::month{1}, std::chrono::day{1}});
const DateSerial kChartDate = *AddToDate(kBirth, DateUnit::Day, 16);

// At the normal speed a day is 30 ms of gap then 90 ms of tone: 1323 and 3969 frames.
constexpr std::size_t kGap = 1323, kTone = 3969, kSlot = kGap + kTone;

Sweep SweepOf(SweepCycles cycles, SweepSpeed speed = SweepSpeed::Normal, PitchRange pitch = {})
{
    return SynthesizeSweep({kBirth, kChartDate, cycles, speed, pitch});
}

double Left(const Sweep &s, std::size_t frame) { return s.samples[2 * frame] / 32768.0; }
double Right(const Sweep &s, std::size_t frame) { return s.samples[2 * frame + 1] / 32768.0; }

double Energy(const Sweep &s, std::size_t first, std::size_t count, int channel)
{
    double sum = 0;
    for (std::size_t f = first; f < first + count; ++f) {
        const double v = s.samples[2 * f + static_cast<std::size_t>(channel)] / 32768.0;
        sum += v * v;
    }
    return sum;
}

// The strongest frequency of a stretch of both channels together, from a Hann-windowed
// discrete Fourier transform scanned in 2 Hz steps, then in tenths around the best.
double PeakFrequency(const Sweep &s, std::size_t first, std::size_t count)
{
    std::vector<double> windowed(count);
    for (std::size_t i = 0; i < count; ++i)
        windowed[i] = (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (count - 1))) * (Left(s, first + i) + Right(s, first + i));
    const auto power = [&](double hz) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double phase = 2 * std::numbers::pi * hz * i / kSweepFrameRate;
            re += windowed[i] * std::cos(phase);
            im -= windowed[i] * std::sin(phase);
        }
        return re * re + im * im;
    };
    const auto strongest = [&](double from, double to, double step) {
        double best = from, bestPower = -1;
        for (double hz = from; hz <= to; hz += step)
            if (const double p = power(hz); p > bestPower) {
                bestPower = p;
                best = hz;
            }
        return best;
    };
    const double coarse = strongest(100, 1200, 2);
    return strongest(coarse - 2, coarse + 2, 0.1);
}

// Rising zero crossings per second over the steady middle of a tone.
double ZeroCrossingFrequency(const Sweep &s, std::size_t first, std::size_t count)
{
    std::vector<double> rises;
    for (std::size_t f = first + 1; f < first + count; ++f) {
        const double a = Left(s, f - 1) + Right(s, f - 1), b = Left(s, f) + Right(s, f);
        if (a < 0 && b >= 0)
            rises.push_back(static_cast<double>(f - 1) + a / (a - b));
    }
    return (static_cast<double>(rises.size()) - 1) * kSweepFrameRate / (rises.back() - rises.front());
}

}  // namespace

struct PitchCase {
    SweepCycles cycles;
    int day;
    double hz;  // 220 x 4^((percent + 100) / 200) of the day's whole percentage, worked apart
};

class SweepPitch : public testing::TestWithParam<PitchCase> {};

TEST_P(SweepPitch, ToneOfTheDay)
{
    const PitchCase &c = GetParam();
    const Sweep sweep = SweepOf(c.cycles);
    const std::size_t tone = c.day * kSlot + kGap;
    EXPECT_NEAR(PeakFrequency(sweep, tone, kTone), c.hz, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Days, SweepPitch, testing::Values(
    PitchCase{SweepCycles::Emotional, 7, 880},        // +100 %
    PitchCase{SweepCycles::Emotional, 21, 220},       // -100 %, under the noise
    PitchCase{SweepCycles::Emotional, 14, 440},       // crucial, 0 %
    PitchCase{SweepCycles::Emotional, 3, 676.225},    // 62 %
    PitchCase{SweepCycles::Emotional, 17, 286.295},   // -62 %
    PitchCase{SweepCycles::Emotional, 10, 755.538},   // 78 %
    PitchCase{SweepCycles::Physical, 6, 880},         // 100 % (99.8 unrounded)
    PitchCase{SweepCycles::Physical, 17, 220},
    PitchCase{SweepCycles::Physical, 3, 729.801},     // 73 %
    PitchCase{SweepCycles::Intellectual, 8, 880},
    PitchCase{SweepCycles::Intellectual, 25, 220},
    PitchCase{SweepCycles::Intellectual, 20, 286.295}));

TEST(Sweep, ZeroCrossingsAgreeOnANoiselessTone)
{
    const Sweep sweep = SweepOf(SweepCycles::Emotional);
    // Day 3 of the emotional cycle, 62 %: 676.2 Hz; the fades at its ends left out.
    EXPECT_NEAR(ZeroCrossingFrequency(sweep, 3 * kSlot + kGap + 400, kTone - 800), 676.225, 1.0);
}

TEST(Sweep, PitchRangeMovesTheScale)
{
    const Sweep sweep = SweepOf(SweepCycles::Emotional, SweepSpeed::Normal, {110, 440});
    EXPECT_NEAR(PeakFrequency(sweep, 7 * kSlot + kGap, kTone), 440, 1.0);
    EXPECT_NEAR(PeakFrequency(sweep, 14 * kSlot + kGap, kTone), 220, 1.0);
    EXPECT_NEAR(PeakFrequency(sweep, 17 * kSlot + kGap, kTone), 143.148, 1.0);
}

// The gap before a day's tone is silent but for the click of a crucial day.
TEST(Sweep, ClicksExactlyOnCrucialDays)
{
    const std::pair<SweepCycles, std::set<int>> cases[]{
        {SweepCycles::Emotional, {0, 14, 28}},
        {SweepCycles::Physical, {0, 23}},
        {SweepCycles::Intellectual, {0}},
    };
    for (const auto &[cycles, crucial] : cases) {
        const Sweep sweep = SweepOf(cycles);
        std::set<int> clicked;
        for (int day = 0; day < kSweepDays; ++day)
            if (Energy(sweep, day * kSlot, kGap, 0) + Energy(sweep, day * kSlot, kGap, 1) > 0)
                clicked.insert(day);
        EXPECT_EQ(clicked, crucial) << static_cast<int>(cycles);
    }
}

TEST(Sweep, PansFromLeftToRight)
{
    const Sweep sweep = SweepOf(SweepCycles::Intellectual);
    double previousShare = -1;
    for (int day = 0; day < kSweepDays; ++day) {
        const double left = Energy(sweep, day * kSlot + kGap, kTone, 0), right = Energy(sweep, day * kSlot + kGap, kTone, 1);
        const double share = right / (left + right);
        EXPECT_GT(share, previousShare) << "day " << day;
        previousShare = share;
    }
    EXPECT_LT(Energy(sweep, kGap, kTone, 1), 1e-6);                       // the first day: left only
    EXPECT_LT(Energy(sweep, 32 * kSlot + kGap, kTone, 0), 1e-6);          // the last: right only
    EXPECT_NEAR(Energy(sweep, 16 * kSlot + kGap, kTone, 0), Energy(sweep, 16 * kSlot + kGap, kTone, 1), 1e-2);
}

// Noise is white, so it shows where a pure tone has almost nothing: in the second difference.
TEST(Sweep, NoiseUnderDaysBelowZeroOnly)
{
    const Sweep sweep = SweepOf(SweepCycles::Emotional);
    for (int day = 0; day < kSweepDays; ++day) {
        double rough = 0, whole = 0;
        const auto mono = [&](std::size_t f) { return Left(sweep, f) + Right(sweep, f); };
        for (std::size_t f = day * kSlot + kGap + 2; f < (day + 1) * kSlot; ++f) {
            const double d2 = mono(f) - 2 * mono(f - 1) + mono(f - 2);
            rough += d2 * d2;
            whole += mono(f) * mono(f);
        }
        const bool below = day > 14 && day < 28;  // the emotional curve's lower half
        EXPECT_EQ(rough / whole > 1e-2, below) << "day " << day << ": " << rough / whole;
    }
}

TEST(Sweep, SameChartSameSound)
{
    EXPECT_EQ(SweepOf(SweepCycles::All).samples, SweepOf(SweepCycles::All).samples);
}

struct DurationCase {
    SweepCycles cycles;
    SweepSpeed speed;
    std::size_t frames;
};

class SweepDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(SweepDuration, Frames)
{
    const DurationCase &c = GetParam();
    const Sweep sweep = SweepOf(c.cycles, c.speed);
    EXPECT_EQ(sweep.FrameCount(), c.frames);
    EXPECT_EQ(sweep.samples.size(), 2 * c.frames);
}

// 33 days of 120 ms (normal), 200 ms (slow) or 80 ms (fast); all three add earcons of 2, 3 and
// 4 notes of 70 ms, 20 ms apart, each with a 250 ms pause: 410, 500 and 590 ms.
INSTANTIATE_TEST_SUITE_P(Speeds, SweepDuration, testing::Values(
    DurationCase{SweepCycles::Physical, SweepSpeed::Normal, 174636},   // 3.96 s
    DurationCase{SweepCycles::Emotional, SweepSpeed::Slow, 291060},    // 6.6 s
    DurationCase{SweepCycles::Intellectual, SweepSpeed::Fast, 116424}, // 2.64 s
    DurationCase{SweepCycles::All, SweepSpeed::Normal, 590058}));      // 13.38 s

TEST(Sweep, AllThreeInTurnEachAfterItsEarcon)
{
    const Sweep sweep = SweepOf(SweepCycles::All);
    // Earcons of 410, 500 and 590 ms: 18081, 22050 and 26019 frames.
    const std::pair<std::size_t, const BiorhythmCycle *> starts[]{
        {18081, &kPhysical}, {18081 + 33 * kSlot + 22050, &kEmotional}, {18081 + 33 * kSlot + 22050 + 33 * kSlot + 26019, &kIntellectual}};
    for (const auto &[frame, cycle] : starts) {
        const auto place = sweep.PlaceAt(frame);
        ASSERT_TRUE(place) << frame;
        EXPECT_EQ(place->cycle, cycle);
        EXPECT_EQ(place->dayIndex, 0);
        EXPECT_FALSE(sweep.PlaceAt(frame - 1)) << "the earcon's pause belongs to no day";
    }
    // Each earcon's notes, counted as runs of sound in 5 ms blocks: 2, 3 and 4.
    const std::pair<std::size_t, std::size_t> earcons[]{{0, 18081}, {18081 + 33 * kSlot, 22050}, {18081 + 33 * kSlot + 22050 + 33 * kSlot, 26019}};
    const int notes[]{2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        int runs = 0;
        bool sounding = false;
        for (std::size_t f = earcons[i].first; f + 220 <= earcons[i].first + earcons[i].second; f += 220) {
            const bool now = Energy(sweep, f, 220, 0) > 1e-3;
            runs += now && !sounding ? 1 : 0;
            sounding = now;
        }
        EXPECT_EQ(runs, notes[i]) << i;
    }
}

TEST(Sweep, PlaceFollowsTheDays)
{
    const Sweep sweep = SweepOf(SweepCycles::Physical);
    for (int day = 0; day < kSweepDays; ++day)
        for (const std::size_t frame : {day * kSlot, day * kSlot + kGap, (day + 1) * kSlot - 1}) {
            const auto place = sweep.PlaceAt(frame);
            ASSERT_TRUE(place) << frame;
            EXPECT_EQ(place->dayIndex, day);
            EXPECT_EQ(place->cycle, &kPhysical);
        }
    EXPECT_FALSE(sweep.PlaceAt(33 * kSlot));
}

// Near the calendar's end the days past it are silent and belong to no place.
TEST(Sweep, DaysBeyondTheCalendarAreSilent)
{
    const Sweep sweep = SynthesizeSweep({kBirth, kLastDate - 2, SweepCycles::Physical, SweepSpeed::Normal, {}});
    EXPECT_EQ(sweep.FrameCount(), 33 * kSlot);
    EXPECT_EQ(sweep.tones.size(), 19u);
    EXPECT_TRUE(sweep.PlaceAt(18 * kSlot + kGap));
    EXPECT_FALSE(sweep.PlaceAt(19 * kSlot + kGap));
    EXPECT_EQ(Energy(sweep, 19 * kSlot, 14 * kSlot, 0) + Energy(sweep, 19 * kSlot, 14 * kSlot, 1), 0.0);
}

TEST(WavWriter, HeaderAndLittleEndianSamples)
{
    const std::int16_t samples[]{1, -2, 0x1234, -32768};
    const std::string bytes = WavBytes(samples, 2, 44100);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), 44u + 8u - 8u);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u32(20) & 0xFFFF, 1u);           // PCM
    EXPECT_EQ(u32(20) >> 16, 2u);              // channels
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);            // bytes a second
    EXPECT_EQ(u32(32), 4u | 16u << 16);        // block size, bits a sample
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(bytes.substr(44), std::string("\x01\x00\xFE\xFF\x34\x12\x00\x80", 8));
}
