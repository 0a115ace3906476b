// SPDX-License-Identifier: MIT
// The Calendar window timed on the real window: opened from the chart's menu until its days are
// painted, a month's step by Page Down until repainted, and the year drawn anew.
// Usage: calendar_probe SETTINGS-FOLDER
// Prints calendar_open_ms (the first opening in the process, with everything it loads),
// calendar_step_ms and year_draw_ms (medians), in wall-clock milliseconds.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <vector>

#include "median.h"
#include "ui/calendar/calendargrid.h"
#include "ui/calendar/calendarwindow.h"
#include "ui/graph/chartmenu.h"
#include "ui/window/frmmain.h"
#include "ui/window/programstart.h"

namespace {

// Notes when a widget has been painted.
class Painted : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

double Ms(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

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
    window.show();
    QTest::qWait(200);

    QAction *open = nullptr;
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text() == QStringLiteral("Calendar…"))
            open = action;
    if (!open)
        return 1;

    // Opening: from the menu's item to the days on screen.
    QElapsedTimer timer;
    timer.start();
    open->trigger();
    auto *calendar = window.findChild<ondrix::CalendarWindow *>(QStringLiteral("frmCalendar"));
    Painted painted;
    calendar->Grid().installEventFilter(&painted);
    while (!painted.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double openMs = Ms(timer);

    // A month's step, drawn and painted.
    ondrix::CalendarGrid &grid = calendar->Grid();
    std::vector<double> steps;
    for (int i = 0; i < 60; ++i) {
        timer.restart();
        QTest::keyClick(&grid, i % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
        grid.repaint();
        steps.push_back(Ms(timer));
    }

    // The year, a year's step at a time: its twelve months read and drawn anew.
    grid.ShowYear(true);
    grid.repaint();
    std::vector<double> years;
    for (int i = 0; i < 30; ++i) {
        timer.restart();
        QTest::keyClick(&grid, i % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
        grid.repaint();
        years.push_back(Ms(timer));
    }

    std::printf("calendar_open_ms: %.2f\ncalendar_step_ms: %.2f\nyear_draw_ms: %.2f\n", openMs, Median(steps), Median(years));
    calendar->close();
    window.close();
    return 0;
}
