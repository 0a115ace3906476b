// SPDX-License-Identifier: MIT
// Settings records and whole files, as the storage and start-up tests write and read them.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "storage/settingsfile.h"

namespace ondrix::testsupport {

inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteAll(const std::filesystem::path &file, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Bytes(const SettingsRecord &record)
{
    const auto encoded = EncodeSettings(record);
    return {encoded.begin(), encoded.end()};
}

// The bytes of a record whose dates are any doubles, as a damaged or foreign file may hold them.
inline std::vector<std::uint8_t> StoredBytes(double birth, double current, const ColorSlots &colors = kDefaultColors)
{
    std::vector<std::uint8_t> bytes = Bytes({0, 0, colors});
    for (const auto &[offset, value] : {std::pair{0, birth}, std::pair{8, current}}) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            bytes[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return bytes;
}

// A record of the two dates and the colours.
inline SettingsRecord Record(DateSerial birth, DateSerial current, ColorSlots colors = kDefaultColors)
{
    return {birth, current, colors};
}

}  // namespace ondrix::testsupport
