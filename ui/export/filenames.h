// SPDX-License-Identifier: MIT
// The folders and names proposed for the files the program saves.
#pragma once

#include <QStandardPaths>
#include <QString>
#include <string>

namespace ondrix {

// The folder of that kind when it exists, else the home folder.
QString FolderOrHome(QStandardPaths::StandardLocation location);

// The names of the people shown, made fit for a file's name; empty when there are none.
QString FileNamePart(const std::string &names);

}  // namespace ondrix
