// SPDX-License-Identifier: MIT
// The real window's whole start-up, shown until its first frame is painted.
// Usage: startup_probe FOLDER (the settings file and the About text are read from it)
#include "firstframe.h"
#include "phases.h"
#include "ui/window/frmmain.h"
#include "ui/window/programstart.h"

int main(int argc, char *argv[])
{
    MarkPhase("main");
    ondrix::ProgramStart start(argc, argv);
    if (argc != 2)
        return 2;
    MarkPhase("application");
    ondrix::frmMain window(argv[1], argv[1]);
    start.Guard(window);
    new QuitAfterFirstFrame(&window);
    MarkPhase("window");
    window.Form_Load();
    MarkPhase("loaded");
    const int status = start.Run();
    MarkPhase("closed");
    return status;
}
