// SPDX-License-Identifier: MIT
#include "ui/window/programstart.h"

#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QStandardPaths>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdlib>

#include "lifecycle/settingsfolder.h"
#include "lifecycle/userfolders.h"
#include "ui/accessibility/accessiblecontrols.h"
#include "ui/widgets/focusring.h"
#include "ui/widgets/returnpress.h"
#include "ui/window/windowreturn.h"
#include "ui/widgets/fonts.h"
#include "ui/window/frmmain.h"
#include "ui/workarounds/rawimage.h"
#include "ui/window/signalclose.h"
#include "ui/workarounds/pluginfolders.h"

namespace ondrix {

namespace {

QPointer<frmMain> g_unloadAtExit;

void UnloadAtExit()
{
    if (g_unloadAtExit)
        g_unloadAtExit->Form_Unload();
}

std::filesystem::path PathOf(const QString &folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

// What the program adds to the window (the chart's menu, its dialogs and messages) in the user's
// language, with the toolkit's own texts (file and print dialogs, standard buttons); the texts of
// the window's own tables stay as they are in every language. English where there is none.
void InstallTranslations(QApplication &app)
{
    const QLocale locale;
    auto *toolkit = new QTranslator(&app);
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    auto *own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("ondrix"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);
}

}  // namespace

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Ondrix"));
    // Wayland compositors know a window's icon and name only by its desktop entry's id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Ondrix"));
    InstallAccessibleControls();
    InstallTranslations(app);
    FocusRing::Install(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallWindowReturn();
    InstallReturnPress();
    InstallFontSubstitutions();
    // Controls made before they reach the window (such as the tab strip's pages) use the
    // window's font too, so no other family is ever loaded for them.
    QApplication::setFont(MakeFont(kWindowFont));
    // The window's own icon; the desktop takes the larger images from the installed icon theme,
    // and decoding a 256-pixel image here cost more than the rest of this set-up together.
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(RawImage(QStringLiteral(":/ondrix-%1.raw").arg(size))));
    app.setWindowIcon(icon);
}

ProgramStart::ProgramStart(int &argc, char **argv)
    : signalsCaught_(SignalClose::CatchSignals()), pluginsKept_(KeepPluginsFromProgramFolder()), app_(argc, argv)
{
    SettleUserFolders();
    fontConfiguration_.Wait();
    SetUpApplication(app_);
}

std::filesystem::path ProgramStart::ProgramFolder()
{
    return PathOf(QCoreApplication::applicationDirPath());
}

std::filesystem::path ProgramStart::SettingsFolder()
{
    return ChooseSettingsFolder(ProgramFolder(),
                                PathOf(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
}

ProgramStart::~ProgramStart() { g_unloadAtExit = nullptr; }

void ProgramStart::Guard(frmMain &window)
{
    if (signalsCaught_)
        QObject::connect(new SignalClose(&window), &SignalClose::signalled, &window, &frmMain::CloseWithoutQuestions);  // owned by the window
    static const bool registered = std::atexit(UnloadAtExit) == 0;
    if (registered)
        g_unloadAtExit = &window;
}

}  // namespace ondrix
