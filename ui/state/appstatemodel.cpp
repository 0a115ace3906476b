// SPDX-License-Identifier: MIT
#include "ui/state/appstatemodel.h"

#include <algorithm>

namespace ondrix {

AppStateModel::AppStateModel(QObject *parent) : QObject(parent) {}

void AppStateModel::SetDates(DateSerial birth, DateSerial chartDate)
{
    const bool birthMoved = birth != state_.BirthDate;
    const bool chartMoved = chartDate != state_.CurrentDate;
    state_.BirthDate = birth;
    state_.CurrentDate = chartDate;
    state_.DaysLived = DayDifference(birth, chartDate);
    if (birthMoved)
        emit birthDateChanged();
    if (chartMoved)
        emit chartDateChanged();
}

void AppStateModel::SetBirthDate(DateSerial birth)
{
    if (birth == state_.BirthDate)
        return;
    state_.BirthDate = birth;
    emit birthDateChanged();
}

void AppStateModel::SetChartDate(DateSerial date)
{
    if (date == state_.CurrentDate)
        return;
    state_.CurrentDate = date;
    emit chartDateChanged();
}

void AppStateModel::SetColor(int slot, ColorRef color)
{
    if (state_.Colors[slot] == color)
        return;
    state_.Colors[slot] = color;
    emit colorsChanged();
}

void AppStateModel::SetActivePage(std::int16_t page) { state_.ActivePage = page; }

void AppStateModel::SetSwitches(const ChartSwitches &switches)
{
    const bool same = switches.emotional == switches_.emotional && switches.physical == switches_.physical &&
                      switches.intellectual == switches_.intellectual && switches.rulers == switches_.rulers;
    switches_ = switches;
    if (!same)
        emit switchesChanged();
}

void AppStateModel::SetPeople(std::vector<Person> people)
{
    if (people == state_.People)
        return;
    state_.People = std::move(people);
    emit peopleChanged();
    // Someone renamed or removed is compared no longer.
    if (state_.ComparedPerson &&
        std::find(state_.People.begin(), state_.People.end(), *state_.ComparedPerson) == state_.People.end())
        SetComparedPerson(std::nullopt);
}

void AppStateModel::SetChosenPerson(const std::string &name)
{
    if (name == state_.ChosenPerson)
        return;
    state_.ChosenPerson = name;
    emit peopleChanged();
}

void AppStateModel::SetComparedPerson(const std::optional<Person> &person)
{
    if (person == state_.ComparedPerson)
        return;
    state_.ComparedPerson = person;
    emit comparisonChanged();
}

void AppStateModel::ShowPerson(const Person &person)
{
    const DateSerial chartDate = state_.CurrentDate;
    // Showing the compared person swaps the two, so that nobody is compared with themselves: the
    // one shown so far, if in the list, becomes the compared one; else the comparison ends.
    if (state_.ComparedPerson && SameName(state_.ComparedPerson->name, person.name)) {
        const Person *before = ShownPerson(state_.People, state_.BirthDate, state_.ChosenPerson);
        SetComparedPerson(before && before->birth != person.birth ? std::optional(*before) : std::nullopt);
    }
    SetChosenPerson(person.name);
    // The date entry follows the birth date into its fields, whose change handling rebuilds
    // both dates from them; the chart's date is then put back.
    SetBirthDate(person.birth);
    SetChartDate(chartDate);
}

}  // namespace ondrix
