// SPDX-License-Identifier: MIT
// What every run of the window does before the window exists, in this order: the signals that
// close it are caught, the font configuration is read, the application object is made and given
// the window's style, fonts, name and icon. The program, its start-up and step probes and its
// whole-program fuzzer all start through here, so that each starts as the program does.
#pragma once

#include <QApplication>
#include <filesystem>

#include "ui/workarounds/fontpreload.h"

namespace ondrix {

class frmMain;

// Style, fonts, name and icon, on an application object made elsewhere (Qt Test makes its own).
void SetUpApplication(QApplication &app);

class ProgramStart {
public:
    ProgramStart(int &argc, char **argv);
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;
    ~ProgramStart();

    // The folder of the program's executable, where "Ondrix.txt" lives.
    static std::filesystem::path ProgramFolder();
    // Where "Ondrix.dat" lives: the program's folder, or the user's when that cannot be written.
    static std::filesystem::path SettingsFolder();

    // From now on SIGTERM, SIGINT and SIGHUP close the window as its close box does, and when
    // the toolkit ends the process itself (it calls exit when its display goes away) the window
    // is unloaded first, so that the session's settings are saved.
    void Guard(frmMain &window);

    int Run() { return QApplication::exec(); }

private:
    bool signalsCaught_;  // first of all, so a signal during start-up still closes in order
    FontConfigurationPreload fontConfiguration_;  // before the application object; see its file
    bool pluginsKept_;  // before the application object; see ui/workarounds/pluginfolders.h
    QApplication app_;
};

}  // namespace ondrix
