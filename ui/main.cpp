/*
 * Makes the start-up object and the main window, guards and loads the window, then runs.
 */
#include "ui/frmmain.h"
#include "ui/programstart.h"

int main(int argc, char *argv[])
{
    ondrix::ProgramStart start(argc, argv);
    ondrix::frmMain window(start.SettingsFolder(), start.ProgramFolder());
    start.Guard(window);
    window.Form_Load();
    return start.Run();
}
