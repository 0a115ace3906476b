#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>
#include <QStyleFactory>

#include "ui/fonts.h"
#include "ui/frmmain.h"
#include "ui/settingsfolder.h"
#include "ui/signalclose.h"

namespace {

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 256})
        icon.addFile(QStringLiteral(":/icons/ondrix-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ondrix"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(AppIcon());
    ondrix::InstallFontSubstitutions();

    const QString programFolder = QCoreApplication::applicationDirPath();
    const auto settingsFolder = ondrix::ChooseSettingsFolder(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    ondrix::frmMain window(settingsFolder, QFile::encodeName(programFolder).toStdString());
    new ondrix::SignalClose(&window);  // owned by the window
    window.Form_Load();
    return app.exec();
}
