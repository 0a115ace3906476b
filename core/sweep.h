// SPDX-License-Identifier: MIT
// The chart as sound: one short tone a day over the chart's 33 days, its pitch the day's value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/chartspan.h"
#include "core/biorhythm.h"
#include "core/dates.h"

namespace ondrix {

// Which curves a sweep plays: one, or the three in turn, each announced by its own earcon.
enum class SweepCycles { Physical, Emotional, Intellectual, All };

enum class SweepSpeed { Slow, Normal, Fast };

// The pitch of -100 % and of +100 %, in hertz; the days between lie on a logarithmic scale.
struct PitchRange {
    double lowHz = 220;
    double highHz = 880;

    bool operator==(const PitchRange &) const = default;
};

struct SweepRequest {
    DateSerial birthDate = 0;
    DateSerial chartDate = 0;  // the centred day
    SweepCycles cycles = SweepCycles::All;
    SweepSpeed speed = SweepSpeed::Normal;
    PitchRange pitch{};
};

inline constexpr int kSweepFrameRate = 44100;
inline constexpr int kSweepChannels = 2;  // left, right
inline constexpr int kSweepDays = kChartDays;  // one tone a day of the chart

// One day's place in the sound: its slot starts with a gap (and the click of a crucial day),
// then its tone.
struct SweepTone {
    std::size_t slotFrame = 0;   // where the day's slot begins
    std::size_t toneFrame = 0;   // where its tone begins
    std::size_t endFrame = 0;    // one past its tone, which is also the slot's end
    const BiorhythmCycle *cycle = nullptr;
    int dayIndex = 0;            // 0 the chart's first day .. 32 its last
    double frequencyHz = 0;
    bool crucial = false;
    bool belowZero = false;      // the tone carries the soft noise
};

// What is playing at a frame: which cycle, and which of the chart's days.
struct SweepPlace {
    const BiorhythmCycle *cycle = nullptr;
    int dayIndex = 0;

    bool operator==(const SweepPlace &) const = default;
};

struct Sweep {
    std::vector<std::int16_t> samples;  // interleaved left, right at kSweepFrameRate
    std::vector<SweepTone> tones;       // in playing order

    std::size_t FrameCount() const { return samples.size() / kSweepChannels; }
    // The day whose slot holds the frame; nothing during an earcon, its pause, or past the end.
    std::optional<SweepPlace> PlaceAt(std::size_t frame) const;
};

// The cycles a choice plays, in the order a reader expects: physical, emotional, intellectual.
std::vector<const BiorhythmCycle *> SweepCyclesOf(SweepCycles cycles);

// A tone's pitch for a value from -100 to +100 %.
double PitchOf(double percent, const PitchRange &range);

// How long one day's slot lasts, and its tone within it, in frames.
struct SweepTiming {
    std::size_t gapFrames;
    std::size_t toneFrames;
};
SweepTiming TimingOf(SweepSpeed speed);

// The earcon that names a cycle before its sweep when all three play, with the pause after it.
std::size_t EarconFrames(const BiorhythmCycle &cycle);

Sweep SynthesizeSweep(const SweepRequest &request);

}  // namespace ondrix
