// SPDX-License-Identifier: MIT
// What the chart says in words: its name, a day's reading and the summary a screen reader hears.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "core/appstate.h"
#include "core/biorhythm.h"

namespace ondrix {

class ChartReadings {
    Q_DECLARE_TR_FUNCTIONS(ChartReadings)
public:
    // "Biorhythm chart, Nov 27 to Dec 29 2026", after the people's names when they have any.
    static QString Name(const AppState &state, const DateNames &names);
    // "Monday, Dec 14 2026: Physical 42 % rising, Emotional −10 % falling, Intellectual 88 %
    // rising, average 40 %", and "; crucial day: Physical" when so. offset counts from the
    // centred day; a day outside the calendar reads as empty. While comparing, each person's
    // values after their name: "Monday, Dec 14 2026: Anna: Physical 42 % rising, …; Ben: …".
    static QString Reading(const AppState &state, int offset, const DateNames &names);
    // The shown person's reading alone, whoever is compared: what a calendar of their days reads.
    static QString ShownReading(const AppState &state, int offset, const DateNames &names);
    // The day's reading of one cycle: "Friday, Mar 1 2024: Physical 98 % rising", and
    // "; crucial day" when so; while comparing, each person's value of it, by name.
    static QString CycleReading(const AppState &state, int offset, const DateNames &names, const BiorhythmCycle &cycle);
    // "Physical", "Emotional", "Intellectual", in the user's language.
    static QString CycleName(const BiorhythmCycle &cycle);
    // A legend row as heard, in the user's language; in English the row's own words without
    // its padding ("Emotional : 42%", "Physical : Crucial Day", "Average : -6%"). row 4..7, as
    // the legend counts them; dayNumber the shown person's day of life.
    static QString LegendRowName(std::int32_t dayNumber, int row);
    // The centred day's reading, then when each cycle is next crucial after it; while comparing,
    // both, for each person after their name.
    static QString Summary(const AppState &state, const DateNames &names);

private:
    // A person's values of a day, the average, and the cycles crucial on it after separator.
    static QString DayValues(DateSerial birth, DateSerial day, const QString &separator);
    // "Anna: " before a person's values; someone unnamed called by the birth date.
    static QString Whose(const std::string &name, DateSerial birth, const QString &values);
};

}  // namespace ondrix
