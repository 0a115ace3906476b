// SPDX-License-Identifier: MIT
// The open window on the session bus, so that a search result activated while it is open shows
// its person and day there instead of in a second window, which would keep its own record.
#pragma once

#include <QObject>
#include <QStringList>

#include "cli/openrequest.h"

namespace ondrix {

class frmMain;

class WindowBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Ondrix.Window")
public:
    static constexpr const char *kBusName = "org.example.Ondrix";
    static constexpr const char *kObjectPath = "/org/example/Ondrix";

    // Serves the window on the session bus under kBusName, unless another window already does.
    explicit WindowBus(frmMain &window);

    // Hands the request to the window already open; true when it took it. With none, or no bus,
    // false at once: the caller opens a window of its own.
    static bool HandToOpenWindow(const QStringList &openArguments);

public Q_SLOTS:
    // "ondrix --open"'s arguments after the program's name: the window shows that person on that
    // day and is raised. False, changing nothing, for arguments that are no request and while
    // the window is closing.
    Q_SCRIPTABLE bool Open(const QStringList &arguments);

private:
    frmMain &window_;
};

}  // namespace ondrix
