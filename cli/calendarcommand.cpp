// SPDX-License-Identifier: MIT
#include "cli/calendarcommand.h"

#include <QLocale>

#include "ui/calendar/calendardrawing.h"

namespace ondrix {

QByteArray CalendarFileBytes(const AppState &state, int year, int month, const QString &suffix)
{
    return EncodeChart(CalendarDrawing(state, QLocale::system(), year, month),
                       ChartFormatOf(QStringLiteral("x.") + suffix).value_or(ChartFormat::Png));
}

}  // namespace ondrix
