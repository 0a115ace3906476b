// Settings records and whole files, as the storage and start-up tests write and read them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A record of the two dates and the colours.
inline SettingsRecord Record(DateSerial birth, DateSerial current, ColorSlots colors = kDefaultColors)
{
    return {birth, current, colors};
}

}  // namespace ondrix::testsupport
