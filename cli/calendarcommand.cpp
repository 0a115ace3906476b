// SPDX-License-Identifier: MIT
#include "cli/calendarcommand.h"

#include <QLocale>

#include "core/calendarmonth.h"
#include "ui/chart/drawcalendar.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/export/chartexport.h"
#include "ui/widgets/datenames.h"
#include "ui/widgets/fonts.h"

namespace ondrix {

namespace {

// The printable part of an A4 page, landscape, at 96 units to the inch.
constexpr QSize kCalendarSize(1000, 680);

}  // namespace

QByteArray CalendarFileBytes(const AppState &state, int year, int month, const QString &suffix)
{
    const QLocale locale = QLocale::system();
    const int firstWeekday = static_cast<int>(locale.firstDayOfWeek());
    CalendarLook look;
    look.colors = state.Colors;
    for (int column = 0; column < 7; ++column)
    {
        // A year's columns are narrow: two letters ("Mo"), where some locales' narrow names are digits.
        const QString head = locale.dayName(WeekdayOfColumn(firstWeekday, column), QLocale::ShortFormat);
        look.weekdayHeads[static_cast<std::size_t>(column)] = (month ? head : head.left(2)).toStdString();
    }
    for (int m = 1; m <= 12; ++m)
        look.monthNames[static_cast<std::size_t>(m - 1)] = locale.standaloneMonthName(m).toStdString();
    const QString title = month ? locale.standaloneMonthName(month) + QLatin1Char(' ') + QString::number(year) : QString::number(year);
    look.title = title.toStdString();
    const std::string name = ShownName(state);
    const std::string born = LongDateText(state.BirthDate, DateNamesOf(locale));
    look.person = name.empty() ? "Born " + born : name + ", born " + born;
    for (std::size_t c = 0; c < kCycles.size(); ++c)
        look.cycleNames[c] = std::string(kCycles[c].Name);
    look.keyNote = month ? "in a ring: a crucial day; bars: up high, down low; top right: the average"
                         : "a crucial day; the tint: the day's average";

    const QFont font = MakeFont(kChartFont);
    const auto draw = [state, year, month, firstWeekday, look](PlotSurface &surface) {
        if (month) {
            if (const auto grid = CalendarMonthOf(state.BirthDate, year, month, firstWeekday))
                DrawCalendarMonth(surface, *grid, look);
        } else if (const auto months = CalendarYearOf(state.BirthDate, year, firstWeekday)) {
            DrawCalendarYear(surface, *months, look);
        }
    };
    PainterPlotSurface picture(kCalendarSize, 1, font);
    draw(picture);
    const QString who = QString::fromStdString(look.person);
    return EncodeChart({picture.Image(), kCalendarSize, font, draw, {}, QStringLiteral("Ondrix calendar, ") + title + QStringLiteral(", ") + who,
                        who},
                       ChartFormatOf(QStringLiteral("x.") + suffix).value_or(ChartFormat::Png));
}

}  // namespace ondrix
