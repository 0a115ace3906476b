// SPDX-License-Identifier: MIT
// The calendar for a terminal: a month as `cal` prints it, each crucial day with its cycles' letters.
#pragma once

#include <QString>

#include "core/calendarmonth.h"

class QLocale;

namespace ondrix {

// The month's name and year centred over the locale's short weekday names, then a line a week;
// "13 PE" on a day when the physical and emotional cycles are crucial. Days outside the month
// stay blank, as `cal` leaves them.
QString CalendarMonthText(const CalendarMonth &month, const QLocale &locale);

// What the letters mean, in one line.
QString CalendarKeyText();

}  // namespace ondrix
