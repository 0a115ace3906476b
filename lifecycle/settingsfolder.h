// SPDX-License-Identifier: MIT
// Where the settings file lives.
#pragma once

#include <filesystem>

namespace ondrix {

// Beside an installed copy (by the package or cmake --install): the program's folder then never
// holds settings, whoever runs it; root's record would otherwise become every new user's.
inline constexpr const char *kInstalledMarkerName = "Ondrix.installed";

// The program's own folder when "Ondrix.dat" can be written there and the copy is not an
// installed one; otherwise the user's configuration folder (made when missing), so that settings
// are never lost.
std::filesystem::path ChooseSettingsFolder(const std::filesystem::path &programFolder,
                                           const std::filesystem::path &userConfigFolder);

// Carries the record left in the program's folder to the user's folder, whole or not at all,
// when the user has no whole record there yet (none, or one cut short). True when carried.
bool CarryRecord(const std::filesystem::path &programFolder, const std::filesystem::path &userConfigFolder);

// The folder ChooseSettingsFolder would choose, found without creating or writing anything:
// for readers such as the command line, which never change the settings.
std::filesystem::path FindSettingsFolder(const std::filesystem::path &programFolder,
                                         const std::filesystem::path &userConfigFolder);

}  // namespace ondrix
