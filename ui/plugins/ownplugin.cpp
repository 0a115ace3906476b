// SPDX-License-Identifier: MIT
#include "ui/plugins/ownplugin.h"

#include <QPluginLoader>
#include <sys/stat.h>

namespace ondrix {

QObject *LoadOwnPlugin(QPluginLoader &loader, const std::filesystem::path &file, const char *kind, QString *error)
{
    if (!loader.isLoaded()) {
        // Only by the full path: QPluginLoader searches the library paths (the working folder
        // among them) for a name it cannot find as given, so a missing file is never handed to
        // it. A file others may write is refused, as the loader of a setuid program would.
        struct stat info {};
        if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & (S_IWGRP | S_IWOTH))) {
            if (error)
                *error = QStringLiteral("no %1 plugin at %2").arg(QLatin1String(kind), QString::fromStdString(file.string()));
            return nullptr;
        }
        loader.setFileName(QString::fromStdString(file.string()));
    }
    QObject *root = loader.instance();
    if (!root && error)
        *error = loader.errorString();
    return root;
}

}  // namespace ondrix
