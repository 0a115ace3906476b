// SPDX-License-Identifier: MIT
#include "core/sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ondrix {

namespace {

constexpr double kToneLevel = 0.45;
constexpr double kNoiseLevel = 0.08;   // soft: heard under the tone, never over it
constexpr double kClickLevel = 0.6;
constexpr double kEarconLevel = 0.35;
constexpr double kClickHz = 2500;

constexpr std::size_t Frames(int milliseconds) { return static_cast<std::size_t>(kSweepFrameRate) * milliseconds / 1000; }

constexpr std::size_t kClickFrames = Frames(4);
constexpr std::size_t kFadeFrames = Frames(5);  // a tone that starts or stops at full level crackles
constexpr std::size_t kEarconNoteFrames = Frames(70);
constexpr std::size_t kEarconNoteGapFrames = Frames(20);
constexpr std::size_t kEarconPauseFrames = Frames(250);

// Each cycle's earcon: a short figure of notes, told apart by their number and direction.
struct Earcon {
    const BiorhythmCycle *cycle;
    std::array<double, 4> notesHz;
    std::size_t notes;
};
constexpr std::array<Earcon, 3> kEarcons{{
    {&kPhysical, {392.0, 262.0}, 2},                 // down a fifth: the body
    {&kEmotional, {330.0, 415.0, 494.0}, 3},         // a rising major triad
    {&kIntellectual, {523.0, 659.0, 784.0, 1047.0}, 4},  // a high climbing arpeggio
}};

const Earcon &EarconOf(const BiorhythmCycle &cycle)
{
    return *std::find_if(kEarcons.begin(), kEarcons.end(), [&](const Earcon &e) { return e.cycle == &cycle; });
}

// Left for the chart's first day, right for its last, with equal power between.
std::array<double, 2> PanGains(int dayIndex)
{
    const double position = static_cast<double>(dayIndex) / (kSweepDays - 1);
    const double angle = position * std::numbers::pi / 2;
    return {std::cos(angle), std::sin(angle)};
}

// Rises and falls over kFadeFrames at each end of a tone.
double Envelope(std::size_t i, std::size_t length)
{
    const std::size_t edge = std::min(i, length - 1 - i);
    if (edge >= kFadeFrames)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(edge) / kFadeFrames);
}

// Deterministic noise, so that the same chart always sounds, and tests, the same.
class Noise {
public:
    double Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x9E3779B9u;
};

// Frames as pairs of doubles while the sound is mixed.
using Mix = std::vector<std::array<double, 2>>;

void AddSine(Mix &mix, std::size_t first, std::size_t length, double hz, double level, std::array<double, 2> gains)
{
    for (std::size_t i = 0; i < length; ++i) {
        const double v = level * Envelope(i, length) * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kSweepFrameRate);
        mix[first + i][0] += gains[0] * v;
        mix[first + i][1] += gains[1] * v;
    }
}

void AddNoise(Mix &mix, std::size_t first, std::size_t length, std::array<double, 2> gains, Noise &noise)
{
    for (std::size_t i = 0; i < length; ++i) {
        const double v = kNoiseLevel * Envelope(i, length) * noise.Next();
        mix[first + i][0] += gains[0] * v;
        mix[first + i][1] += gains[1] * v;
    }
}

// A bright tick that dies away within a few milliseconds.
void AddClick(Mix &mix, std::size_t first, std::array<double, 2> gains)
{
    for (std::size_t i = 0; i < kClickFrames; ++i) {
        const double t = static_cast<double>(i) / kSweepFrameRate;
        const double v = kClickLevel * std::exp(-t * 1500.0) * std::sin(2 * std::numbers::pi * kClickHz * t + std::numbers::pi / 2);
        mix[first + i][0] += gains[0] * v;
        mix[first + i][1] += gains[1] * v;
    }
}

void AddEarcon(Mix &mix, std::size_t first, const Earcon &earcon)
{
    const std::array<double, 2> centre = PanGains((kSweepDays - 1) / 2);
    for (std::size_t note = 0; note < earcon.notes; ++note) {
        const std::size_t at = first + note * (kEarconNoteFrames + kEarconNoteGapFrames);
        // A touch of the octave above, so that an earcon never sounds like a day.
        AddSine(mix, at, kEarconNoteFrames, earcon.notesHz[note], kEarconLevel, centre);
        AddSine(mix, at, kEarconNoteFrames, 2 * earcon.notesHz[note], kEarconLevel / 3, centre);
    }
}

std::int16_t Sample(double v)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

}  // namespace

std::optional<SweepPlace> Sweep::PlaceAt(std::size_t frame) const
{
    const auto after = std::upper_bound(tones.begin(), tones.end(), frame,
                                        [](std::size_t f, const SweepTone &tone) { return f < tone.slotFrame; });
    if (after == tones.begin())
        return std::nullopt;
    const SweepTone &tone = *std::prev(after);
    if (frame >= tone.endFrame)
        return std::nullopt;
    return SweepPlace{tone.cycle, tone.dayIndex};
}

std::vector<const BiorhythmCycle *> SweepCyclesOf(SweepCycles cycles)
{
    switch (cycles) {
    case SweepCycles::Physical:
        return {&kPhysical};
    case SweepCycles::Emotional:
        return {&kEmotional};
    case SweepCycles::Intellectual:
        return {&kIntellectual};
    case SweepCycles::All:
        break;
    }
    return {&kPhysical, &kEmotional, &kIntellectual};
}

double PitchOf(double percent, const PitchRange &range)
{
    const double share = (std::clamp(percent, -100.0, 100.0) + 100.0) / 200.0;
    return range.lowHz * std::pow(range.highHz / range.lowHz, share);
}

SweepTiming TimingOf(SweepSpeed speed)
{
    // Whole frames at 44.1 kHz; the normal tone is the 90 ms blind listeners read best.
    switch (speed) {
    case SweepSpeed::Slow:
        return {Frames(50), Frames(150)};
    case SweepSpeed::Fast:
        return {Frames(20), Frames(60)};
    case SweepSpeed::Normal:
        break;
    }
    return {Frames(30), Frames(90)};
}

std::size_t EarconFrames(const BiorhythmCycle &cycle)
{
    const std::size_t notes = EarconOf(cycle).notes;
    return notes * kEarconNoteFrames + (notes - 1) * kEarconNoteGapFrames + kEarconPauseFrames;
}

Sweep SynthesizeSweep(const SweepRequest &request)
{
    const SweepTiming timing = TimingOf(request.speed);
    const std::size_t slot = timing.gapFrames + timing.toneFrames;
    const std::vector<const BiorhythmCycle *> cycles = SweepCyclesOf(request.cycles);
    const bool announced = cycles.size() > 1;

    std::size_t total = 0;
    for (const BiorhythmCycle *cycle : cycles)
        total += (announced ? EarconFrames(*cycle) : 0) + kSweepDays * slot;

    Sweep sweep;
    Mix mix(total, {0.0, 0.0});
    Noise noise;
    std::size_t at = 0;
    for (const BiorhythmCycle *cycle : cycles) {
        if (announced) {
            AddEarcon(mix, at, EarconOf(*cycle));
            at += EarconFrames(*cycle);
        }
        for (int index = 0; index < kSweepDays; ++index, at += slot) {
            // A day beyond the calendar stays silent and has no place.
            const auto day = AddToDate(request.chartDate, DateUnit::Day, index - (kSweepDays - 1) / 2);
            if (!day)
                continue;
            const std::int32_t n = DayNumber(request.birthDate, *day);
            // The value the day's reading says, so that what is heard and what is read agree.
            const long percent = PercentValue(n, *cycle);
            SweepTone tone;
            tone.slotFrame = at;
            tone.toneFrame = at + timing.gapFrames;
            tone.endFrame = at + slot;
            tone.cycle = cycle;
            tone.dayIndex = index;
            tone.frequencyHz = PitchOf(static_cast<double>(percent), request.pitch);
            tone.crucial = IsCrucialDay(n, *cycle);
            tone.belowZero = percent < 0;
            const std::array<double, 2> gains = PanGains(index);
            if (tone.crucial)
                AddClick(mix, at, gains);
            AddSine(mix, tone.toneFrame, timing.toneFrames, tone.frequencyHz, kToneLevel, gains);
            if (tone.belowZero)
                AddNoise(mix, tone.toneFrame, timing.toneFrames, gains, noise);
            sweep.tones.push_back(tone);
        }
    }

    sweep.samples.reserve(total * kSweepChannels);
    for (const auto &frame : mix) {
        sweep.samples.push_back(Sample(frame[0]));
        sweep.samples.push_back(Sample(frame[1]));
    }
    return sweep;
}

}  // namespace ondrix
