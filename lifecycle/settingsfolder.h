// Where the settings file lives.
#pragma once

#include <filesystem>

namespace ondrix {

// The program's own folder when "Ondrix.dat" can be written there; otherwise the user's
// configuration folder (made when missing), so that settings are never lost.
std::filesystem::path ChooseSettingsFolder(const std::filesystem::path &programFolder,
                                           const std::filesystem::path &userConfigFolder);

// The folder ChooseSettingsFolder would choose, found without creating or writing anything:
// for readers such as the command line, which never change the settings.
std::filesystem::path FindSettingsFolder(const std::filesystem::path &programFolder,
                                         const std::filesystem::path &userConfigFolder);

}  // namespace ondrix
