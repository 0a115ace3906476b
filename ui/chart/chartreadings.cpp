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
    return QString::fromStdString(names.shortMonths[static_cast<std::size_t>(MonthOf(date) - 1)]) + QLatin1Char(' ') +
           QString::number(DayOf(date));
}

QString Year(DateSerial date) { return QStringLiteral("%1").arg(YearOf(date), 4, 10, QLatin1Char('0')); }

// In the order a reader expects: physical, emotional, intellectual.
const BiorhythmCycle *const kReadingOrder[]{&kPhysical, &kEmotional, &kIntellectual};

QString Percent(long value) { return QString::fromStdString(ReadingPercentText(value)); }

// "98 % rising" of a day of life.
QString ValueAndDirection(std::int32_t n, const BiorhythmCycle &cycle)
{
    return ChartReadings::tr("%1 %2").arg(Percent(PercentValue(n, cycle)),
                                          DirectionOf(n, cycle) == Direction::Rising ? ChartReadings::tr("rising")
                                                                                     : ChartReadings::tr("falling"));
}

}  // namespace

QString ChartReadings::CycleName(const BiorhythmCycle &cycle)
{
    if (&cycle == &kPhysical)
        return tr("Physical");
    if (&cycle == &kEmotional)
        return tr("Emotional");
    return tr("Intellectual");
}

QString ChartReadings::CycleReading(const AppState &state, int offset, const DateNames &names, const BiorhythmCycle &cycle)
{
    const auto day = AddToDate(state.CurrentDate, DateUnit::Day, offset);
    if (!day)
        return {};
    const std::int32_t n = DayNumber(state.BirthDate, *day);
    QString reading = QString::fromStdString(LongDateText(*day, names)) + QStringLiteral(": ");
    if (state.ComparedPerson) {
        const QString shown = QString::fromStdString(ShownName(state));
        const std::int32_t other = DayNumber(state.ComparedPerson->birth, *day);
        reading += tr("%1: %2 %3, %4 %5")
                       .arg(CycleName(cycle), shown.isEmpty() ? tr("shown person") : shown, ValueAndDirection(n, cycle),
                            QString::fromStdString(state.ComparedPerson->name), ValueAndDirection(other, cycle));
    } else {
        reading += tr("%1 %2").arg(CycleName(cycle), ValueAndDirection(n, cycle));
    }
    if (IsCrucialDay(n, cycle))
        reading += QStringLiteral("; ") + tr("crucial day");
    return reading;
}

QString ChartReadings::Name(const AppState &state, const DateNames &names)
{
    const auto first = AddToDate(state.CurrentDate, DateUnit::Day, -kHalfSpan).value_or(kFirstDate);
    const auto last = AddToDate(state.CurrentDate, DateUnit::Day, kHalfSpan).value_or(kLastDate);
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
    const std::int32_t n = DayNumber(state.BirthDate, *day);
    QStringList cycles, crucial;
    for (const BiorhythmCycle *cycle : kReadingOrder) {
        cycles << tr("%1 %2 %3")
                      .arg(CycleName(*cycle), Percent(PercentValue(n, *cycle)),
                           DirectionOf(n, *cycle) == Direction::Rising ? tr("rising") : tr("falling"));
        if (IsCrucialDay(n, *cycle))
            crucial << CycleName(*cycle);
    }
    QString reading = QString::fromStdString(LongDateText(*day, names)) + QStringLiteral(": ") +
                      cycles.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                      tr("average %1").arg(Percent(AverageValue(n)));
    if (!crucial.isEmpty())
        reading += QStringLiteral("; ") + tr("crucial day: %1").arg(crucial.join(QStringLiteral(", ")));
    return reading;
}

QString ChartReadings::Summary(const AppState &state, const DateNames &names)
{
    QStringList next;
    for (const BiorhythmCycle *cycle : kReadingOrder)
        if (const auto day = NextCrucialDay(state.BirthDate, state.CurrentDate, *cycle))
            next << tr("%1 on %2").arg(CycleName(*cycle), MonthDay(*day, names));
    QString summary = Reading(state, 0, names);
    if (!next.isEmpty())
        summary += QStringLiteral("; ") + tr("next crucial day: %1").arg(next.join(QStringLiteral(", ")));
    return summary;
}

}  // namespace ondrix
