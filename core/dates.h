// Calendar dates as whole-day serials counted from 30 December 1899.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ondrix {

// Days from 30 December 1899 (day 0); earlier days are negative. Always whole.
using DateSerial = double;

inline constexpr DateSerial kFirstDate = -657434;  // 1 January 100
inline constexpr DateSerial kLastDate = 2958465;   // 31 December 9999

// The date fields take years up to this one; the chart can be stepped beyond it.
inline constexpr int kLastFieldYear = 3000;

enum class DateUnit { Day, Month, Year };

struct CalendarParts {
    int year;   // 100..9999 for dates in range
    int month;  // 1..12
    int day;    // 1..31
};

constexpr bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 28..31; month 1..12.
constexpr int DaysInMonth(int month, int year)
{
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// True for a whole number of days within 1 January 100 .. 31 December 9999.
bool IsSupportedDate(double serial);

// The serial of a calendar day, or nothing when the day does not exist or lies out of range.
std::optional<DateSerial> SerialFromParts(int year, int month, int day);

// Calendar parts of a supported date.
CalendarParts PartsOf(DateSerial date);
int MonthOf(DateSerial date);
int DayOf(DateSerial date);
int YearOf(DateSerial date);

// 0 Saturday .. 6 Friday, also for negative serials.
int WeekdayOf(DateSerial date);

// Today's local date. Tests may pin it with ScopedToday.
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
};

const DateNames &EnglishDateNames();

// "dddd, mmm d yyyy": "Wednesday, Oct 24 1979". Years below 1000 keep four digits ("0100").
std::string LongDateText(DateSerial date, const DateNames &names = EnglishDateNames());

}  // namespace ondrix
