// SPDX-License-Identifier: MIT
// The calendar for paper and files: the month, or the year, on a landscape A4 page with the
// person's name and birth date and a key, as the exports take a drawing.
#pragma once

#include <QLocale>

#include "core/appstate.h"
#include "ui/export/chartexport.h"

namespace ondrix {

// month 1..12, or 0 for the twelve months of year.
ChartDrawing CalendarDrawing(const AppState &state, const QLocale &locale, int year, int month);

}  // namespace ondrix
