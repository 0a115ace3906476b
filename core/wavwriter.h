// SPDX-License-Identifier: MIT
// Sound as a WAV file: 16-bit PCM, the plainest form every player reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ondrix {

// The whole file's bytes: the RIFF header, then the interleaved samples, little-endian.
std::string WavBytes(std::span<const std::int16_t> samples, int channels, int frameRate);

}  // namespace ondrix
