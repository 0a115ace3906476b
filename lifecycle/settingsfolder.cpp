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
    return userConfigFolder;
}

}  // namespace ondrix
