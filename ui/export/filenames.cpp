// SPDX-License-Identifier: MIT
#include "ui/export/filenames.h"

#include <QDir>

namespace ondrix {

QString FolderOrHome(QStandardPaths::StandardLocation location)
{
    // The location may be empty or not yet created; either way the home folder is used.
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace ondrix
