// SPDX-License-Identifier: MIT
// The one owner of what the program knows while it runs. Handlers write through it; it says
// what changed, after the change, so that every view follows without copies of its own.
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "core/appstate.h"
#include "ui/chart/drawgraph.h"

namespace ondrix {

class AppStateModel : public QObject {
    Q_OBJECT
public:
    explicit AppStateModel(QObject *parent = nullptr);

    const AppState &State() const { return state_; }
    // The start-up sequence fills the state before anything listens, and the date entry keeps
    // its fields' last accepted values in it; nothing else writes it past the setters.
    AppState &StartUpState() { return state_; }

    // RefreshDays: both dates from the fields, and the days lived between them.
    void SetDates(DateSerial birth, DateSerial chartDate);
    void SetBirthDate(DateSerial birth);
    void SetChartDate(DateSerial date);
    void SetColor(int slot, ColorRef color);
    void SetActivePage(std::int16_t page);

    // The curves and rulers the Graph page's check boxes show.
    const ChartSwitches &Switches() const { return switches_; }
    void SetSwitches(const ChartSwitches &switches);

    void SetPeople(std::vector<Person> people);
    void SetChosenPerson(const std::string &name);
    // Whose curves are drawn dashed beside the shown person's; nothing hides them.
    void SetComparedPerson(const std::optional<Person> &person);
    // Makes the person the one whose rhythms are drawn. The chart keeps its date: showing
    // someone changes whose rhythms, not which day.
    void ShowPerson(const Person &person);

signals:
    void birthDateChanged();
    void chartDateChanged();
    void colorsChanged();
    void switchesChanged();
    // The list, or who in it was last chosen to be shown.
    void peopleChanged();
    void comparisonChanged();

private:
    AppState state_;
    ChartSwitches switches_;
};

}  // namespace ondrix
