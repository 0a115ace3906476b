// SPDX-License-Identifier: MIT
// Calendar dates as whole-day serials counted from 30 December 1899.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ondrix {

// Days from 30 December 1899 (day 0); earlier days are negative. A whole number of days: the
// settings record stores dates as doubles, and only its encoder and decoder see them.
using DateSerial = std::int32_t;

inline constexpr DateSerial kFirstDate = -657434;  // 1 January 100
inline constexpr DateSerial kLastDate = 2958465;   // 31 December 9999

// The date fields take years up to this one; the chart can be stepped beyond it.
inline constexpr int kLastFieldYear = 3000;

enum class DateUnit { Day, Month, Year };

// True for a whole number of days within 1 January 100 .. 31 December 9999; takes a double so that
// a record's stored value is checked before it becomes a date.
bool IsSupportedDate(double serial);

// The serial of a calendar day, or nothing when the day does not exist or lies out of range.
std::optional<DateSerial> SerialOf(std::chrono::year_month_day date);
// The same from loose numbers, largest unit first as ISO 8601 writes them.
std::optional<DateSerial> SerialFromParts(int year, int month, int day);

// The calendar day of a supported date.
std::chrono::year_month_day CalendarDateOf(DateSerial date);
int MonthOf(DateSerial date);
int DayOf(DateSerial date);
int YearOf(DateSerial date);

// 0 Saturday .. 6 Friday, also for negative serials.
int WeekdayOf(DateSerial date);

// A date the date fields cannot show (the chart can be stepped up to 9999) as the same month and
// day of the fields' last year, or that month's last day; earlier dates unchanged.
DateSerial WithinFieldYears(DateSerial date);

// The date a clock reads, kept within what the date fields can show: a year after theirs reads
// as the same month and day of their last year (or that month's last day), as start-up reads a
// saved date; a year before the calendar as its first day. month 1..12, day 1..31 as a clock
// gives them.
DateSerial DateOfClock(long long year, int month, int day);

// Today's local date, by DateOfClock. Tests may pin it with ScopedToday.
DateSerial Today();

class ScopedToday {
public:
    explicit ScopedToday(DateSerial pinned);
    ~ScopedToday();
    ScopedToday(const ScopedToday &) = delete;
    ScopedToday &operator=(const ScopedToday &) = delete;

private:
    std::optional<DateSerial> previous_;
};

// Reads "month/day/year" or "month-day-year"; blanks around a part are ignored.
// A year below 100 is read as itself and so gives no date.
std::optional<DateSerial> DateFromText(std::string_view text);

// Nothing when the result would leave the supported range.
std::optional<DateSerial> AddToDate(DateSerial date, DateUnit unit, std::int64_t count);

// to - from in whole days.
std::int32_t DayDifference(DateSerial from, DateSerial to);

// The user's weekday and month names; English unless the caller supplies others.
struct DateNames {
    std::array<std::string, 7> weekdays;      // Saturday first, as WeekdayOf counts
    std::array<std::string, 12> shortMonths;  // January first
    // A whole date as the language says it to a listener, in its own order ("Sonntag, 13. Dez.
    // 2026"); none where the caption's order is the language's own.
    std::function<std::string(DateSerial)> spokenDate;
};

const DateNames &EnglishDateNames();

// "YYYY-MM-DD", as ISO 8601 writes a day; years below 1000 keep four digits.
std::string IsoDate(DateSerial date);

// "dddd, mmm d yyyy": "Wednesday, Oct 24 1979". Years below 1000 keep four digits ("0100").
std::string LongDateText(DateSerial date, const DateNames &names = EnglishDateNames());

// The date as read to a screen reader: the language's own words and order, else LongDateText.
std::string SpokenDateText(DateSerial date, const DateNames &names = EnglishDateNames());

}  // namespace ondrix
