// SPDX-License-Identifier: MIT
// The crucial days as an iCalendar file: its lines, its events and how it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/biorhythm.h"
#include "storage/crucialcalendar.h"
#include "storage/keptcalendar.h"

using namespace ondrix;

namespace {

constexpr DateSerial kBirth = 29152;  // 24 October 1979

std::vector<std::string> Lines(const std::string &calendar)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = calendar.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(calendar.substr(start, end - start));
    EXPECT_EQ(start, calendar.size()) << "the last line ends in CRLF";
    return lines;
}

// Content lines as they were before folding.
std::vector<std::string> Unfolded(const std::string &calendar)
{
    std::vector<std::string> lines;
    for (const std::string &line : Lines(calendar)) {
        if (!line.empty() && line[0] == ' ')
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Starting(const std::vector<std::string> &lines, const std::string &name)
{
    std::vector<std::string> found;
    for (const std::string &line : lines)
        if (line.starts_with(name))
            found.push_back(line.substr(name.size()));
    return found;
}

}  // namespace

TEST(CrucialCalendar, TextIsEscaped)
{
    EXPECT_EQ(EscapeCalendarText("a, b; c\\d\ne"), "a\\, b\\; c\\\\d\\ne");
    EXPECT_EQ(EscapeCalendarText("plain"), "plain");
}

TEST(CrucialCalendar, LongLinesAreFoldedAt75OctetsAndNeverInsideACharacter)
{
    const std::string line = "DESCRIPTION:" + std::string(100, 'x') + "Καλημέρα" + std::string(70, 'y');
    const std::string folded = FoldCalendarLine(line);
    std::string unfolded;
    for (const std::string &physical : Lines(folded)) {
        EXPECT_LE(physical.size(), 75u);
        // Each physical line is whole UTF-8: it neither starts nor ends inside a character.
        EXPECT_NE(static_cast<unsigned char>(physical[physical[0] == ' ' ? 1 : 0]) & 0xC0, 0x80);
        unfolded += unfolded.empty() ? physical : physical.substr(1);
    }
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(FoldCalendarLine("VERSION:2.0"), "VERSION:2.0\r\n");
    EXPECT_EQ(FoldCalendarLine(std::string(75, 'z')), std::string(75, 'z') + "\r\n");
}

TEST(CrucialCalendar, OneEventForEachCrucialDay)
{
    const DateSerial first = *SerialFromParts(2026, 12, 13);
    const std::string calendar = CrucialDaysCalendar(kBirth, first, 12, "20261213T101500Z");
    const std::vector<std::string> lines = Unfolded(calendar);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_EQ(Starting(lines, "VERSION:"), std::vector<std::string>{"2.0"});
    EXPECT_EQ(Starting(lines, "CALSCALE:"), std::vector<std::string>{"GREGORIAN"});
    EXPECT_EQ(Starting(lines, "METHOD:"), std::vector<std::string>{"PUBLISH"});
    EXPECT_EQ(Starting(lines, "PRODID:").size(), 1u);

    // Worked out apart from the code: 100 sin(2 pi k / P) rounds to zero only at k = 0, and for
    // the emotional cycle also at the half period (the sine of 14 / 28 of a turn is a tiny
    // positive number); at every other position of 23, 28 or 33 it is at least 9 %.
    const auto crucialAt = [](std::int32_t n, int period) {
        const int k = static_cast<int>(((n % period) + period) % period);
        return k == 0 || (period == 28 && k == 14);
    };
    std::vector<std::string> days, summaries;
    const DateSerial end = *SerialFromParts(2027, 12, 13);
    for (DateSerial day = first; day < end; ++day) {
        const std::int32_t n = static_cast<std::int32_t>(day - kBirth);
        std::string names;
        for (const auto &[name, period] : {std::pair{"Emotional", 28}, {"Physical", 23}, {"Intellectual", 33}})
            if (crucialAt(n, period))
                names += (names.empty() ? "" : "\\, ") + std::string(name);
        if (names.empty())
            continue;
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", YearOf(day), MonthOf(day), DayOf(day));
        days.push_back(date);
        summaries.push_back("Crucial day: " + names);
    }
    EXPECT_GT(days.size(), 30u);  // about 3 × 365 / 14 a year
    EXPECT_EQ(Starting(lines, "DTSTART;VALUE=DATE:"), days);
    EXPECT_EQ(Starting(lines, "SUMMARY:"), summaries);
    EXPECT_EQ(Starting(lines, "TRANSP:"), std::vector<std::string>(days.size(), "TRANSPARENT"));
    EXPECT_EQ(Starting(lines, "DTSTAMP:"), std::vector<std::string>(days.size(), "20261213T101500Z"));
    const std::vector<std::string> descriptions = Starting(lines, "DESCRIPTION:");
    ASSERT_EQ(descriptions.size(), days.size());
    EXPECT_NE(descriptions[0].find("Crucial Day\\n"), std::string::npos);
    EXPECT_NE(descriptions[0].find("Average : "), std::string::npos);

    // Exported again later, the same days keep their UIDs.
    const std::vector<std::string> again =
        Starting(Unfolded(CrucialDaysCalendar(kBirth, first, 12, "20270101T000000Z")), "UID:");
    EXPECT_EQ(Starting(lines, "UID:"), again);
    EXPECT_EQ(std::set<std::string>(again.begin(), again.end()).size(), again.size());
}

TEST(CrucialCalendar, StopsQuietlyAtTheCalendarsLastDay)
{
    const DateSerial first = kLastDate - 40;
    const std::vector<std::string> lines = Unfolded(CrucialDaysCalendar(kBirth, first, 60, "20261213T101500Z"));
    const std::vector<std::string> starts = Starting(lines, "DTSTART;VALUE=DATE:");
    ASSERT_FALSE(starts.empty());
    EXPECT_LE(starts.back(), std::string("99991231"));
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    // No event ends on a day after the calendar's last.
    for (const std::string &end : Starting(lines, "DTEND;VALUE=DATE:"))
        EXPECT_LE(end, std::string("99991231"));
}

// The kept calendar read back for its next rewrite: a name that holds "END:VEVENT" where a line is
// folded, at every place a fold can fall, ends no event early, so the file stays as it was.
TEST(KeptCalendar, ANameThatLooksLikeAnEventsEndIsReadBackWhole)
{
    std::vector<Person> people;
    for (int k = 0; k < 76; ++k)
        people.push_back({std::string(static_cast<std::size_t>(k), 'A') + "END:VEVENT" + "BEGIN:VEVENT" + "Z", kBirth + k});
    const std::string first = KeptCalendarText(people, kBirth + 9000, "20000101T000000Z", "");
    const std::string again = KeptCalendarText(people, kBirth + 9000, "20000102T000000Z", first);
    // Compared whole, told briefly: the texts run to hundreds of kilobytes.
    const auto differ = std::mismatch(first.begin(), first.end(), again.begin(), again.end());
    EXPECT_TRUE(again == first) << "rewritten from byte " << (differ.first - first.begin()) << ": "
                                << again.substr(static_cast<std::size_t>(differ.second - again.begin()), 200);
}
