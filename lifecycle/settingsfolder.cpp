#include "lifecycle/settingsfolder.h"

#include <system_error>

#include "storage/peoplefile.h"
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

std::filesystem::path FindSettingsFolder(const std::filesystem::path &programFolder,
                                         const std::filesystem::path &userConfigFolder)
{
    std::error_code ignored;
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
