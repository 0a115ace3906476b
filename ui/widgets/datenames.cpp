// SPDX-License-Identifier: MIT
#include "ui/widgets/datenames.h"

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
    return names;
}

QString FourDigitYears(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

}  // namespace ondrix
