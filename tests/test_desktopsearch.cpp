// SPDX-License-Identifier: MIT
// What the desktop's search finds for the words typed, the ids it gives and takes back, the
// window's arguments for a result, and the reading in words.
#include <gtest/gtest.h>

#include "cli/desktopsearch.h"
#include "cli/openrequest.h"
#include "storage/peoplefile.h"

namespace ondrix {
namespace {

// Dereferences the parsed date without a check, so only well-formed ISO dates are passed here.
DateSerial Iso(const char *text) { return *DateFromIso(text); }

// The third name holds "&" and angle brackets; the cases below expect it back in ids and arguments
// exactly as written, never escaped.
const std::vector<Person> kPeople{{"Anna Berg", Iso("1979-10-24")}, {"annika", Iso("1985-12-31")}, {"Ben & <b>Co</b>", Iso("1990-02-28")}};

// One case: the words typed, and the ids expected back in that order.
struct Finding {
    std::vector<QString> terms;
    std::vector<QString> ids;
};

class FindTest : public ::testing::TestWithParam<Finding> {};

// The search is built with birth 1979-10-24 and shown day 2026-12-13, so ids without a date word
// carry 2026-12-13; the whole list is compared, so the order of kPeople matters.
TEST_P(FindTest, FindsThePeopleWhoseNamesHoldEveryWord)
{
    const DesktopSearch search(kPeople, Iso("1979-10-24"), Iso("2026-12-13"));
    QStringList terms, ids;
    for (const QString &term : GetParam().terms)
        terms << term;
    for (const QString &id : GetParam().ids)
        ids << id;
    EXPECT_EQ(search.Find(terms), ids);
}

// A word matches a name in any case as part of it, and every word must match; "bio" and "Ondrix"
// stand for the program and find everyone. A valid ISO date word replaces the shown day in the
// ids, while an impossible date is just a word no name holds; blank words and no words find
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Words, FindTest,
    ::testing::Values(Finding{{"anna"}, {"2026-12-13 Anna Berg"}},
                      Finding{{"ANN"}, {"2026-12-13 Anna Berg", "2026-12-13 annika"}},
                      Finding{{"ann", "berg"}, {"2026-12-13 Anna Berg"}},
                      Finding{{"bio"}, {"2026-12-13 Anna Berg", "2026-12-13 annika", "2026-12-13 Ben & <b>Co</b>"}},
                      Finding{{"Ondrix"}, {"2026-12-13 Anna Berg", "2026-12-13 annika", "2026-12-13 Ben & <b>Co</b>"}},
                      Finding{{"bi"}, {}},  // too short to mean the program
                      Finding{{"2030-06-01", "ben"}, {"2030-06-01 Ben & <b>Co</b>"}},
                      Finding{{"2030-06-01"}, {"2030-06-01 Anna Berg", "2030-06-01 annika", "2030-06-01 Ben & <b>Co</b>"}},
                      Finding{{"2030-02-30"}, {}},  // no such day: a word no name holds
                      Finding{{"<b>"}, {"2026-12-13 Ben & <b>Co</b>"}},
                      Finding{{"", " "}, {}},
                      Finding{{}, {}}));

// With no people, a word that finds everyone yields an id of the day alone, and that id's result
// is named by the birth date in ISO form.
TEST(DesktopSearch, AnEmptyListGivesTheShownBirthDateForTheWordsThatFindEveryone)
{
    const DesktopSearch search({}, Iso("1979-10-24"), Iso("2026-12-13"));
    EXPECT_EQ(search.Find({"biorhythm"}), QStringList{"2026-12-13"});
    EXPECT_EQ(search.Find({"2001-04-30"}), QStringList{"2001-04-30"});
    EXPECT_TRUE(search.Find({"anna"}).isEmpty());
    const auto result = search.ResultOf("2001-04-30");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, "1979-10-24");
}

// Narrow keeps the given order (annika before Anna) and drops ids whose person is not in the list.
TEST(DesktopSearch, ANarrowerSearchKeepsThePreviousOrder)
{
    const DesktopSearch search(kPeople, Iso("1979-10-24"), Iso("2026-12-13"));
    EXPECT_EQ(search.Narrow({"2026-12-13 annika", "2026-12-13 Anna Berg", "2026-12-13 Nobody"}, {"ann"}),
              (QStringList{"2026-12-13 annika", "2026-12-13 Anna Berg"}));
}

// An id is an ISO date, then optionally a space and a name. ResultOf needs the person to be known,
// while OpenArguments only parses, so a leading dash stays inside "--person=" and is never a
// separate option.
TEST(DesktopSearch, IdsGiveTheirPersonAndDayAndNothingElse)
{
    const DesktopSearch search(kPeople, Iso("1979-10-24"), Iso("2026-12-13"));
    const auto result = search.ResultOf("2001-04-30 Anna Berg");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, "Anna Berg");
    EXPECT_EQ(DesktopSearch::OpenArguments("2001-04-30 Ben & <b>Co</b>"),
              (QStringList{"--open", "--person=Ben & <b>Co</b>", "--date=2001-04-30"}));
    EXPECT_EQ(DesktopSearch::OpenArguments("2001-04-30 -platform"), (QStringList{"--open", "--person=-platform", "--date=2001-04-30"}));
    EXPECT_EQ(DesktopSearch::OpenArguments("2001-04-30"), (QStringList{"--open", "--date=2001-04-30"}));
    // Each of these fails to parse or names nobody known; only "Nobody" is well formed, which is
    // why it is skipped for OpenArguments.
    for (const char *id : {"", "2001-04-3", "2001-04-30x", "2001-04-30 ", "2001-02-30 Anna Berg", "Anna Berg", "2001-04-30 Nobody"}) {
        EXPECT_FALSE(search.ResultOf(QString::fromUtf8(id))) << id;
        if (QString::fromUtf8(id) != QStringLiteral("2001-04-30 Nobody")) {
            EXPECT_FALSE(DesktopSearch::OpenArguments(QString::fromUtf8(id))) << id;  // braced: the macro holds an if
        }
    }
}

// The minus is U+2212; in these two cases the weekday and date lead only when the day read differs
// from the last argument, and crucial cycles follow a middle dot.
TEST(DesktopSearch, TheReadingInWords)
{
    // The manual's legend: Emotional -90 %, Physical -94 %, Intellectual 81 %, average -35 %.
    EXPECT_EQ(DesktopSearch::Reading(Iso("1979-10-24"), Iso("2001-04-30"), Iso("2001-04-30")),
              QString::fromUtf8("Physical \u221294 % falling, Emotional \u221290 % falling, Intellectual 81 % rising, "
                                "average \u221235 %"));
    EXPECT_EQ(DesktopSearch::Reading(Iso("1979-10-24"), Iso("1979-10-24"), Iso("2026-12-13")),
              QString::fromUtf8("Wednesday, Oct 24 1979: Physical 0 % rising, Emotional 0 % rising, Intellectual 0 % rising, "
                                "average 0 % \u00B7 crucial day: Physical, Emotional, Intellectual"));
}

// OpenRequestOf reads the whole argument list, program name first, and gives either the request or
// a QString saying what was wrong.
TEST(OpenRequest, TakesAPersonAndADayOrSaysWhy)
{
    const auto asked = OpenRequestOf({"ondrix", "--open", "--person", "Ben & <b>Co</b>", "--date", "2030-06-01"});
    ASSERT_TRUE(std::holds_alternative<OpenRequest>(asked));
    EXPECT_EQ(std::get<OpenRequest>(asked).person, std::optional<std::string>("Ben & <b>Co</b>"));
    EXPECT_EQ(std::get<OpenRequest>(asked).day, Iso("2030-06-01"));
    const auto bare = OpenRequestOf({"ondrix", "--open"});
    ASSERT_TRUE(std::holds_alternative<OpenRequest>(bare));
    EXPECT_FALSE(std::get<OpenRequest>(bare).person || std::get<OpenRequest>(bare).day);
    // Refused: an impossible date, an unknown option, a stray word, and an option without its
    // value.
    for (const QStringList &wrong : {QStringList{"ondrix", "--open", "--date", "2030-02-30"}, QStringList{"ondrix", "--open", "--chart", "x.png"},
                                     QStringList{"ondrix", "--open", "stray"}, QStringList{"ondrix", "--open", "--person"}})
        EXPECT_TRUE(std::holds_alternative<QString>(OpenRequestOf(wrong))) << wrong.join(' ').toStdString();
}

}  // namespace
}  // namespace ondrix
