// SPDX-License-Identifier: MIT
#include "cli/calendarcommand.h"

#include <QLocale>

#include "cli/chartcommand.h"
#include "ui/calendar/calendardrawing.h"

namespace ondrix {

QByteArray CalendarFileBytes(const AppState &state, int year, int month, const QString &suffix, QString *why)
{
    QString pluginError;
    const QByteArray bytes = EncodeChart(CalendarDrawing(state, QLocale::system(), year, month),
                                         ChartFormatOf(QStringLiteral("x.") + suffix).value_or(ChartFormat::Png),
                                         &pluginError);
    if (bytes.isEmpty() && why)
        *why = WhyNotDrawn(pluginError);
    return bytes;
}

}  // namespace ondrix
