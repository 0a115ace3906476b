// SPDX-License-Identifier: MIT
#include "ui/export/filewriter.h"

#include <QFile>

namespace ondrix {

bool FileWriter::Write(const QString &file, const QByteArray &bytes, const std::filesystem::path &settingsFolder,
                       QString *error, WholeFile::Mode mode)
{
    WholeFile::Options options;
    options.mode = mode;
    // With no settings folder, no files are kept off.
    if (!settingsFolder.empty())
        options.keptOff = WholeFile::ProgramsOwnFiles(settingsFolder);
    const WholeFile::Result written =
        WholeFile::Write(QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())), options);
    // On success, or when the caller gave no place for a reason, only the result is returned.
    if (written || !error)
        return bool(written);
    switch (written.problem) {
    case WholeFile::Problem::Folder:
        *error = tr("It is a folder.");
        break;
    case WholeFile::Problem::NotAFile:
        *error = tr("It is neither a file, a pipe nor a terminal.");
        break;
    case WholeFile::Problem::ProgramsOwn:
        *error = tr("It is one of the files Ondrix keeps its settings and people in.");
        break;
    case WholeFile::Problem::NoReader:
        *error = tr("It is a pipe nobody reads from.");
        break;
    case WholeFile::Problem::Short:
        *error = tr("Only part of it could be written; the disk may be full.");
        break;
    // Any other problem is told by the system's message for its error number.
    default:
        *error = qt_error_string(written.systemError);
        break;
    }
    return false;
}

}  // namespace ondrix
