// SPDX-License-Identifier: MIT
#include "ui/calendar/calendarwords.h"

#include "ui/chart/chartreadings.h"
#include "ui/widgets/datenames.h"

namespace ondrix {

QString CalendarWords::Title(const QLocale &locale, int year, int month)
{
    // Month 0 gives the bare year; otherwise the translatable "%1 %2" lets a language put the year
    // first, and the standalone month name is the form used on its own, as in "March 2024".
    return month ? tr("%1 %2", "month and year").arg(locale.standaloneMonthName(month), QString::number(year))
                 : QString::number(year);
}

QString CalendarWords::Person(const AppState &state, const QLocale &locale)
{
    const QString born = QString::fromStdString(LongDateText(state.BirthDate, DateNamesOf(locale)));
    const QString name = QString::fromStdString(ShownName(state));
    // An empty shown name drops the name part, leaving "Born" and the long date.
    return name.isEmpty() ? tr("Born %1").arg(born) : tr("%1, born %2").arg(name, born);
}

QString CalendarWords::Reading(const AppState &state, DateSerial date, const QLocale &locale)
{
    // The day count from the chart's current date to date is the offset the chart's own reading
    // takes, so any calendar day reuses the chart's words, for the shown person only, even while
    // comparing.
    return ChartReadings::ShownReading(state, DayDifference(state.CurrentDate, date), DateNamesOf(locale));
}

CalendarLook CalendarWords::Look(const AppState &state, const QLocale &locale, int year, int month, bool forPaper)
{
    // Qt numbers the days Monday 1 to Sunday 7, and WeekdayOfColumn takes that number.
    const int firstWeekday = static_cast<int>(locale.firstDayOfWeek());
    CalendarLook look;
    look.colors = state.Colors;
    look.title = Title(locale, year, month).toStdString();
    for (int column = 0; column < 7; ++column) {
        // A year's columns are narrow: two letters ("Mo"), where some locales' narrow names are digits.
        const QString head = locale.dayName(WeekdayOfColumn(firstWeekday, column), QLocale::ShortFormat);
        // In the year view only the first two characters are kept; the month view keeps the whole
        // short name.
        look.weekdayHeads[static_cast<std::size_t>(column)] = (month ? head : head.left(2)).toStdString();
    }
    for (int m = 1; m <= 12; ++m)
        look.monthNames[static_cast<std::size_t>(m - 1)] = locale.standaloneMonthName(m).toStdString();
    look.chartDate = state.CurrentDate;
    look.today = Today();
    // On screen the look ends here, so the person, the cycle names and the key note stay empty.
    if (!forPaper)
        return look;
    look.person = Person(state, locale).toStdString();
    look.cycleNames = {tr("Emotional").toStdString(), tr("Physical").toStdString(), tr("Intellectual").toStdString()};
    look.keyNote = (month ? tr("in a ring: a crucial day; bars: up high, down low; top right: the average")
                          : tr("a crucial day; the tint: the day's average"))
                       .toStdString();
    return look;
}

}  // namespace ondrix
