// SPDX-License-Identifier: MIT
// The desktop's search on the session bus: GNOME Shell's search provider and KRunner's D-Bus
// runner on one object under one name, started by the bus when the desktop first asks and ended
// when it has not asked for a while. It reads the people and the record as the command line
// does, at every call, and never writes them.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>

#include "cli/desktopsearch.h"

namespace ondrix {

class SearchService : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kBusName = "org.example.Ondrix.SearchProvider";
    static constexpr const char *kObjectPath = "/org/example/Ondrix/SearchProvider";
    static constexpr const char *kIconName = "org.example.Ondrix";
    // Long enough for a search typed slowly; a new word restarts it.
    static constexpr std::chrono::seconds kIdleTime{30};

    // Starts a program with its arguments, detached; false when it could not be started.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    // settingsFolder: where the window keeps its record and people; program: the program the
    // user runs, which opens the window.
    SearchService(std::filesystem::path settingsFolder, QString program, Starter start,
                  std::chrono::milliseconds idleTime = kIdleTime, QObject *parent = nullptr);

    // The people and the shown birth date as they are now; counts as a call.
    DesktopSearch Search();
    // Opens the window on the result's person and day; no id opens it as the desktop entry does.
    void Open(const std::optional<QString> &id);

    // Serves on the session bus until idle; the exit status. Opening the window goes through
    // start. An instance already there (two calls at once) leaves this one nothing to do.
    static int Serve(const Starter &start);

Q_SIGNALS:
    void idleTimeReached();

private:
    std::filesystem::path settingsFolder_;
    QString program_;
    Starter start_;
    QTimer idle_;
};

}  // namespace ondrix
