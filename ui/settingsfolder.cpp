#include "ui/settingsfolder.h"

#include <QDir>
#include <QFile>

#include "storage/settingsfile.h"

namespace ondrix {

std::filesystem::path FolderPath(const QString &folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

std::filesystem::path ChooseSettingsFolder(const QString &programFolder, const QString &userConfigFolder)
{
    // Trying the file itself answers for permissions, read-only mounts and privileges alike.
    if (SettingsFileUsable(FolderPath(programFolder)))
        return FolderPath(programFolder);
    QDir().mkpath(userConfigFolder);
    return FolderPath(userConfigFolder);
}

}  // namespace ondrix
