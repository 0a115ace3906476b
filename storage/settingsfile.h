// SPDX-License-Identifier: MIT
// The 44-byte settings record "Ondrix.dat": birth date, chart date and six colours.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "core/colors.h"
#include "core/dates.h"

namespace ondrix {

inline constexpr std::size_t kSettingsRecordSize = 44;
inline constexpr const char *kSettingsFileName = "Ondrix.dat";

struct SettingsRecord {
    DateSerial BirthDate = 0;
    DateSerial CurrentDate = 0;
    ColorSlots Colors{};

    bool operator==(const SettingsRecord &) const = default;
};

using SettingsBytes = std::array<std::uint8_t, kSettingsRecordSize>;

// Little-endian, byte by byte, whatever the host. The four bytes before slot 1 are always 0.
SettingsBytes EncodeSettings(const SettingsRecord &record);

// As stored, but for a date that is no whole supported day, which only a damaged file holds:
// it takes its default (the birth date's, or today).
SettingsRecord DecodeSettings(const SettingsBytes &bytes);

// 24 October 1979, today, and the six default colours.
SettingsRecord DefaultSettings();

// Turns the first 44 bytes of the file into the record the program uses:
// the defaults when no birth date was saved, and only sound values otherwise.
SettingsRecord SettingsFromBytes(std::span<const std::uint8_t> fileStart);

// Reads "Ondrix.dat" in the folder, creating it empty when missing. Any failure
// gives the defaults; the file is never truncated. keepable, when given, says whether the file
// could be opened for update, as SettingsFileUsable would, from the same opening.
[[nodiscard]] SettingsRecord LoadSettings(const std::filesystem::path &folder, bool *keepable = nullptr);

// True when "Ondrix.dat" in the folder can be opened for update (it is created when missing).
bool SettingsFileUsable(const std::filesystem::path &folder);

// For readers that must change nothing: the record as LoadSettings would give it, but a missing
// file is not created; and whether an existing file could be updated, without creating one.
// *unreadable, when given, says whether a record was there but could not be opened (another
// user's file), so that the defaults given are not taken for the user's own.
[[nodiscard]] SettingsRecord ReadSettings(const std::filesystem::path &folder, bool *unreadable = nullptr);
bool SettingsFileWritable(const std::filesystem::path &folder);

// Writes the record as a whole new file of 44 bytes, beside the old one and renamed over it: it
// appears whole or not at all. False, and the old file untouched, when it could not.
bool ReplaceSettingsWhole(const std::filesystem::path &folder, const SettingsRecord &record);

// Writes the record over the first 44 bytes, keeping anything after them, and flushes it to the
// disk; a file that holds the record already is left as it is. False when the file could not be
// opened or written.
[[nodiscard]] bool SaveSettings(const std::filesystem::path &folder, const SettingsRecord &record);

}  // namespace ondrix
