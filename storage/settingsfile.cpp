// SPDX-License-Identifier: MIT
#include "storage/settingsfile.h"

#include <algorithm>
#include <bit>
#include <fstream>

#include "storage/filesync.h"

namespace ondrix {

namespace {

void PutLittleEndian(std::uint8_t *out, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const std::uint8_t *in, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

// Slot n lies at 16 + 4n: the four bytes at 16 belong to a slot 0 that was never used.
constexpr std::size_t kColorsOffset = 16;

// A FIFO, socket or device of that name would block the opening or feed it without end; only a
// regular file (or a link to one), or none yet, can hold the record.
bool MayHoldRecord(const std::filesystem::path &file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return status.type() == std::filesystem::file_type::not_found || status.type() == std::filesystem::file_type::regular;
}

// Opens for reading and writing without truncating, creating the file when missing.
std::fstream OpenForUpdate(const std::filesystem::path &file)
{
    constexpr auto kMode = std::ios::in | std::ios::out | std::ios::binary;
    if (!MayHoldRecord(file))
        return {};
    std::fstream stream(file, kMode);
    if (!stream.is_open()) {
        std::ofstream(file, std::ios::app | std::ios::binary);
        stream.open(file, kMode);
    }
    return stream;
}

}  // namespace

SettingsBytes EncodeSettings(const SettingsRecord &record)
{
    SettingsBytes bytes{};
    // The record keeps its dates as the doubles it has always held.
    PutLittleEndian(&bytes[0], std::bit_cast<std::uint64_t>(static_cast<double>(record.BirthDate)), 8);
    PutLittleEndian(&bytes[8], std::bit_cast<std::uint64_t>(static_cast<double>(record.CurrentDate)), 8);
    for (int slot = 1; slot <= ColorSlots::kLast; ++slot)
        PutLittleEndian(&bytes[kColorsOffset + 4 * static_cast<std::size_t>(slot)],
                        static_cast<std::uint32_t>(record.Colors[slot]), 4);
    return bytes;
}

SettingsRecord DecodeSettings(const SettingsBytes &bytes)
{
    // A date that is no whole supported day can only come from a damaged file; it alone takes
    // its default, so that the rest of the user's settings survive.
    const auto date = [&](std::size_t offset, auto fallback) {
        const double stored = std::bit_cast<double>(GetLittleEndian(&bytes[offset], 8));
        return IsSupportedDate(stored) ? static_cast<DateSerial>(stored) : fallback();
    };
    SettingsRecord record;
    record.BirthDate = date(0, [] { return DefaultSettings().BirthDate; });
    record.CurrentDate = date(8, Today);
    for (int slot = 1; slot <= ColorSlots::kLast; ++slot)
        record.Colors[slot] = static_cast<ColorRef>(static_cast<std::uint32_t>(
            GetLittleEndian(&bytes[kColorsOffset + 4 * static_cast<std::size_t>(slot)], 4)));
    return record;
}

SettingsRecord DefaultSettings()
{
    return {*DateFromText("10-24-1979"), Today(), kDefaultColors};
}

SettingsRecord SettingsFromBytes(std::span<const std::uint8_t> fileStart)
{
    SettingsBytes bytes{};
    std::copy_n(fileStart.begin(), std::min(fileStart.size(), bytes.size()), bytes.begin());
    // 0.0 (and -0.0) mean nothing was saved.
    if (std::bit_cast<double>(GetLittleEndian(&bytes[0], 8)) == 0.0)
        return DefaultSettings();
    SettingsRecord record = DecodeSettings(bytes);
    for (ColorRef &color : record.Colors)
        color &= 0xFFFFFF;
    return record;
}

SettingsRecord LoadSettings(const std::filesystem::path &folder, bool *keepable)
{
    const auto file = folder / kSettingsFileName;
    std::fstream stream = OpenForUpdate(file);
    if (keepable)
        *keepable = stream.is_open();
    if (!stream.is_open() && MayHoldRecord(file))
        stream.open(file, std::ios::in | std::ios::binary);  // a read-only file still holds settings
    SettingsBytes bytes{};
    std::size_t got = 0;
    if (stream.is_open()) {
        stream.read(reinterpret_cast<char *>(bytes.data()), bytes.size());
        got = static_cast<std::size_t>(stream.gcount());
    }
    return SettingsFromBytes(std::span(bytes.data(), got));
}

SettingsRecord ReadSettings(const std::filesystem::path &folder, bool *unreadable)
{
    const auto file = folder / kSettingsFileName;
    SettingsBytes bytes{};
    std::size_t got = 0;
    std::error_code error;
    if (unreadable)
        *unreadable = false;
    if (std::filesystem::is_regular_file(file, error)) {
        std::ifstream stream(file, std::ios::binary);
        if (unreadable)
            *unreadable = !stream.is_open();
        stream.read(reinterpret_cast<char *>(bytes.data()), bytes.size());
        got = static_cast<std::size_t>(stream.gcount());
    } else if (unreadable) {
        *unreadable = error == std::errc::permission_denied;  // a folder that may not be looked into
    }
    return SettingsFromBytes(std::span(bytes.data(), got));
}

bool SettingsFileWritable(const std::filesystem::path &folder)
{
    const auto file = folder / kSettingsFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    // In and out together opens an existing file only, and changes nothing.
    return std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).is_open();
}

bool SettingsFileUsable(const std::filesystem::path &folder)
{
    return OpenForUpdate(folder / kSettingsFileName).is_open();
}

bool SaveSettings(const std::filesystem::path &folder, const SettingsRecord &record)
{
    std::fstream stream = OpenForUpdate(folder / kSettingsFileName);
    if (!stream.is_open())
        return false;
    const SettingsBytes bytes = EncodeSettings(record);
    // Most closes change nothing: a record the file already holds is not written and flushed to
    // the disk again.
    SettingsBytes held{};
    stream.read(reinterpret_cast<char *>(held.data()), held.size());
    if (stream.gcount() == static_cast<std::streamsize>(held.size()) && held == bytes)
        return true;
    stream.clear();
    stream.seekp(0);
    stream.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    stream.flush();
    return stream.good() && SyncToDisk(folder / kSettingsFileName);
}

bool ReplaceSettingsWhole(const std::filesystem::path &folder, const SettingsRecord &record)
{
    const auto file = folder / kSettingsFileName;
    auto temporary = file;
    temporary += ".new";
    std::error_code error;
    std::filesystem::remove(temporary, error);  // a leftover of a run that was cut short
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const SettingsBytes bytes = EncodeSettings(record);
        out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        out.flush();
        written = out.good();
    }
    if (written && SyncToDisk(temporary)) {
        std::filesystem::rename(temporary, file, error);
        if (!error) {
            SyncToDisk(folder);
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace ondrix
