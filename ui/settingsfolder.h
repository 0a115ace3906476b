#pragma once

#include <QString>
#include <filesystem>

namespace ondrix {

// A folder's name as the file system spells it.
std::filesystem::path FolderPath(const QString &folder);

// The program's own folder when it can be written there; otherwise the user's
// configuration folder (made when missing), so that settings are never lost.
std::filesystem::path ChooseSettingsFolder(const QString &programFolder, const QString &userConfigFolder);

}  // namespace ondrix
