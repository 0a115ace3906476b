// SPDX-License-Identifier: MIT
// The real window on its Graph page, stepped on command a day at a time with its day forth
// button, so that a long-used window and a fresh one can be timed click for click, each in a
// process of its own.
// Usage: step_probe SETTINGS-FOLDER
// Answers "ready" once warmed up, then reads one command a line: "step" makes one step and
// answers with its cost in nanoseconds of this thread's processor time, "rss" answers with the
// resident memory in MiB. The window closes at the end of the input.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <unistd.h>

#include "ui/window/programstart.h"
#include "ui/window/frmmain.h"
#include "ui/graph/graphpage.h"

namespace {

// A step's cost without the time other programs on a shared machine take from it.
double ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

double ResidentMib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char *argv[])
{
    ondrix::ProgramStart start(argc, argv);
    if (argc != 2)
        return 2;
    ondrix::frmMain window(argv[1], argv[1]);
    start.Guard(window);
    window.Form_Load();
    window.findChild<QTabWidget *>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
    QPushButton *forth = window.findChild<QPushButton *>(QStringLiteral("cmdDayForth"));
    const auto step = [forth] {
        const double start = ThreadCpuNs();
        QTest::mouseClick(forth, Qt::LeftButton);
        QCoreApplication::processEvents();
        return ThreadCpuNs() - start;
    };
    // A year of steps first: every path, digit, weekday and month name has been used once, so
    // what is measured is what long use adds.
    for (int i = 0; i < 366; ++i)
        step();

    std::printf("ready\n");
    std::fflush(stdout);
    char command[16];
    while (std::fgets(command, sizeof command, stdin)) {
        if (std::strcmp(command, "step\n") == 0)
            std::printf("%.0f\n", step());
        else if (std::strcmp(command, "rss\n") == 0)
            std::printf("%.3f\n", ResidentMib());
        else
            return 2;
        std::fflush(stdout);
    }
    window.close();
    return 0;
}
