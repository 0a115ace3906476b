// SPDX-License-Identifier: MIT
#include "ui/graph/chartmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QDir>
#include <QSignalBlocker>

#include "storage/peoplefile.h"
#include "storage/viewsettingsfile.h"
#include "ui/calendar/calendarwindow.h"
#include "ui/days/dayswindow.h"
#include "ui/graph/chartexports.h"
#include "ui/graph/chartview.h"
#include "ui/people/peopledialog.h"
#include "ui/reminder/calendarkeeper.h"
#include "ui/reminder/keptcalendardialog.h"
#include "ui/reminder/reminder.h"
#include "ui/state/appstatemodel.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

ChartMenu::ChartMenu(AppStateModel &model, ChartView &chart, const DateNames &names,
                     std::filesystem::path settingsFolder, QWidget *window)
    : QObject(window), model_(model), chart_(chart), exports_(new ChartExports(model, chart, names, settingsFolder, window)),
      settingsFolder_(std::move(settingsFolder)), window_(window), keeper_(new CalendarKeeper(model, this))
{
    const auto add = [this](const QString &text, auto *receiver, auto work) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, receiver, work);
        actions_.append(action);
        return action;
    };
    add(tr("Copy Chart"), exports_, &ChartExports::CopyChart);
    add(tr("Save Chart As…"), exports_, &ChartExports::SaveChartAs);
    add(tr("Print…"), exports_, &ChartExports::PrintChart);
    add(tr("Export Crucial Days…"), exports_, &ChartExports::ExportCrucialDays);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    actions_.append(separator);
    add(tr("Days…"), this, &ChartMenu::ShowDays);
    add(tr("Calendar…"), this, &ChartMenu::ShowCalendar);
    add(tr("People…"), this, &ChartMenu::ShowPeople);
    hideComparison_ = add(tr("Hide Comparison"), this, &ChartMenu::HideComparison);
    hideComparison_->setVisible(false);
    // A birth date set on the Settings page can end a comparison's drawing (the compared birth
    // date shown): the item follows what is drawn.
    for (auto changed : {&AppStateModel::comparisonChanged, &AppStateModel::birthDateChanged})
        connect(&model_, changed, this,
                [this] { hideComparison_->setVisible(ComparedOnChart(model_.State()) != nullptr); });
    // Ticked like options: one of them, or none for colours the user set by hand.
    schemes_ = new QMenu(tr("Colour Scheme"), window);
    schemes_->setObjectName(QStringLiteral("colorSchemeMenu"));
    schemes_->setAccessibleName(schemes_->title());
    schemeGroup_ = new QActionGroup(this);
    schemeGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::pair<ColorScheme, QString> schemes[] = {
        {ColorScheme::Classic, tr("Classic")},
        {ColorScheme::SafeOnDark, tr("Colour-blind Safe on Dark")},
        {ColorScheme::SafeOnLight, tr("Colour-blind Safe on Light")},
        {ColorScheme::HighContrast, tr("High Contrast")},
    };
    for (const auto &[scheme, name] : schemes) {
        auto *action = schemes_->addAction(name);
        action->setCheckable(true);
        action->setData(static_cast<int>(scheme));
        schemeGroup_->addAction(action);
        // Bindings captured by copy by name: clang 14 cannot capture a structured binding.
        connect(action, &QAction::triggered, this, [this, scheme = scheme, name = name] {
            emit colorSchemeChosen(scheme);
            TickCurrentScheme();  // a second choice of the ticked one unticks it in the group
            chart_.TellStatus(tr("Colour scheme: %1.").arg(name));
        });
    }
    actions_.append(schemes_->menuAction());
    connect(&model_, &AppStateModel::colorsChanged, this, &ChartMenu::TickCurrentScheme);
    TickCurrentScheme();
    keep_ = new QAction(tr("Keep My Calendar Current"), this);
    keep_->setCheckable(true);
    connect(keep_, &QAction::toggled, this, &ChartMenu::KeepCalendarCurrent);
    actions_.append(keep_);
    remind_ = new QAction(tr("Remind Me on Crucial Days"), this);
    remind_->setCheckable(true);
    connect(remind_, &QAction::toggled, this, &ChartMenu::RemindOnCrucialDays);
    actions_.append(remind_);
    // Whether the entry and the calendar are there, looked at each time the menu opens (another
    // copy, or the user, may have changed them), not at start-up.
    connect(&chart, &ChartView::MenuOpening, this, [this] {
        const QSignalBlocker quiet(remind_), quietToo(keep_);
        remind_->setChecked(Reminder::IsOn());
        keep_->setChecked(CalendarKeeper::IsOn());
        TickCurrentScheme();  // start-up fills the colours in without a word
    });
}

QList<QAction *> ChartMenu::SchemeActions() const { return schemes_->actions(); }

void ChartMenu::TickCurrentScheme()
{
    const std::optional<ColorScheme> current = SchemeOf(model_.State().Colors);
    for (QAction *action : schemes_->actions())
        action->setChecked(current && static_cast<int>(*current) == action->data().toInt());
}

void ChartMenu::RemindOnCrucialDays(bool remind)
{
    if (const std::optional<QString> why = Reminder::Unavailable(); remind && why) {
        WarnPlain(window_, tr("Remind Me on Crucial Days"), *why);
        const QSignalBlocker quiet(remind_);
        remind_->setChecked(false);
        return;
    }
    QString error;
    if (Reminder::Set(remind, &error)) {
        // The tick changes in a menu already closed: the chart, where the focus returns, tells it.
        chart_.TellStatus(remind ? tr("Remind Me on Crucial Days: on.") : tr("Remind Me on Crucial Days: off."));
        return;
    }
    WarnPlain(window_, tr("Remind Me on Crucial Days"),
              tr("The reminder could not be changed in %1.\n\n%2").arg(QDir::toNativeSeparators(Reminder::EntryPath()), error));
    const QSignalBlocker quiet(remind_);
    remind_->setChecked(Reminder::IsOn());
}

void ChartMenu::KeepCalendarCurrent(bool keep)
{
    QString error;
    if (!keeper_->Set(keep, &error)) {
        WarnPlain(window_, tr("Keep My Calendar Current"),
                  tr("The calendar could not be changed in %1.\n\n%2").arg(QDir::toNativeSeparators(CalendarKeeper::FilePath()), error));
        const QSignalBlocker quiet(keep_);
        keep_->setChecked(CalendarKeeper::IsOn());
        return;
    }
    chart_.TellStatus(keep ? tr("Keep My Calendar Current: on.") : tr("Keep My Calendar Current: off."));
    if (keep) {
        KeptCalendarDialog dialog(CalendarKeeper::FilePath(), window_);
        dialog.exec();
    }
}

void ChartMenu::ShowPeople()
{
    // The list as the file holds it now: another copy of Ondrix may have changed it.
    model_.SetPeople(ReadPeople(settingsFolder_));
    PeopleDialog dialog(model_, settingsFolder_, window_);
    dialog.exec();
}

void ChartMenu::ShowDays()
{
    // The options kept from the last run at the first opening; from then on, as this run left them.
    if (!daysOptions_)
        daysOptions_ = ReadViewSettings(settingsFolder_).days;
    if (!days_)
        days_ = new DaysWindow(model_, *daysOptions_, settingsFolder_, window_);
    days_->show();
    days_->raise();
    days_->activateWindow();
}

void ChartMenu::ShowCalendar()
{
    if (!calendar_) {
        calendar_ = new CalendarWindow(
            model_.State(),
            [this](const ChartDrawing &drawing, const QString &proposed, QWidget *parent) {
                return exports_->SaveCalendarAs(drawing, proposed, parent);
            },
            window_);
        for (auto changed : {&AppStateModel::birthDateChanged, &AppStateModel::chartDateChanged,
                             &AppStateModel::colorsChanged, &AppStateModel::peopleChanged,
                             &AppStateModel::comparisonChanged})
            connect(&model_, changed, calendar_, &CalendarWindow::Refresh);
        // As a step would: the chart's date, drawn, and kept in the record at the end.
        connect(calendar_, &CalendarWindow::dayChosen, &model_, &AppStateModel::SetChartDate);
    }
    calendar_->show();
    calendar_->raise();
    calendar_->activateWindow();
}

void ChartMenu::HideComparison() { model_.SetComparedPerson(std::nullopt); }

}  // namespace ondrix
