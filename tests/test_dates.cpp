// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/dates.h"

using namespace ondrix;

namespace {

// Plain year, month and day, so a serial's parts can be compared field by field without going
// through the code's own calendar types.
struct Ymd {
    int year, month, day;
};

// Splits a serial with the three separate accessors, so the round trip checks that they agree with
// one another as well as with SerialFromParts.
Ymd PartsOf(DateSerial date)
{
    return {YearOf(date), MonthOf(date), DayOf(date)};
}

// The Gregorian rule, written out apart from the calendar types the code uses.
int LastDayOfMonth(int year, int month)
{
    // Century years are leap only when divisible by 400: 1900 is not leap, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[12]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is 1-based and must lie in 1..12, since it indexes kDays directly; only February
    // depends on the year.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// Serial 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2. Weekdays count from
// Saturday as 0 and wrap for negative serials, so serial -1 gives 6 rather than -1.
TEST(Dates, AnchorValues)
{
    EXPECT_EQ(SerialFromParts(1899, 12, 30), 0);
    EXPECT_EQ(SerialFromParts(1900, 1, 1), 2.0);
    EXPECT_EQ(SerialFromParts(1979, 10, 24), 29152.0);
    EXPECT_EQ(SerialFromParts(100, 1, 1), kFirstDate);
    EXPECT_EQ(SerialFromParts(9999, 12, 31), kLastDate);
    EXPECT_EQ(WeekdayOf(0), 0);       // Saturday
    EXPECT_EQ(WeekdayOf(29152), 4);   // Wednesday
    EXPECT_EQ(WeekdayOf(-1), 6);      // Friday
    EXPECT_EQ(WeekdayOf(kFirstDate), 6);  // 1 January 100 was a Friday (proleptic)
}

// Every day of the supported range splits into parts that build the same serial again,
// and consecutive days advance the calendar by exactly one day.
TEST(Dates, RoundTripOverWholeRange)
{
    // Seeds the comparison with the range's first day, so the first loop pass has a predecessor to
    // compare against.
    Ymd previous = PartsOf(kFirstDate);
    ASSERT_EQ(previous.year, 100);
    // Visits all 3,615,900 serials, one by one; ASSERT stops at the first bad day, so a fault is
    // not reported millions of times.
    for (DateSerial serial = kFirstDate; serial <= kLastDate; ++serial) {
        const Ymd parts = PartsOf(serial);
        ASSERT_EQ(SerialFromParts(parts.year, parts.month, parts.day), serial);
        // A second path through std::chrono's year_month_day must land on the same serial and year
        // as the accessors.
        const std::chrono::year_month_day date = CalendarDateOf(serial);
        ASSERT_EQ(SerialOf(date), serial);
        ASSERT_EQ(static_cast<int>(date.year()), parts.year);
        if (serial > kFirstDate) {
            const bool nextDay = parts.year == previous.year && parts.month == previous.month &&
                                 parts.day == previous.day + 1;
            // A change of month is accepted only when the previous day was its month's last by the
            // rule above, so 28 February 1900 must be followed by 1 March.
            const bool nextMonth = parts.day == 1 && previous.day == LastDayOfMonth(previous.year, previous.month) &&
                                   ((parts.month == previous.month + 1 && parts.year == previous.year) ||
                                    (parts.month == 1 && previous.month == 12 && parts.year == previous.year + 1));
            ASSERT_TRUE(nextDay || nextMonth) << serial;
        }
        previous = parts;
    }
}

TEST(Dates, OutOfRangeAndNonexistentParts)
{
    // Years run from 100 to 9999. Parts that name no real day are refused rather than rolled over:
    // 29 February in a common year, month 13, 31 April and day 0.
    EXPECT_FALSE(SerialFromParts(99, 12, 31));
    EXPECT_FALSE(SerialFromParts(10000, 1, 1));
    EXPECT_FALSE(SerialFromParts(1979, 2, 29));
    EXPECT_FALSE(SerialFromParts(1979, 13, 1));
    EXPECT_FALSE(SerialFromParts(1979, 4, 31));
    EXPECT_FALSE(SerialFromParts(1979, 1, 0));
}

// A clock outside the calendar never gives an empty or half a date: after the fields' last year,
// the same month and day of it (or the month's last day); before the calendar, its first day.
TEST(Dates, ClocksOutsideTheCalendar)
{
    // The year is a long long so that clock years beyond int's range can be given; 2147485547
    // exceeds INT_MAX.
    const struct {
        long long year;
        int month, day;
        DateSerial expected;
    } cases[]{
        {2026, 12, 13, *SerialFromParts(2026, 12, 13)}, {3000, 12, 31, *SerialFromParts(3000, 12, 31)},
        {3001, 4, 30, *SerialFromParts(3000, 4, 30)},    {12026, 2, 29, *SerialFromParts(3000, 2, 28)},
        {9999, 12, 31, *SerialFromParts(3000, 12, 31)},  {2147485547LL, 7, 4, *SerialFromParts(3000, 7, 4)},
        {99, 5, 5, kFirstDate},                          {-5, 1, 1, kFirstDate},
        {100, 1, 1, kFirstDate},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DateOfClock(c.year, c.month, c.day), c.expected) << c.year << '-' << c.month << '-' << c.day;
}

// Dates beyond the date fields' last year come back as the same month and day of 3000, or that
// month's last day; 3000 is no leap year.
TEST(Dates, WithinFieldYears)
{
    // Every year above 3000, even one inside the calendar like 9999, folds to 3000, and 29
    // February folds to the 28th. Dates up to 3000 pass through unchanged.
    const struct {
        Ymd date, expected;
    } cases[]{
        {{3004, 2, 29}, {3000, 2, 28}}, {{9999, 12, 31}, {3000, 12, 31}}, {{3001, 6, 15}, {3000, 6, 15}},
        {{3001, 4, 30}, {3000, 4, 30}}, {{3000, 12, 31}, {3000, 12, 31}}, {{2000, 2, 29}, {2000, 2, 29}},
        {{100, 1, 1}, {100, 1, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithinFieldYears(*SerialFromParts(c.date.year, c.date.month, c.date.day)),
                  *SerialFromParts(c.expected.year, c.expected.month, c.expected.day))
            << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

struct TextCase {
    const char *text;
    std::optional<DateSerial> expected;
};

class DateFromTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(DateFromTextCases, Reads)
{
    EXPECT_EQ(DateFromText(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Month, day and year in that order, with '/' or '-' used for both separators. Spaces around a
// number and leading zeros are allowed, but spaces inside a number and a '+' sign are not. A year
// below 100 is refused rather than widened, and so is a year too large to hold. 36585 is 29
// February 2000: 1 January 2000 is 36526, plus 31 + 28.
INSTANTIATE_TEST_SUITE_P(Table, DateFromTextCases, testing::Values(
    TextCase{"10/24/1979", 29152}, TextCase{"10-24-1979", 29152},
    TextCase{" 10 / 24 /1979 ", 29152}, TextCase{"010/024/01979", 29152},
    TextCase{"2/29/2000", 36585}, TextCase{"2/29/1900", std::nullopt},
    TextCase{"2/31/1979", std::nullopt}, TextCase{"2/30/2000", std::nullopt},
    TextCase{"4/31/1979", std::nullopt}, TextCase{"6/31/1979", std::nullopt},
    TextCase{"9/31/1979", std::nullopt}, TextCase{"11/31/1979", std::nullopt},
    TextCase{"10/24/ ", std::nullopt}, TextCase{" / / ", std::nullopt},
    TextCase{"10/24", std::nullopt}, TextCase{"10/24/1979/1", std::nullopt},
    TextCase{"10/24-1979", std::nullopt}, TextCase{"10//1979", std::nullopt},
    TextCase{"+10/24/1979", std::nullopt}, TextCase{"1 0/24/1979", std::nullopt},
    TextCase{"0/24/1979", std::nullopt}, TextCase{"13/1/1979", std::nullopt},
    TextCase{"1/1/99", std::nullopt}, TextCase{"1/1/5", std::nullopt},
    TextCase{"1/1/100", kFirstDate}, TextCase{"12/31/9999", kLastDate},
    TextCase{"1/1/10000", std::nullopt}, TextCase{"1/1/99999999999999999999", std::nullopt},
    TextCase{"", std::nullopt}, TextCase{"1/1/2000\n", std::nullopt}));

struct AddCase {
    Ymd from;
    DateUnit unit;
    int count;
    Ymd to;
};

class AddToDateCases : public testing::TestWithParam<AddCase> {};

TEST_P(AddToDateCases, Moves)
{
    const auto &c = GetParam();
    const auto result = AddToDate(*SerialFromParts(c.from.year, c.from.month, c.from.day), c.unit, c.count);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, *SerialFromParts(c.to.year, c.to.month, c.to.day));
}

// Adding months or years keeps the day unless the target month is shorter: then it takes that
// month's last day. 31 January 2001 plus one month gives 28 February. The clamp does not carry
// over, so 28 February plus one month stays on the 28th.
INSTANTIATE_TEST_SUITE_P(Table, AddToDateCases, testing::Values(
    AddCase{{2001, 1, 31}, DateUnit::Month, 1, {2001, 2, 28}},
    AddCase{{2000, 1, 31}, DateUnit::Month, 1, {2000, 2, 29}},
    AddCase{{2001, 2, 28}, DateUnit::Month, 1, {2001, 3, 28}},
    AddCase{{2001, 3, 31}, DateUnit::Month, -1, {2001, 2, 28}},
    AddCase{{2000, 1, 1}, DateUnit::Month, -1, {1999, 12, 1}},
    AddCase{{1999, 12, 15}, DateUnit::Month, 1, {2000, 1, 15}},
    AddCase{{2000, 2, 29}, DateUnit::Year, 1, {2001, 2, 28}},
    AddCase{{2000, 2, 29}, DateUnit::Year, 4, {2004, 2, 29}},
    AddCase{{2001, 2, 28}, DateUnit::Year, -1, {2000, 2, 28}},
    AddCase{{2001, 3, 1}, DateUnit::Day, -1, {2001, 2, 28}},
    AddCase{{2000, 12, 31}, DateUnit::Day, 1, {2001, 1, 1}},
    AddCase{{9999, 12, 30}, DateUnit::Day, 1, {9999, 12, 31}},
    AddCase{{100, 1, 31}, DateUnit::Month, -0, {100, 1, 31}}));

// Steps past either end of the range give no date instead of being clamped. Counts far beyond any
// date, such as 9e12 days, fail instead of overflowing, so the count accepts at least 64-bit
// values.
TEST(Dates, AddToDateNeverLeavesTheRange)
{
    EXPECT_FALSE(AddToDate(kLastDate, DateUnit::Day, 1));
    EXPECT_FALSE(AddToDate(kLastDate, DateUnit::Month, 1));
    EXPECT_FALSE(AddToDate(kLastDate, DateUnit::Year, 1));
    EXPECT_FALSE(AddToDate(kFirstDate, DateUnit::Day, -1));
    EXPECT_FALSE(AddToDate(kFirstDate, DateUnit::Month, -1));
    EXPECT_FALSE(AddToDate(kFirstDate, DateUnit::Year, -1));
    EXPECT_FALSE(AddToDate(0, DateUnit::Year, 100000));
    EXPECT_FALSE(AddToDate(0, DateUnit::Month, -2'000'000'000));
    EXPECT_FALSE(AddToDate(0, DateUnit::Day, 9'000'000'000'000LL));
    // Adding exactly the span's length from the first day reaches the last day.
    EXPECT_EQ(AddToDate(kFirstDate, DateUnit::Day, kLastDate - kFirstDate), kLastDate);
}

TEST(Dates, DayDifference)
{
    // The result is the second argument minus the first: one day later as the first argument gives
    // -1.
    EXPECT_EQ(DayDifference(29152, 29152), 0);
    EXPECT_EQ(DayDifference(29153, 29152), -1);
    EXPECT_EQ(DayDifference(kFirstDate, kLastDate), 3615899);
}

TEST(Dates, LongDateText)
{
    // Weekday, abbreviated month, the day without padding, and the year padded to four digits,
    // hence "0100".
    EXPECT_EQ(LongDateText(29152), "Wednesday, Oct 24 1979");
    EXPECT_EQ(LongDateText(-1), "Friday, Dec 29 1899");
    EXPECT_EQ(LongDateText(kFirstDate), "Friday, Jan 1 0100");
    // The weekday names start at Saturday, matching WeekdayOf's 0. The third member is left empty
    // here.
    DateNames german{{"Samstag", "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"},
                     {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."},
                     {}};
    EXPECT_EQ(LongDateText(29152, german), "Mittwoch, Okt. 24 1979");
    // Read aloud: in the caption's form unless the language says dates its own way.
    EXPECT_EQ(SpokenDateText(29152, german), "Mittwoch, Okt. 24 1979");
    // Setting spokenDate changes only SpokenDateText; LongDateText keeps the caption's form, as
    // the next line checks.
    german.spokenDate = [](DateSerial date) { return "am " + IsoDate(date); };
    EXPECT_EQ(SpokenDateText(29152, german), "am 1979-10-24");
    EXPECT_EQ(LongDateText(29152, german), "Mittwoch, Okt. 24 1979");
}

TEST(Dates, TodayCanBePinnedAndIsAWholeSupportedDay)
{
    EXPECT_TRUE(IsSupportedDate(Today()));
    {
        // The pin lasts as long as the ScopedToday object; once it is destroyed, Today reads the
        // real clock again.
        ScopedToday pinned(29152);
        EXPECT_EQ(Today(), 29152);
    }
    EXPECT_NE(Today(), 29152);
}

TEST(Dates, IsSupportedDate)
{
    EXPECT_TRUE(IsSupportedDate(0));
    EXPECT_TRUE(IsSupportedDate(kFirstDate));
    EXPECT_FALSE(IsSupportedDate(kFirstDate - 1));
    EXPECT_FALSE(IsSupportedDate(kLastDate + 1));
    // Only whole days count: 0.5 lies inside the range yet is refused, and so are NaN and
    // infinity.
    EXPECT_FALSE(IsSupportedDate(0.5));
    EXPECT_FALSE(IsSupportedDate(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(IsSupportedDate(std::numeric_limits<double>::infinity()));
}
