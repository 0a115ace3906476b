#include "ui/settingsfolder.h"

#include <QDir>
#include <QFile>

#include "storage/settingsfile.h"

namespace ondrix {

namespace {

std::filesystem::path ToPath(const QString &folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

std::filesystem::path ChooseSettingsFolder(const QString &programFolder, const QString &userConfigFolder)
{
    // Trying the file itself answers for permissions, read-only mounts and privileges alike.
    if (SettingsFileUsable(ToPath(programFolder)))
        return ToPath(programFolder);
    QDir().mkpath(userConfigFolder);
    return ToPath(userConfigFolder);
}

}  // namespace ondrix
