// SPDX-License-Identifier: MIT
// The reminder at log-in: an autostart entry that runs "ondrix --notify". It is on while the
// entry exists, whoever made it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace ondrix {

class Reminder {
    Q_DECLARE_TR_FUNCTIONS(Reminder)
public:
    // ~/.config/autostart/org.example.Ondrix-reminder.desktop, or where XDG_CONFIG_HOME says.
    static QString EntryPath();
    static bool IsOn();
    // Why the reminder cannot be set here, in the user's language: inside a sandbox no session
    // reads an autostart entry the program writes (the Background portal is the way there).
    // Nothing where it can.
    static std::optional<QString> Unavailable();
    // Writes or removes the entry; false, with the reason in error, when it could not.
    static bool Set(bool on, QString *error);
};

}  // namespace ondrix
