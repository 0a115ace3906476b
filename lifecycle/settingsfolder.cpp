#include "lifecycle/settingsfolder.h"

#include <system_error>

#include "storage/settingsfile.h"

namespace ondrix {

std::filesystem::path ChooseSettingsFolder(const std::filesystem::path &programFolder,
                                           const std::filesystem::path &userConfigFolder)
{
    // Trying the file itself answers for permissions, read-only mounts and privileges alike.
    if (SettingsFileUsable(programFolder))
        return programFolder;
    std::error_code ignored;  // a folder that cannot be made fails at the first save, as before
    std::filesystem::create_directories(userConfigFolder, ignored);
    // A record left where it can no longer be written is carried over once, so that the user's
    // settings follow them to their own folder.
    if (!std::filesystem::exists(userConfigFolder / kSettingsFileName, ignored)
        && std::filesystem::is_regular_file(programFolder / kSettingsFileName, ignored))
        SaveSettings(userConfigFolder, LoadSettings(programFolder));
    return userConfigFolder;
}

}  // namespace ondrix
