// SPDX-License-Identifier: MIT
// ondrix-window: the window; with arguments, the command line, which draws charts here.
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/calendarcommand.h"
#include "cli/chartcommand.h"
#include "cli/commandline.h"
#include "cli/notify.h"
#include "cli/openrequest.h"
#include "cli/windowbus.h"
#include "lifecycle/userfolders.h"
#include "ui/widgets/fonts.h"
#include "ui/window/frmmain.h"
#include "ui/window/programstart.h"
#include "ui/workarounds/pluginfolders.h"

namespace {

QtMessageHandler toolkitHandler = nullptr;

// Qt looks for the runtime folder while it picks a platform and warns when XDG_RUNTIME_DIR is unset
// (under cron, ssh or su). A drawing made to a file uses no runtime folder, so that warning only
// puzzles whoever reads the script's output; every other message goes on as before.
void QuietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    toolkitHandler(type, context, message);
}

// Without a window: a chart needs fonts, and then no screen, so the offscreen platform draws it;
// the text commands start no platform at all.
int CommandLine(int argc, char *argv[])
{
    ondrix::SettleUserFolders();
    bool drawing = false;
    for (int i = 1; i < argc; ++i)
        drawing = drawing || std::strcmp(argv[i], "--chart") == 0 || std::strncmp(argv[i], "--chart=", 8) == 0
                  || std::strcmp(argv[i], "--calendar") == 0 || std::strncmp(argv[i], "--calendar=", 11) == 0;
    if (!drawing) {
        QCoreApplication app(argc, argv);
        return ondrix::RunCommandLine({ondrix::ChartFileBytes, ondrix::Notify, ondrix::CalendarFileBytes});
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkitHandler = qInstallMessageHandler(QuietAboutRuntimeFolder);
    ondrix::KeepPluginsFromProgramFolder();
    QGuiApplication app(argc, argv);
    ondrix::InstallFontSubstitutions();
    return ondrix::RunCommandLine({ondrix::ChartFileBytes, ondrix::Notify, ondrix::CalendarFileBytes});
}

}  // namespace

int main(int argc, char *argv[])
{
    const bool open = std::any_of(argv + 1, argv + argc, [](const char *argument) { return std::strcmp(argument, "--open") == 0; });
    if (argc > 1 && !open)
        return CommandLine(argc, argv);
    ondrix::ProgramStart start(argc, argv);
    std::optional<ondrix::OpenRequest> request;
    if (open) {
        auto asked = ondrix::OpenRequestOf(QCoreApplication::arguments());
        if (const QString *problem = std::get_if<QString>(&asked)) {
            std::fprintf(stderr, "ondrix: %s\n", problem->toLocal8Bit().constData());
            return 2;
        }
        request = std::get<ondrix::OpenRequest>(asked);
        // A window already open shows it: one window, and one record written at its close.
        if (ondrix::WindowBus::HandToOpenWindow(QCoreApplication::arguments().mid(1)))
            return 0;
    }
    ondrix::frmMain window(start.SettingsFolder(), start.ProgramFolder());
    start.Guard(window);
    window.Form_Load();
    if (request)
        window.ShowPersonOnDay(request->person, request->day);
    // On the bus once the first frame is up, where a search result activated later finds it.
    window.WhenFirstFramePainted([&window] { new ondrix::WindowBus(window); });
    return start.Run();
}
