// SPDX-License-Identifier: MIT
#include "ui/reminder/reminder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "lifecycle/sandbox.h"
#include "storage/reminderentry.h"
#include "ui/export/filewriter.h"

namespace ondrix {

QString Reminder::EntryPath()
{
    // GenericConfigLocation is the user's configuration folder; its autostart folder is where
    // desktop sessions look for log-in entries.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/org.example.Ondrix-reminder.desktop");
}

bool Reminder::IsOn() { return QFileInfo::exists(EntryPath()); }

std::optional<QString> Reminder::Unavailable()
{
    // Outside a sandbox nothing stands in the way, so no reason is given.
    if (!InSandbox())
        return std::nullopt;
    return tr("Ondrix runs in a sandbox here (Flatpak), and no session reads a log-in entry written from inside it. "
              "The reminder cannot be set in this copy of Ondrix yet; a copy installed from a package can set it.");
}

bool Reminder::Set(bool on, QString *error)
{
    const QString entry = EntryPath();
    if (!on) {
        // Removing an entry that is already gone counts as done.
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
    // A failed write's own reason reaches the caller through error.
    return FileWriter::Write(entry, QByteArray::fromStdString(*text), {}, error);
}

}  // namespace ondrix
