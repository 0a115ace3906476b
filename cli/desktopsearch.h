// SPDX-License-Identifier: MIT
// What the desktop's search finds: one result per person for the words typed, each with the day's
// reading (today's, or that of a date typed), and what opens the window on it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/dates.h"
#include "core/people.h"

namespace ondrix {

class DesktopSearch {
public:
    struct Result {
        QString id;
        QString name;     // as the list holds it: plain text, never markup
        QString reading;  // "Physical 42 % rising, Emotional −10 % falling, …"
    };

    // people: the list; shownBirth: the record's birth date, the one result when the list is
    // empty; today: the day read when no date is typed.
    DesktopSearch(std::vector<Person> people, DateSerial shownBirth, DateSerial today);

    // The results' ids for the words typed: the people whose names hold every other word, for
    // the date among the words if any. "biorhythm", "ondrix" (or their first three letters and
    // more) and a date alone find everyone.
    QStringList Find(const QStringList &terms) const;
    // Of the results found before, those the longer words still find.
    QStringList Narrow(const QStringList &previous, const QStringList &terms) const;
    // What an id stands for; nothing for an id this list no longer has.
    std::optional<Result> ResultOf(const QString &id) const;
    // The arguments after the program's name that open the window on the result's person and day.
    static std::optional<QStringList> OpenArguments(const QString &id);

    // "Physical 42 % rising, Emotional −10 % falling, Intellectual 88 % rising, average 40 %", then
    // " · crucial day: Emotional" when so; a day other than today is named first.
    static QString Reading(DateSerial birth, DateSerial day, DateSerial today);

private:
    struct Parsed {
        DateSerial day;
        std::optional<QString> name;  // nothing: the shown birth date of an empty list
    };
    static std::optional<Parsed> Parse(const QString &id);
    static QString IdOf(DateSerial day, const std::optional<QString> &name);

    std::vector<Person> people_;
    DateSerial shownBirth_ = 0;
    DateSerial today_ = 0;
};

}  // namespace ondrix
