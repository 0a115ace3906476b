// The locale's weekday and month names, for the chart's caption.
#pragma once

#include "core/dates.h"

class QLocale;

namespace ondrix {

DateNames DateNamesOf(const QLocale &locale);

}  // namespace ondrix
