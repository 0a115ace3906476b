// SPDX-License-Identifier: MIT
#include "core/dates.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace ondrix {

namespace chr = std::chrono;

namespace {

// Converts between calendar dates and serial day numbers counted from 30 December 1899 (serial 0),
// reads dates from text, writes them as text and does date arithmetic. Conversions into a serial
// pass through InRange, which rejects impossible dates and any outside kFirstDate..kLastDate.
// Today reads the local clock unless a ScopedToday has set the shared PinnedToday slot, which
// fixes the date for that scope's life.
constexpr chr::sys_days kEpoch = chr::year{1899} / chr::December / 30;

// A single process-wide slot, empty unless a ScopedToday is alive.
std::optional<DateSerial> &PinnedToday()
{
    static std::optional<DateSerial> pinned;
    return pinned;
}

DateSerial SerialOf(chr::sys_days day)
{
    return static_cast<DateSerial>((day - kEpoch).count());
}

chr::year_month_day CalendarOf(DateSerial date)
{
    return chr::year_month_day{kEpoch + chr::days{static_cast<std::int64_t>(date)}};
}

// ok() rejects days a month lacks, such as 30 February, before the range test.
std::optional<DateSerial> InRange(chr::year_month_day ymd)
{
    if (!ymd.ok())
        return std::nullopt;
    const DateSerial serial = SerialOf(chr::sys_days{ymd});
    if (serial < kFirstDate || serial > kLastDate)
        return std::nullopt;
    return serial;
}

// One run of decimal digits with optional blanks around it; nothing else.
std::optional<long long> ReadNumberPart(std::string_view part)
{
    // Blanks are trimmed at the ends only: " 12 " gives 12, "1 2" fails on its inner blank, and an
    // empty or all-blank part gives nothing.
    const auto first = part.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = part.find_last_not_of(' ');
    part = part.substr(first, last - first + 1);
    long long value = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (value > 1'000'000)  // far beyond any year; stops overflow on long texts
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// It takes a double, so a fractional or infinite value is refused as well as one out of range.
bool IsSupportedDate(double serial)
{
    return std::isfinite(serial) && serial == std::floor(serial) && serial >= kFirstDate &&
           serial <= kLastDate;
}

std::optional<DateSerial> SerialOf(chr::year_month_day date) { return InRange(date); }

std::optional<DateSerial> SerialFromParts(int year, int month, int day)
{
    // The bounds come first, so the chrono types hold only a small month and day; InRange then
    // rejects a date like 31 April.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 100 || year > 9999)
        return std::nullopt;
    return InRange(chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                   chr::day{static_cast<unsigned>(day)});
}

chr::year_month_day CalendarDateOf(DateSerial date) { return CalendarOf(date); }

int MonthOf(DateSerial date) { return static_cast<int>(static_cast<unsigned>(CalendarOf(date).month())); }
int DayOf(DateSerial date) { return static_cast<int>(static_cast<unsigned>(CalendarOf(date).day())); }
int YearOf(DateSerial date) { return static_cast<int>(CalendarOf(date).year()); }

// A date past kLastFieldYear moves to the same month and day of that year, or to the month's last
// day when that year lacks the day.
DateSerial WithinFieldYears(DateSerial date)
{
    const chr::year_month_day ymd = CalendarOf(date);
    if (ymd.year() <= chr::year{kLastFieldYear})
        return date;
    const chr::year_month_day moved = chr::year{kLastFieldYear} / ymd.month() / ymd.day();
    const chr::year_month_day last = chr::year{kLastFieldYear} / ymd.month() / chr::last;
    return *SerialOf(moved.ok() ? moved : last);
}

// Serial 0 is a Saturday. The added 7 keeps days before the epoch in 0..6: serial -1 gives 6,
// Friday.
int WeekdayOf(DateSerial date)
{
    const auto serial = static_cast<std::int64_t>(date);
    return static_cast<int>(((serial % 7) + 7) % 7);
}

// Years before 100 give kFirstDate. Later years are clamped as in WithinFieldYears, and a day the
// month lacks also gives kFirstDate.
DateSerial DateOfClock(long long year, int month, int day)
{
    if (year < 100)
        return kFirstDate;
    const chr::month m{static_cast<unsigned>(month)};
    const chr::day d{static_cast<unsigned>(day)};
    if (year > kLastFieldYear) {
        const chr::year_month_day same = chr::year{kLastFieldYear} / m / d;
        return *SerialOf(same.ok() ? same : chr::year{kLastFieldYear} / m / chr::last);
    }
    const chr::year_month_day date = chr::year{static_cast<int>(year)} / m / d;
    return SerialOf(date).value_or(kFirstDate);
}

DateSerial Today()
{
    if (PinnedToday())
        return *PinnedToday();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A clock the C library cannot read leaves the fields at their zero: 1 January 1900.
    localtime_r(&now, &local);
    return DateOfClock(static_cast<long long>(local.tm_year) + 1900, local.tm_mon + 1, local.tm_mday);
}

// The replaced pin is kept, so nested scopes restore their outer pins as they end.
ScopedToday::ScopedToday(DateSerial pinned) : previous_(PinnedToday())
{
    PinnedToday() = pinned;
}

ScopedToday::~ScopedToday() { PinnedToday() = previous_; }

// Fields run month, day, year. '/' is tried first, and a split into other than three parts moves
// on to '-'. Three parts with a bad number end the search: "3/14/2024" gives 14 March 2024, while
// "3/x/2024" gives nothing without trying '-'.
std::optional<DateSerial> DateFromText(std::string_view text)
{
    for (char separator : {'/', '-'}) {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        for (;;) {
            const auto at = text.find(separator, start);
            parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
            if (at == std::string_view::npos)
                break;
            start = at + 1;
        }
        if (parts.size() != 3)
            continue;
        const auto month = ReadNumberPart(parts[0]);
        const auto day = ReadNumberPart(parts[1]);
        const auto year = ReadNumberPart(parts[2]);
        if (!month || !day || !year || *year > 9999 || *month > 12 || *day > 31)
            return std::nullopt;
        return SerialFromParts(static_cast<int>(*year), static_cast<int>(*month),
                               static_cast<int>(*day));
    }
    return std::nullopt;
}

std::optional<DateSerial> AddToDate(DateSerial date, DateUnit unit, std::int64_t count)
{
    if (!IsSupportedDate(date))
        return std::nullopt;
    // A count that spans more than the whole range can only fail; bounding it keeps
    // the calendar types' year within what they can represent.
    constexpr std::int64_t kSpanDays = 3'700'000, kSpanMonths = 120'000, kSpanYears = 10'000;
    const std::int64_t span = unit == DateUnit::Day ? kSpanDays
                              : unit == DateUnit::Month ? kSpanMonths
                                                        : kSpanYears;
    if (count > span || count < -span)
        return std::nullopt;
    switch (unit) {
    case DateUnit::Day: {
        const DateSerial result = date + static_cast<DateSerial>(count);
        if (result < kFirstDate || result > kLastDate)
            return std::nullopt;
        return result;
    }
    case DateUnit::Month:
    case DateUnit::Year: {
        // 31 January plus one month is 31 February, which is not ok, so it becomes the last day of
        // February.
        const auto ymd = CalendarOf(date);
        const auto moved = unit == DateUnit::Month ? ymd + chr::months(static_cast<int>(count))
                                                  : ymd + chr::years(static_cast<int>(count));
        // A year the chrono type cannot hold fails here, before the last-day fallback uses it.
        if (!moved.year().ok())
            return std::nullopt;
        return InRange(moved.ok() ? moved : moved.year() / moved.month() / chr::last);
    }
    }
    return std::nullopt;
}

// Positive when to is later: from 10 to 13 gives 3.
std::int32_t DayDifference(DateSerial from, DateSerial to)
{
    return static_cast<std::int32_t>(to - from);
}

// Weekdays start at Saturday to match WeekdayOf. spokenDate stays empty, so SpokenDateText falls
// back to LongDateText.
const DateNames &EnglishDateNames()
{
    static const DateNames names{
        {"Saturday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {}};
    return names;
}

std::string IsoDate(DateSerial date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", YearOf(date), MonthOf(date), DayOf(date));
    return text;
}

// Serial 0 gives "Saturday, Dec 30 1899", and a year of 100 is written "0100".
std::string LongDateText(DateSerial date, const DateNames &names)
{
    std::string year = std::to_string(YearOf(date));
    if (year.size() < 4)
        year.insert(0, 4 - year.size(), '0');
    return names.weekdays[static_cast<std::size_t>(WeekdayOf(date))] + ", " +
           names.shortMonths[static_cast<std::size_t>(MonthOf(date) - 1)] + " " +
           std::to_string(DayOf(date)) + " " + year;
}

// The names' own spoken form is used when one is set, else the long text.
std::string SpokenDateText(DateSerial date, const DateNames &names)
{
    return names.spokenDate ? names.spokenDate(date) : LongDateText(date, names);
}

}  // namespace ondrix
