#include <QApplication>
#include <QStandardPaths>

#include "ui/application.h"
#include "ui/fontpreload.h"
#include "ui/frmmain.h"
#include "ui/settingsfolder.h"
#include "ui/signalclose.h"

int main(int argc, char *argv[])
{
    ondrix::SignalClose::CatchSignals();
    ondrix::FontConfigurationPreload fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.Wait();
    ondrix::SetUpApplication(app);

    const QString programFolder = QCoreApplication::applicationDirPath();
    const auto settingsFolder = ondrix::ChooseSettingsFolder(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    ondrix::frmMain window(settingsFolder, ondrix::FolderPath(programFolder));
    new ondrix::SignalClose(&window);  // owned by the window
    window.Form_Load();
    return app.exec();
}
