// SPDX-License-Identifier: MIT
#include "ui/chart/chartreadings.h"

#include "core/biorhythm.h"
#include "core/chartspan.h"
#include "ui/chart/drawgraph.h"

namespace ondrix {

namespace {

constexpr int kHalfSpan = kDaysEachSide;

QString MonthDay(DateSerial date, const DateNames &names)
{
    // In the language's order: "Dec 13", "13. Dez.".
    return ChartReadings::tr("%1 %2", "a month's short name, then the day").arg(
        QString::fromStdString(names.shortMonths[static_cast<std::size_t>(MonthOf(date) - 1)]),
        QString::number(DayOf(date)));
}

// Zero-padded to four digits, so the year 800 reads "0800".
QString Year(DateSerial date) { return QStringLiteral("%1").arg(YearOf(date), 4, 10, QLatin1Char('0')); }

// In the order a reader expects: physical, emotional, intellectual.
const BiorhythmCycle *const kReadingOrder[]{&kPhysical, &kEmotional, &kIntellectual};

QString Percent(long value) { return QString::fromStdString(ReadingPercentText(value)); }

// "98 % rising" of a day of life.
QString ValueAndDirection(std::int32_t n, const BiorhythmCycle &cycle)
{
    // The translatable "%1 %2" lets a language reorder the value and the direction.
    return ChartReadings::tr("%1 %2").arg(Percent(PercentValue(n, cycle)),
                                          DirectionOf(n, cycle) == Direction::Rising ? ChartReadings::tr("rising")
                                                                                     : ChartReadings::tr("falling"));
}

}  // namespace

QString ChartReadings::CycleName(const BiorhythmCycle &cycle)
{
    // The cycle is matched by address, so only the three constants themselves match; any other
    // cycle object is named Intellectual.
    if (&cycle == &kPhysical)
        return tr("Physical");
    if (&cycle == &kEmotional)
        return tr("Emotional");
    return tr("Intellectual");
}

QString ChartReadings::CycleReading(const AppState &state, int offset, const DateNames &names, const BiorhythmCycle &cycle)
{
    // offset counts days from the centred date; a day beyond the calendar yields no date and an
    // empty reading.
    const auto day = AddToDate(state.CurrentDate, DateUnit::Day, offset);
    if (!day)
        return {};
    const std::int32_t n = DayNumber(state.BirthDate, *day);
    QString reading = QString::fromStdString(SpokenDateText(*day, names)) + QStringLiteral(": ");
    const Person *other = ComparedOnChart(state);
    // With no one compared: "Friday, Mar 1 2024: Physical 98 % rising", with "; crucial day" added
    // when so.
    if (!other) {
        reading += tr("%1 %2").arg(CycleName(cycle), ValueAndDirection(n, cycle));
        if (IsCrucialDay(n, cycle))
            reading += QStringLiteral("; ") + tr("crucial day");
        return reading;
    }
    const QString shown = QString::fromStdString(KeyName(ShownName(state), state.BirthDate));
    const QString compared = QString::fromStdString(KeyName(other->name, other->birth));
    // m is the compared person's day of life on the same date, read by the same cycle.
    const std::int32_t m = DayNumber(other->birth, *day);
    reading += tr("%1: %2 %3, %4 %5")
                   .arg(CycleName(cycle), shown, ValueAndDirection(n, cycle), compared, ValueAndDirection(m, cycle));
    // Whose crucial day it is, by name.
    QStringList crucial;
    if (IsCrucialDay(n, cycle))
        crucial << shown;
    if (IsCrucialDay(m, cycle))
        crucial << compared;
    if (!crucial.isEmpty())
        reading += QStringLiteral("; ") + tr("crucial day: %1").arg(crucial.join(QStringLiteral(", ")));
    return reading;
}

QString ChartReadings::LegendRowName(std::int32_t dayNumber, int row)
{
    // Row 7 is the average; rows 4 to 6 map to kCycles by row minus 4, so row 5 reads kCycles[1];
    // a crucial percent is replaced by "Crucial Day", and trimmed strips PercentText's padding.
    if (row == 7)
        return tr("Average : %1").arg(QString::number(AverageValue(dayNumber)) + QLatin1Char('%'));
    const BiorhythmCycle &cycle = kCycles[static_cast<std::size_t>(row - 4)];
    const double percent = CyclePercent(dayNumber, cycle);
    return tr("%1 : %2", "a legend row: the cycle, its value")
        .arg(CycleName(cycle), IsCrucialPercent(percent) ? tr("Crucial Day")
                                                         : QString::fromStdString(PercentText(percent)).trimmed());
}

QString ChartReadings::Name(const AppState &state, const DateNames &names)
{
    // Ends of the span that would fall outside the calendar are clamped to its first or last date.
    const auto first = AddToDate(state.CurrentDate, DateUnit::Day, -kHalfSpan).value_or(kFirstDate);
    const auto last = AddToDate(state.CurrentDate, DateUnit::Day, kHalfSpan).value_or(kLastDate);
    // The same year is written only once, as in "Nov 27 to Dec 29 2026"; a span across a new year
    // gives each date its own year, as in "Dec 20 2026 to Jan 21 2027".
    const QString span = YearOf(first) == YearOf(last)
                             ? tr("%1 to %2 %3").arg(MonthDay(first, names), MonthDay(last, names), Year(last))
                             : tr("%1 %2 to %3 %4").arg(MonthDay(first, names), Year(first), MonthDay(last, names), Year(last));
    const QString chart = tr("Biorhythm chart, %1").arg(span);
    const QString people = QString::fromStdString(ChartPeopleLabel(state));
    return people.isEmpty() ? chart : people + QStringLiteral(": ") + chart;
}

QString ChartReadings::Reading(const AppState &state, int offset, const DateNames &names)
{
    const auto day = AddToDate(state.CurrentDate, DateUnit::Day, offset);
    if (!day)
        return {};
    const Person *other = ComparedOnChart(state);
    // Alone, the reading separates the crucial part with "; "; while comparing, each person's
    // values use ", " so that "; " is left to split the two people.
    if (!other)
        return ShownReading(state, offset, names);
    const QString date = QString::fromStdString(SpokenDateText(*day, names)) + QStringLiteral(": ");
    // Each person's values by name, the shown one first, as the chart's key lists them.
    return date + Whose(ShownName(state), state.BirthDate, DayValues(state.BirthDate, *day, QStringLiteral(", "))) +
           QStringLiteral("; ") + Whose(other->name, other->birth, DayValues(other->birth, *day, QStringLiteral(", ")));
}

QString ChartReadings::ShownReading(const AppState &state, int offset, const DateNames &names)
{
    const auto day = AddToDate(state.CurrentDate, DateUnit::Day, offset);
    if (!day)
        return {};
    return QString::fromStdString(SpokenDateText(*day, names)) + QStringLiteral(": ") +
           DayValues(state.BirthDate, *day, QStringLiteral("; "));
}

QString ChartReadings::Summary(const AppState &state, const DateNames &names)
{
    // Lists, in reading order, each cycle's next crucial day after the current date; a cycle with
    // none is left out, and the result is empty when no cycle has one.
    const auto nextCrucial = [&](DateSerial birth) {
        QStringList next;
        for (const BiorhythmCycle *cycle : kReadingOrder)
            if (const auto day = NextCrucialDay(birth, state.CurrentDate, *cycle))
                next << tr("%1 on %2").arg(CycleName(*cycle), MonthDay(*day, names));
        return next.isEmpty() ? QString() : tr("next crucial day: %1").arg(next.join(QStringLiteral(", ")));
    };
    const Person *other = ComparedOnChart(state);
    if (!other) {
        const QString next = nextCrucial(state.BirthDate);
        // Reading at offset 0 is the centred day's reading, and the next crucial days follow it
        // after "; ".
        return Reading(state, 0, names) + (next.isEmpty() ? QString() : QStringLiteral("; ") + next);
    }
    // While comparing, each person's part whole: their values, then when their cycles are next
    // crucial, before the other person's name.
    const auto part = [&](const std::string &name, DateSerial birth) {
        // The comma separator inside a part keeps "; " free to split the two people.
        QString values = DayValues(birth, state.CurrentDate, QStringLiteral(", "));
        if (const QString next = nextCrucial(birth); !next.isEmpty())
            values += QStringLiteral(", ") + next;
        return Whose(name, birth, values);
    };
    return QString::fromStdString(SpokenDateText(state.CurrentDate, names)) + QStringLiteral(": ") +
           part(ShownName(state), state.BirthDate) + QStringLiteral("; ") + part(other->name, other->birth);
}

QString ChartReadings::Whose(const std::string &name, DateSerial birth, const QString &values)
{
    // KeyName is given the birth date as well, so someone unnamed is still called by something.
    return tr("%1: %2", "a person's name, then their values").arg(QString::fromStdString(KeyName(name, birth)), values);
}

QString ChartReadings::DayValues(DateSerial birth, DateSerial day, const QString &separator)
{
    // Each cycle, in reading order, gives its name, percent and direction, and a cycle that is
    // crucial that day is also listed: "Physical 42 % rising, Emotional -10 % falling,
    // Intellectual 88 % rising, average 40 %", then the separator and "crucial day: Physical".
    const std::int32_t n = DayNumber(birth, day);
    QStringList cycles, crucial;
    for (const BiorhythmCycle *cycle : kReadingOrder) {
        cycles << tr("%1 %2 %3")
                      .arg(CycleName(*cycle), Percent(PercentValue(n, *cycle)),
                           DirectionOf(n, *cycle) == Direction::Rising ? tr("rising") : tr("falling"));
        if (IsCrucialDay(n, *cycle))
            crucial << CycleName(*cycle);
    }
    QString values = cycles.join(QStringLiteral(", ")) + QStringLiteral(", ") + tr("average %1").arg(Percent(AverageValue(n)));
    if (!crucial.isEmpty())
        values += separator + tr("crucial day: %1").arg(crucial.join(QStringLiteral(", ")));
    return values;
}

}  // namespace ondrix
