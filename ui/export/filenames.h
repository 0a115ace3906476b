// SPDX-License-Identifier: MIT
// The folders proposed for the files the program saves; their names are core/filenames.h's.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <string>

namespace ondrix {

// The folder of that kind when it exists, else the home folder.
QString FolderOrHome(QStandardPaths::StandardLocation location);

}  // namespace ondrix
