// SPDX-License-Identifier: MIT
#include "ui/widgets/datenames.h"

#include <QDate>
#include <QLocale>

namespace ondrix {

DateNames DateNamesOf(const QLocale &locale)
{
    DateNames names;
    // WeekdayOf counts from Saturday; the locale from Monday (1) to Sunday (7).
    for (int weekday = 0; weekday < 7; ++weekday)
        names.weekdays[static_cast<std::size_t>(weekday)] =
            locale.dayName(weekday == 0 ? 6 : weekday == 1 ? 7 : weekday - 1, QLocale::LongFormat).toStdString();
    for (int month = 1; month <= 12; ++month)
        names.shortMonths[static_cast<std::size_t>(month - 1)] =
            locale.monthName(month, QLocale::ShortFormat).toStdString();
    // English says a date in the caption's own order; every other language its own way, from the
    // locale's long date with the month shortened as in the caption: "Sonntag, 13. Dez. 2026".
    if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        QString format = FourDigitYears(locale.dateFormat(QLocale::LongFormat));
        format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
        names.spokenDate = [locale, format](DateSerial date) {
            return locale.toString(QDate(YearOf(date), MonthOf(date), DayOf(date)), format).toStdString();
        };
    }
    return names;
}

QString FourDigitYears(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

}  // namespace ondrix
