// SPDX-License-Identifier: MIT
// The chart's menu: its items in their order, and the windows and switches they open.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <optional>

#include "core/colorschemes.h"
#include "core/dates.h"
#include "ui/days/dayswindow.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace ondrix {

class AppStateModel;
class CalendarKeeper;
class CalendarWindow;
class ChartExports;
class ChartView;
class DaysWindow;

class ChartMenu : public QObject {
    Q_OBJECT
public:
    // Dialogs and windows open over window; the people file lives in settingsFolder.
    ChartMenu(AppStateModel &model, ChartView &chart, const DateNames &names, std::filesystem::path settingsFolder,
              QWidget *window);

    // The menu's items, in their order.
    QList<QAction *> Actions() const { return actions_; }
    ChartExports &Exports() const { return *exports_; }

    // The People dialog: the list of people, who is shown, and how two compare.
    void ShowPeople();
    // The Days window, one at a time; it follows the state while open.
    void ShowDays();
    // The Calendar window, one at a time; it follows the state while open, and a day chosen in
    // it puts the chart on that day.
    void ShowCalendar();
    void HideComparison();
    // Installs or removes the desktop's autostart entry that runs "ondrix --notify" at log-in,
    // and tells on the chart whether it is on.
    void RemindOnCrucialDays(bool remind);
    // Makes or removes the calendar kept current; made, it says where and how to show it.
    void KeepCalendarCurrent(bool keep);
    CalendarKeeper &Keeper() const { return *keeper_; }
    // The Colour Scheme submenu's items, in their order.
    QList<QAction *> SchemeActions() const;

signals:
    // The user chose a set of colours; the colour editor sets them, as if by hand.
    void colorSchemeChosen(ColorScheme scheme);

private:
    // The scheme the colours are now is ticked; none, when they are the user's own.
    void TickCurrentScheme();

    AppStateModel &model_;
    ChartView &chart_;
    ChartExports *exports_;
    std::filesystem::path settingsFolder_;
    QWidget *window_;
    QList<QAction *> actions_;
    QAction *hideComparison_ = nullptr;
    QAction *remind_ = nullptr;
    QAction *keep_ = nullptr;
    QMenu *schemes_ = nullptr;
    QActionGroup *schemeGroup_ = nullptr;
    CalendarKeeper *keeper_;
    QPointer<DaysWindow> days_;
    std::optional<DaysOptions> daysOptions_;  // the Days window's span and switches, read at its first opening
    QPointer<CalendarWindow> calendar_;
};

}  // namespace ondrix
