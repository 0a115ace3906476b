// SPDX-License-Identifier: MIT
#include "lifecycle/settingsfolder.h"

#include <system_error>

#include "storage/peoplefile.h"
#include "storage/settingsfile.h"

namespace ondrix {

bool CarryRecord(const std::filesystem::path &programFolder, const std::filesystem::path &userConfigFolder)
{
    std::error_code error;
    const auto userFile = userConfigFolder / kSettingsFileName;
    const auto programFile = programFolder / kSettingsFileName;
    // A user file shorter than a record is what a carry cut short left; it is carried again.
    const bool userHasRecord = std::filesystem::is_regular_file(userFile, error)
                               && std::filesystem::file_size(userFile, error) >= kSettingsRecordSize;
    if (userHasRecord || !std::filesystem::is_regular_file(programFile, error)
        || std::filesystem::file_size(programFile, error) == 0)
        return false;
    return ReplaceSettingsWhole(userConfigFolder, ReadSettings(programFolder));
}

std::filesystem::path ChooseSettingsFolder(const std::filesystem::path &programFolder,
                                           const std::filesystem::path &userConfigFolder)
{
    std::error_code ignored;  // a folder that cannot be made fails at the first save, as before
    if (std::filesystem::exists(programFolder / kInstalledMarkerName, ignored)) {
        std::filesystem::create_directories(userConfigFolder, ignored);
        return userConfigFolder;
    }
    // Trying the file itself answers for permissions, read-only mounts and privileges alike.
    if (SettingsFileUsable(programFolder))
        return programFolder;
    std::filesystem::create_directories(userConfigFolder, ignored);
    CarryRecord(programFolder, userConfigFolder);
    return userConfigFolder;
}

std::filesystem::path FindSettingsFolder(const std::filesystem::path &programFolder,
                                         const std::filesystem::path &userConfigFolder)
{
    std::error_code ignored;
    if (std::filesystem::exists(programFolder / kInstalledMarkerName, ignored))
        return userConfigFolder;
    // A record that can be written, or a people list without a record yet, says that the window
    // keeps its files beside the program.
    if (SettingsFileWritable(programFolder) || std::filesystem::is_regular_file(programFolder / kPeopleFileName, ignored))
        return programFolder;
    // No record anywhere yet: the window would keep it beside the program if it could; reading
    // finds the defaults either way.
    if (!std::filesystem::exists(userConfigFolder / kSettingsFileName, ignored)
        && std::filesystem::is_regular_file(programFolder / kSettingsFileName, ignored))
        return programFolder;  // read-only, not yet carried over: the window would carry this one
    return userConfigFolder;
}

}  // namespace ondrix
