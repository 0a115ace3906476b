// SPDX-License-Identifier: MIT
// The window's saves and exports written through WholeFile, with what went wrong said in the
// user's language.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <filesystem>

#include "storage/wholefile.h"

namespace ondrix {

class FileWriter {
    Q_DECLARE_TR_FUNCTIONS(FileWriter)
public:
    // Never over the program's own files in settingsFolder (none when it is empty). False, with
    // the reason in error, when the file could not be written.
    static bool Write(const QString &file, const QByteArray &bytes, const std::filesystem::path &settingsFolder,
                      QString *error, WholeFile::Mode mode = WholeFile::Mode::Whole);
};

}  // namespace ondrix
