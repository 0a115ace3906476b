// SPDX-License-Identifier: MIT
#include "core/wavwriter.h"

namespace ondrix {

namespace {

// Little-endian whatever the machine, as RIFF is.
void Put(std::string &bytes, std::uint32_t value, int width)
{
    // Writes the low width bytes, lowest first. Example: 0x12345678 with width 2 gives 78 56.
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

// Builds a 44-byte header (RIFF, a 16-byte fmt chunk, data), then the samples. The samples must
// already be interleaved; channels only describes them.
std::string WavBytes(std::span<const std::int16_t> samples, int channels, int frameRate)
{
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // This size counts everything after its own eight bytes: the remaining 36 header bytes plus
    // the data.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVE";
    bytes += "fmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, static_cast<std::uint32_t>(channels), 2);
    Put(bytes, static_cast<std::uint32_t>(frameRate), 4);
    // Example: stereo at 44100 gives 176400 bytes a second and 4 bytes a frame.
    Put(bytes, static_cast<std::uint32_t>(frameRate) * channels * kBytesPerSample, 4);
    Put(bytes, static_cast<std::uint32_t>(channels) * kBytesPerSample, 2);
    Put(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace ondrix
