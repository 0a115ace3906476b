// SPDX-License-Identifier: MIT
#include "ui/plugins/ownplugin.h"

#include <QPluginLoader>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrix {

QObject *LoadOwnPlugin(QPluginLoader &loader, const std::filesystem::path &file, const char *kind, QString *error)
{
    if (!loader.isLoaded()) {
        // Only by a full path: QPluginLoader searches the library paths (the working folder among
        // them) for a name it cannot find as given, so a missing file is never handed to it.
        const QString path = QString::fromStdString(file.string());
        struct stat info {};
        if (!file.is_absolute() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            if (error)
                *error = QStringLiteral("no %1 plugin at %2").arg(QLatin1String(kind), path);
            return nullptr;
        }
        // Code another user could have put there or changed is never run as this user.
        if ((info.st_uid != ::geteuid() && info.st_uid != 0) || (info.st_mode & (S_IWGRP | S_IWOTH))) {
            if (error)
                *error = QStringLiteral("the %1 plugin at %2 may be written by others").arg(QLatin1String(kind), path);
            return nullptr;
        }
        loader.setFileName(path);
    }
    QObject *root = loader.instance();
    if (!root && error)
        *error = loader.errorString();
    return root;
}

}  // namespace ondrix
