// SPDX-License-Identifier: MIT
#include "ui/plugins/ownplugin.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrix {

namespace {

// The plugin's name, as its caller marked it for translation.
QString KindName(const char *kind) { return QCoreApplication::translate("ondrix::OwnPlugin", kind); }

}  // namespace

QString NotThePlugin(const std::filesystem::path &file, const char *kind)
{
    //: %1 a file; %2 the plugin's kind ("printing").
    return QCoreApplication::translate("ondrix::OwnPlugin", "%1 is not the %2 plugin")
        .arg(QString::fromStdString(file.string()), KindName(kind));
}

QObject *LoadOwnPlugin(QPluginLoader &loader, const std::filesystem::path &file, const char *kind, QString *error)
{
    if (!loader.isLoaded()) {
        // Only by a full path: QPluginLoader searches the library paths (the working folder among
        // them) for a name it cannot find as given, so a missing file is never handed to it.
        const QString path = QString::fromStdString(file.string());
        struct stat info {};
        if (!file.is_absolute() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            if (error)
                //: %1 the plugin's kind ("printing"); %2 the file looked for.
                *error = QCoreApplication::translate("ondrix::OwnPlugin", "no %1 plugin at %2").arg(KindName(kind), path);
            return nullptr;
        }
        // Code another user could have put there or changed is never run as this user.
        if ((info.st_uid != ::geteuid() && info.st_uid != 0) || (info.st_mode & (S_IWGRP | S_IWOTH))) {
            if (error)
                //: %1 the plugin's kind ("printing"); %2 its file.
                *error = QCoreApplication::translate("ondrix::OwnPlugin", "the %1 plugin at %2 may be written by others")
                             .arg(KindName(kind), path);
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
