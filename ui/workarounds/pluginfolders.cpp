// SPDX-License-Identifier: MIT
#include "ui/workarounds/pluginfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace ondrix {

bool KeepPluginsFromProgramFolder()
{
    // The folder as Qt will name it: canonical, from the running program itself.
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    if (folder.isEmpty())
        return false;
    const bool userSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray userPaths = qgetenv("QT_PLUGIN_PATH");
    // The paths are worked out now with the folder among them (through QT_PLUGIN_PATH, the only
    // way before there is an application), then set without it; the constructor replays that
    // removal onto the paths it works out itself, which name the folder as the program's.
    qputenv("QT_PLUGIN_PATH", userPaths.isEmpty() ? QFile::encodeName(folder) : QFile::encodeName(folder) + ':' + userPaths);
    QStringList paths = QCoreApplication::libraryPaths();
    paths.removeAll(folder);
    QCoreApplication::setLibraryPaths(paths);
    if (userSet)
        qputenv("QT_PLUGIN_PATH", userPaths);
    else
        qunsetenv("QT_PLUGIN_PATH");
    return true;
}

}  // namespace ondrix
