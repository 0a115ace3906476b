// SPDX-License-Identifier: MIT
// Direction, the next crucial day, the further cycles, and the days as a table and as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/biorhythm.h"
#include "core/daystable.h"

using namespace ondrix;

namespace {

DateSerial Day(int year, int month, int day) { return *SerialFromParts(year, month, day); }

// RFC 4180 read apart from the writer: fields split on commas outside quotes, "" inside quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string &text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field), field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field), field.clear();
            rows.push_back(row), row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// The legend's number: its text without prefix and "%", 0 for " Crucial Day".
long LegendNumber(const std::string &text)
{
    const std::string value = text.substr(text.find(':') + 2);
    return value == "Crucial Day" || value == " Crucial Day" ? 0 : std::stol(value);
}

}  // namespace

// At a peak the curve falls to the next day, at a trough it rises; worked out from the sine's
// positions: the emotional cycle peaks at 7 of 28 and bottoms at 21, the physical at 6 and 17 of 23.
TEST(Days, DirectionAroundPeaksAndTroughs)
{
    const struct {
        std::int32_t n;
        const BiorhythmCycle &cycle;
        Direction expected;
    } cases[]{
        {6, kEmotional, Direction::Rising},  {7, kEmotional, Direction::Falling},  {8, kEmotional, Direction::Falling},
        {20, kEmotional, Direction::Falling}, {21, kEmotional, Direction::Rising}, {22, kEmotional, Direction::Rising},
        {5, kPhysical, Direction::Rising},   {6, kPhysical, Direction::Falling},   {16, kPhysical, Direction::Falling},
        {17, kPhysical, Direction::Rising},  {-1, kIntellectual, Direction::Rising},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DirectionOf(c.n, c.cycle), c.expected) << c.cycle.Name << ' ' << c.n;
}

TEST(Days, NextCrucialDayAcrossMonthsYearsAndTheCalendarsEnd)
{
    const DateSerial birth = Day(2000, 1, 1);
    // Physical crucial days fall every 23 days from birth: day 368 is 2001-01-03.
    EXPECT_EQ(NextCrucialDay(birth, Day(2000, 12, 30), kPhysical), Day(2001, 1, 3));
    EXPECT_EQ(NextCrucialDay(birth, Day(2001, 1, 3), kPhysical), Day(2001, 1, 26));  // after, not on
    // Emotional ones every 14: day 56 is 2000-02-26.
    EXPECT_EQ(NextCrucialDay(birth, Day(2000, 2, 20), kEmotional), Day(2000, 2, 26));
    // Near the calendar's last day: the next intellectual one would lie beyond it.
    const DateSerial lateBirth = kLastDate - 34;  // crucial on kLastDate - 1, next 33 days later
    EXPECT_EQ(NextCrucialDay(lateBirth, kLastDate - 2, kIntellectual), kLastDate - 1);
    EXPECT_FALSE(NextCrucialDay(lateBirth, kLastDate - 1, kIntellectual));
    EXPECT_FALSE(NextCrucialDay(lateBirth, kLastDate, kPhysical));
}

// 100 sin(2 pi n / P) for P = 38, 43, 53, rounded; worked out apart.
TEST(Days, FurtherCyclesOnChosenDays)
{
    const struct {
        std::int32_t n;
        long intuitive, aesthetic, spiritual;
    } cases[]{{5, 74, 67, 56}, {19, 0, 36, 78}, {100, -74, 89, -65}, {-7, -92, -85, -74}, {0, 0, 0, 0}};
    for (const auto &c : cases) {
        EXPECT_EQ(PercentValue(c.n, kFurtherCycles[0]), c.intuitive) << c.n;
        EXPECT_EQ(PercentValue(c.n, kFurtherCycles[1]), c.aesthetic) << c.n;
        EXPECT_EQ(PercentValue(c.n, kFurtherCycles[2]), c.spiritual) << c.n;
    }
}

// The table agrees with the legend day by day, at both ends of the calendar too.
TEST(Days, TableAgreesWithTheLegend)
{
    for (const auto &[birth, first] : {std::pair{Day(1979, 10, 24), Day(2026, 12, 1)},
                                       std::pair{Day(9000, 1, 1), kLastDate - 399}, std::pair{Day(1900, 1, 1), kFirstDate}}) {
        const std::vector<DayRow> rows = DaysTable(birth, first, 400, false);
        ASSERT_EQ(rows.size(), 400u);
        for (const DayRow &row : rows) {
            const LegendTexts legend = LegendTextsOf(DayNumber(birth, row.date));
            for (std::size_t c = 0; c < 3; ++c) {
                ASSERT_EQ(row.cycles[c], LegendNumber(legend[c])) << row.date;
                ASSERT_EQ(legend[c].ends_with(" Crucial Day"), row.crucial.find(kCycles[c].Name) != std::string::npos);
            }
            ASSERT_EQ(row.average, LegendNumber(legend[3])) << row.date;
        }
    }
    // The calendar's end shortens the table.
    EXPECT_EQ(DaysTable(Day(1979, 10, 24), kLastDate - 9, 33, false).size(), 10u);
}

TEST(Days, CrucialOnlyListsTheCrucialDaysAhead)
{
    const DateSerial birth = Day(1979, 10, 24), first = Day(2026, 12, 13);
    const std::vector<DayRow> all = DaysTable(birth, first, 365, false);
    const std::vector<DayRow> crucial = DaysTable(birth, first, 365, true);
    std::vector<DateSerial> expected;
    for (const DayRow &row : all)
        if (!row.crucial.empty())
            expected.push_back(row.date);
    ASSERT_EQ(crucial.size(), expected.size());
    // Counted apart: the days whose number is a multiple of 23, 14 or 33.
    const auto n0 = static_cast<std::int32_t>(first - birth);
    std::size_t counted = 0;
    for (std::int32_t n = n0; n < n0 + 365; ++n)
        counted += n % 23 == 0 || n % 14 == 0 || n % 33 == 0 ? 1 : 0;
    EXPECT_EQ(crucial.size(), counted);
    for (std::size_t i = 0; i < crucial.size(); ++i)
        EXPECT_EQ(crucial[i].date, expected[i]);
    // Worked out apart: day 17,217 (2026-12-13) is 17,217 mod 23 = 13, so the first physical
    // crucial day is 10 days on, 2026-12-23.
    bool physicalFound = false;
    for (const DayRow &row : crucial)
        if (row.crucial.find("Physical") != std::string::npos) {
            EXPECT_EQ(row.date, Day(2026, 12, 23));
            physicalFound = true;
            break;
        }
    EXPECT_TRUE(physicalFound);
}

// With the further cycles shown, their crucial days are listed and kept by "crucial only" too;
// hidden, they are not.
TEST(Days, FurtherCyclesCountWhenShown)
{
    const DateSerial birth = Day(2000, 1, 1);
    // Day 19 is the intuitive cycle's half period and nothing else; day 0 is everyone's.
    const std::vector<DayRow> hidden = DaysTable(birth, birth, 60, true, false);
    const std::vector<DayRow> shown = DaysTable(birth, birth, 60, true, true);
    const auto find = [](const std::vector<DayRow> &rows, DateSerial date) {
        return std::find_if(rows.begin(), rows.end(), [&](const DayRow &row) { return row.date == date; });
    };
    EXPECT_EQ(find(hidden, birth + 19), hidden.end());
    ASSERT_NE(find(shown, birth + 19), shown.end());
    EXPECT_EQ(find(shown, birth + 19)->crucial, "Intuitive");
    EXPECT_EQ(find(shown, birth + 38)->crucial, "Intuitive");
    EXPECT_EQ(find(shown, birth + 43)->crucial, "Aesthetic");
    EXPECT_EQ(find(shown, birth + 53)->crucial, "Spiritual");
    EXPECT_EQ(find(shown, birth + 56)->crucial, "Emotional");  // 2 x 28, and 56 is no multiple of 19
    EXPECT_EQ(shown.front().crucial, "Physical, Emotional, Intellectual, Intuitive, Aesthetic, Spiritual");
    EXPECT_EQ(hidden.front().crucial, "Physical, Emotional, Intellectual");
    // The CSV says the same, read back apart.
    const auto csv = ReadCsv(DaysText(shown, true, DaysFormat::Csv));
    const auto row19 = std::find_if(csv.begin(), csv.end(), [](const auto &r) { return r[0] == "2000-01-20"; });
    ASSERT_NE(row19, csv.end());
    EXPECT_EQ(row19->at(5), "0");  // the intuitive column
    EXPECT_EQ(row19->back(), "Intuitive");
}

TEST(Days, CsvAndTabsReadBack)
{
    const DateSerial birth = Day(2000, 1, 1);
    // Day 0: all three crucial, a name list with commas that CSV must quote.
    const std::vector<DayRow> rows = DaysTable(birth, birth, 3, false);
    const std::string csv = DaysText(rows, false, DaysFormat::Csv);
    EXPECT_NE(csv.find("\r\n"), std::string::npos);
    const auto table = ReadCsv(csv);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"Date", "Physical", "Emotional", "Intellectual", "Average", "Crucial"}));
    EXPECT_EQ(table[1], (std::vector<std::string>{"2000-01-01", "0", "0", "0", "0", "Physical, Emotional, Intellectual"}));
    // Day 1: 100 sin(2 pi / 23) = 27, sin(2 pi / 28) = 22, sin(2 pi / 33) = 19, floored mean 22.
    EXPECT_EQ(table[2], (std::vector<std::string>{"2000-01-02", "27", "22", "19", "22", ""}));

    const std::string more = DaysText(rows, true, DaysFormat::Csv);
    EXPECT_EQ(ReadCsv(more)[0].size(), 9u);
    EXPECT_EQ(ReadCsv(more)[0][5], "Intuitive");

    const std::string tabs = DaysText(rows, false, DaysFormat::Tabs);
    std::istringstream lines(tabs);
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(header, "Date\tPhysical\tEmotional\tIntellectual\tAverage\tCrucial");
    EXPECT_EQ(first, "2000-01-01\t0\t0\t0\t0\tPhysical, Emotional, Intellectual");
}
