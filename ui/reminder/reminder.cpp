// SPDX-License-Identifier: MIT
#include "ui/reminder/reminder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "storage/reminderentry.h"
#include "ui/export/filewriter.h"

namespace ondrix {

QString Reminder::EntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/org.example.Ondrix-reminder.desktop");
}

bool Reminder::IsOn() { return QFileInfo::exists(EntryPath()); }

bool Reminder::Set(bool on, QString *error)
{
    const QString entry = EntryPath();
    if (!on) {
        if (QFileInfo::exists(entry) && !QFile::remove(entry)) {
            *error = tr("It could not be removed.");
            return false;
        }
        return true;
    }
    QDir().mkpath(QFileInfo(entry).path());
    // The program the user runs: the launcher beside this one.
    const auto text =
        ReminderEntryText(QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/ondrix")).toStdString());
    if (!text) {
        *error = tr("The program's folder has a line break or a control character in its name, which a desktop entry "
                    "cannot hold.");
        return false;
    }
    return FileWriter::Write(entry, QByteArray::fromStdString(*text), {}, error);
}

}  // namespace ondrix
