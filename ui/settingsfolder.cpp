#include "ui/settingsfolder.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

#include "storage/settingsfile.h"

namespace ondrix {

namespace {

bool Writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

std::filesystem::path ToPath(const QString &folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

std::filesystem::path ChooseSettingsFolder(const QString &programFolder, const QString &userConfigFolder)
{
    const QString file = QDir(programFolder).filePath(QString::fromLatin1(kSettingsFileName));
    if (Writable(programFolder) && (!QFileInfo::exists(file) || Writable(file)))
        return ToPath(programFolder);
    QDir().mkpath(userConfigFolder);
    return ToPath(userConfigFolder);
}

}  // namespace ondrix
