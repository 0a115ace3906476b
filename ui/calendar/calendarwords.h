// SPDX-License-Identifier: MIT
// The calendar's words in the user's language: its titles, heads and key, and a day's reading.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "core/appstate.h"
#include "ui/chart/drawcalendar.h"

namespace ondrix {

class CalendarWords {
    Q_DECLARE_TR_FUNCTIONS(CalendarWords)
public:
    // What the drawing shows besides the days: month (1..12) of the year, or the year when month
    // is 0; with the key and the person's line when for paper or a file.
    static CalendarLook Look(const AppState &state, const QLocale &locale, int year, int month, bool forPaper);
    // "March 2024", or "2024".
    static QString Title(const QLocale &locale, int year, int month);
    // "Ann, born Wednesday, Oct 24 1979", or "Born …" when the date is nobody's in the list.
    static QString Person(const AppState &state, const QLocale &locale);
    // The day's reading as the chart's walk tells it: "Friday, Mar 1 2024: Physical 98 % rising, …".
    static QString Reading(const AppState &state, DateSerial date, const QLocale &locale);
};

}  // namespace ondrix
