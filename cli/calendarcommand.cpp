// SPDX-License-Identifier: MIT
#include "cli/calendarcommand.h"

#include <QLocale>

#include "cli/chartcommand.h"
#include "ui/calendar/calendardrawing.h"

namespace ondrix {

// Builds the calendar's drawing in the system locale's names and encodes it as the chart is, so
// empty bytes and why mean the same.
QByteArray CalendarFileBytes(const AppState &state, int year, int month, const QString &suffix, QString *why)
{
    return DrawingFileBytes(CalendarDrawing(state, QLocale::system(), year, month), suffix, why);
}

}  // namespace ondrix
