// SPDX-License-Identifier: MIT
#include "cli/calendartext.h"

#include <QLocale>
#include <QStringList>

namespace ondrix {

namespace {

// "31 PEI" at the widest.
constexpr int kCellWidth = 6;

// Drops only trailing spaces, so blank cells at a week's end leave no spaces at the end of a line,
// as cal prints it.
QString TrimmedEnd(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

}  // namespace

QString CalendarMonthText(const CalendarMonth &month, const QLocale &locale)
{
    // Seven cells joined by single spaces: 7 × (6 + 1) − 1 = 48 columns, the width the title is
    // centred in.
    const int width = 7 * (kCellWidth + 1) - 1;
    const QString title = locale.standaloneMonthName(month.month, QLocale::LongFormat) + QLatin1Char(' ') +
                          QString::number(month.year);
    // Centred by left padding alone: a 13-character title gets (48 − 13) / 2 = 17 spaces before
    // it.
    QStringList lines{TrimmedEnd(QString((width - title.size()) / 2, QLatin1Char(' ')) + title)};
    QStringList heads;
    // Each weekday name is cut or padded to exactly six characters, so every head stands over its
    // column.
    for (int column = 0; column < 7; ++column)
        heads << locale.dayName(WeekdayOfColumn(month.firstWeekday, column), QLocale::ShortFormat)
                     .left(kCellWidth)
                     .leftJustified(kCellWidth);
    lines << TrimmedEnd(heads.join(QLatin1Char(' ')));
    for (int week = 0; week < month.Weeks(); ++week) {
        QStringList cells;
        for (int column = 0; column < 7; ++column) {
            const auto &cell = month.cells[static_cast<std::size_t>(week * 7 + column)];
            // A missing cell and a day of a neighbouring month both print as six spaces, which
            // keeps the later columns in place.
            if (!cell || !cell->inMonth) {
                cells << QString(kCellWidth, QLatin1Char(' '));
                continue;
            }
            const QString letters = QString::fromStdString(CrucialLetters(*cell));
            // The day is right-aligned in two places, then a space and the letters when there are
            // any: 13 with PE gives "13 PE", padded to six.
            cells << (QString::number(cell->day).rightJustified(2) + (letters.isEmpty() ? QString() : QLatin1Char(' ') + letters))
                         .leftJustified(kCellWidth);
        }
        lines << TrimmedEnd(cells.join(QLatin1Char(' ')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString CalendarKeyText()
{
    return QStringLiteral("Crucial days: P physical, E emotional, I intellectual\n");
}

}  // namespace ondrix
