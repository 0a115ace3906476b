// SPDX-License-Identifier: MIT
#include "ui/calendar/calendardrawing.h"

#include "core/calendarmonth.h"
#include "ui/calendar/calendarwords.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/widgets/fonts.h"

namespace ondrix {

namespace {

// The printable part of an A4 page, landscape, at 96 units to the inch.
constexpr QSize kPageSize(1000, 680);

}  // namespace

// Draws the chosen month or year once into a page-sized image. The painting closure is returned in
// the drawing beside that image, with its inputs captured by value, so it can be run again later
// on another surface.
ChartDrawing CalendarDrawing(const AppState &state, const QLocale &locale, int year, int month)
{
    // The locale's first weekday sets the column order for both the month and the year layouts.
    const int firstWeekday = static_cast<int>(locale.firstDayOfWeek());
    const CalendarLook look = CalendarWords::Look(state, locale, year, month, true);
    const auto draw = [birth = state.BirthDate, year, month, firstWeekday, look](PlotSurface &surface) {
        // A month of 0 selects the year. When no grid or no set of months comes back, nothing is
        // drawn and the page stays blank.
        if (month) {
            if (const auto grid = CalendarMonthOf(birth, year, month, firstWeekday))
                DrawCalendarMonth(surface, *grid, look);
        } else if (const auto months = CalendarYearOf(birth, year, firstWeekday)) {
            DrawCalendarYear(surface, *months, look);
        }
    };
    const QFont font = MakeFont(kChartFont);
    // A pixel ratio of 1, so one page unit is one pixel of the image.
    PainterPlotSurface picture(kPageSize, 1, font);
    draw(picture);
    const QString title = CalendarWords::Title(locale, year, month);
    const QString person = CalendarWords::Person(state, locale);
    return {picture.Image(), kPageSize, font, draw, {}, CalendarWords::tr("Ondrix calendar, %1").arg(title), person};
}

}  // namespace ondrix
