// SPDX-License-Identifier: MIT
// "view.json" beside the settings record: how the user likes the window's views, apart from the
// 44-byte record (which keeps its fixed layout): the chart's sound, its speed and pitch range, and
// what the Days window shows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/daysoptions.h"
#include "core/sweep.h"

namespace ondrix {

inline constexpr const char *kViewSettingsFileName = "view.json";
inline constexpr std::size_t kLargestViewSettingsFile = 64 * 1024;

struct ViewSettings {
    SweepSpeed sweepSpeed = SweepSpeed::Normal;
    PitchRange sweepPitch{};
    DaysOptions days{};

    bool operator==(const ViewSettings &) const = default;
};

// The settings of the file's text, each one on its own: a missing, unknown or unsound value keeps
// its default. A pitch range is sound from 55 to 3520 Hz with the high end at least an octave
// above the low; a span of days is one the Days window offers.
ViewSettings ViewSettingsFromJson(std::string_view text);

// The settings written into the text of an existing file, whose other members are kept; a new
// document when the text is not a JSON object. The other members go when they nest deeper than
// any settings would, or when keeping them would take the text past the bound a read takes.
std::string ViewSettingsToJson(const ViewSettings &settings, std::string_view existing = {});

// Reads "view.json" in the folder: a regular file of at most 64 KiB, opened before it is looked
// at. Anything else, or no file, gives the defaults; nothing is moved or written.
[[nodiscard]] ViewSettings ReadViewSettings(const std::filesystem::path &folder);

// Writes the file whole (through WholeFile), keeping what else it holds. False, with the reason
// in error, when it could not; the old file is then left as it was.
[[nodiscard]] bool SaveViewSettings(const std::filesystem::path &folder, const ViewSettings &settings, std::string *error = nullptr);

// The settings as the file holds them now, changed by change, saved as SaveViewSettings does:
// each part of the window keeps its own settings without undoing another's.
template <typename Change>
[[nodiscard]] bool ChangeViewSettings(const std::filesystem::path &folder, Change change, std::string *error = nullptr)
{
    ViewSettings settings = ReadViewSettings(folder);
    change(settings);
    return SaveViewSettings(folder, settings, error);
}

}  // namespace ondrix
