// SPDX-License-Identifier: MIT
// The locale's weekday and month names, for the chart's caption.
#pragma once

#include "core/dates.h"

class QLocale;
class QString;

namespace ondrix {

DateNames DateNamesOf(const QLocale &locale);

// A date format of the locale's with the year in four digits: a birth date's century matters.
QString FourDigitYears(QString format);

}  // namespace ondrix
