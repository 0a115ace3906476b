// The real window's whole start-up, shown until its first frame is painted.
// Usage: startup_probe FOLDER (the settings file and the About text are read from it)
#include <QApplication>

#include "firstframe.h"
#include "ui/application.h"
#include "ui/fontpreload.h"
#include "ui/frmmain.h"

int main(int argc, char *argv[])
{
    ondrix::FontConfigurationPreload fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.Wait();
    if (argc != 2)
        return 2;
    ondrix::SetUpApplication(app);
    ondrix::frmMain window(argv[1], argv[1]);
    new QuitAfterFirstFrame(&window);
    window.Form_Load();
    return app.exec();
}
