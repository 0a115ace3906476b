// SPDX-License-Identifier: MIT
// The people the user keeps: names, compatibility, and the people file kept whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/compatibility.h"
#include "core/people.h"
#include "storage/peoplefile.h"
#include "filesizelimit.h"
#include "tempfolder.h"

using namespace ondrix;

namespace {

// Turns a calendar date into a DateSerial for the tables below. The result of SerialFromParts is
// dereferenced at once, so every date passed here is one the tests take to exist.
DateSerial Day(int year, int month, int day) { return *SerialFromParts(year, month, day); }

// Reads the whole file as raw bytes, so UTF-8 names and the exact contents of a set-aside copy can
// be compared as plain strings. A file that cannot be opened gives an empty string, because the
// iterator range is then empty.
std::string ReadText(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the file's contents with the given bytes. The temporary stream is closed at the end of
// the statement, so the file is complete before the next call reads it.
void WriteText(const std::filesystem::path &file, const std::string &text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// Worked out apart as 100 x |2k - P| / P for k = d mod P, rounded half up.
TEST(Compatibility, AgainstWorkedValues)
{
    // Periods of 23, 28 and 33 days fit these values, and 21,252 is their product. In the
    // half-emotional case the dates are 14 days apart, so emotional gives |28-28|/28 = 0, physical
    // gives |28-23|/23 = 21.7, rounded to 22, and intellectual gives |28-33|/33 = 15.2, rounded to
    // 15. Their mean of 12.3 rounds to 12.
    const struct {
        const char *what;
        DateSerial a, b;
        int physical, emotional, intellectual, mean;
    } cases[]{
        {"the same day", Day(1979, 10, 24), Day(1979, 10, 24), 100, 100, 100, 100},
        {"half the emotional period", Day(2000, 1, 1), Day(2000, 1, 15), 22, 0, 15, 12},
        {"a leap day apart (28 February to 1 March 2000)", Day(2000, 2, 28), Day(2000, 3, 1), 83, 86, 88, 85},
        {"the same, the other way round", Day(2000, 3, 1), Day(2000, 2, 28), 83, 86, 88, 85},
        {"a multiple of every period (21,252 days)", Day(1950, 1, 1), Day(1950, 1, 1) + 21252, 100, 100, 100, 100},
        {"half the physical period, nearly", Day(2000, 1, 1), Day(2000, 1, 12), 4, 21, 33, 20},
        {"a thousand days", Day(2000, 1, 1), Day(2000, 1, 1) + 1000, 4, 43, 39, 29},
    };
    // The same rounding applies to each cycle and to the mean. A swapped pair of dates must give
    // the same figures, so the day difference is taken without regard to order.
    for (const auto &c : cases) {
        const Compatibility got = CompatibilityOf(c.a, c.b);
        EXPECT_EQ(RoundedPercent(got.physical), c.physical) << c.what;
        EXPECT_EQ(RoundedPercent(got.emotional), c.emotional) << c.what;
        EXPECT_EQ(RoundedPercent(got.intellectual), c.intellectual) << c.what;
        EXPECT_EQ(RoundedPercent(got.mean), c.mean) << c.what;
    }
    // 14 days into a 28-day period gives 2k - P = 0 exactly. No rounding is involved, so a direct
    // comparison of doubles holds.
    EXPECT_EQ(CycleCompatibility(14, 28), 0.0);  // exactly half a period apart
    // A value exactly halfway rounds up, not to the nearest even number.
    EXPECT_EQ(RoundedPercent(12.5), 13);
}

// Whitespace-only input is Empty once trimmed. Surrounding spaces do not count towards the
// 100-character limit, because the padded 100 'a' name is accepted.
TEST(People, NamesAreCheckedTrimmedAndComparedWithoutCase)
{
    // The existing names include letters beyond ASCII, so the Taken checks below need case
    // matching that goes past ASCII.
    const std::vector<Person> people{{"Zoë", 29152}, {"Łukasz", 30000}, {"王小明", 31000}};
    EXPECT_EQ(NameProblemOf("   ", people), NameProblem::Empty);
    EXPECT_EQ(NameProblemOf(std::string(101, 'a'), people), NameProblem::TooLong);
    EXPECT_FALSE(NameProblemOf(" " + std::string(100, 'a') + " ", people));
    // 100 characters of three bytes each are 100 characters, not 300.
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "\xE7\x8E\x8B";
    EXPECT_FALSE(NameProblemOf(hundred, people));
    // A different case of an existing name is Taken, while the same letters without the mark are a
    // separate name.
    EXPECT_EQ(NameProblemOf("ZOË", people), NameProblem::Taken);
    EXPECT_EQ(NameProblemOf("łukasz ", people), NameProblem::Taken);
    EXPECT_EQ(NameProblemOf("王小明", people), NameProblem::Taken);
    EXPECT_FALSE(NameProblemOf("Zoe", people));
    // The extra argument 0 picks out the first entry, whose own name then does not count as taken,
    // so an unchanged name can be saved again.
    EXPECT_FALSE(NameProblemOf("ZOË", people, 0));  // the person being edited keeps the name
    // A control character inside a name and text that is not well-formed UTF-8 are both refused as
    // NotText.
    EXPECT_EQ(NameProblemOf("tab\there", people), NameProblem::NotText);
    EXPECT_EQ(NameProblemOf("\xC3", people), NameProblem::NotText);
    // Trimming strips tabs and newlines as well as spaces.
    EXPECT_EQ(TrimmedName("\t Anna \n"), "Anna");
}

// Names that look alike are one name; names that hide or steer text are no names.
TEST(People, NamesAreComparedAsUnicodeSaysAndInvisibleCharactersRefused)
{
    // Each pair states whether SameName must treat the two spellings as one name. The true cases
    // need normalisation, full case folding and joiners to be ignored; the false cases show that a
    // distinguishing mark or letter still counts.
    const struct {
        const char *what;
        std::string a, b;
        bool same;
    } pairs[]{
        {"composed and decomposed", "Zo\u00EB", "Zoe\u0308", true},
        {"decomposed in another case", "ZOE\u0308", "zo\u00EB", true},
        {"marks in either order", "a\u0323\u0302", "a\u0302\u0323", true},
        {"full case folding", "Stra\u00DFe", "STRASSE", true},
        {"a joiner changes how letters join, not the name", "\u0639\u0644\u06CC\u200C\u0631\u0636\u0627",
         "\u0639\u0644\u06CC\u0631\u0636\u0627", true},
        {"final sigma", "\u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3", "\u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C2", true},
        {"Hangul syllable and its letters", "\uD55C", "\u1112\u1161\u11AB", true},
        {"Cyrillic", "\u0416\u0430\u043D\u043D\u0430", "\u0436\u0410\u041D\u041D\u0410", true},
        {"a mark makes another name", "Zoe", "Zo\u00EB", false},
        {"another letter", "Anna", "Ana", false},
    };
    for (const auto &pair : pairs)
        EXPECT_EQ(SameName(pair.a, pair.b), pair.same) << pair.what;

    // One stored name is enough to show, below, both the refusals and the Taken results.
    const std::vector<Person> people{{"Anna", 29152}};
    // Each refused name carries a character that is invisible, steers text direction, or is a
    // control code. All must be NotText, not accepted as a fresh name.
    const struct {
        const char *what;
        std::string name;
    } refused[]{
        {"zero-width space", "An\u200Bna"},
        {"right-to-left override", "Invoice\u202Efdp.exe"},
        {"an isolate", "\u2067Anna\u2069"},
        {"byte order mark", "\uFEFFAnna"},
        {"soft hyphen", "An\u00ADna"},
        {"C1 control sequence introducer", "a\u009B31mb"},
        {"next line", "a\u0085b"},
        {"line separator", "a\u2028b"},
        {"escape", "a\x1B[31mb"},
        {"delete", "a\x7F"},
    };
    for (const auto &name : refused)
        EXPECT_EQ(NameProblemOf(name.name, people), NameProblem::NotText) << name.what;
    EXPECT_EQ(NameProblemOf("ANNA", people), NameProblem::Taken);
    // Mixed scripts separated by a space are an ordinary name.
    EXPECT_FALSE(NameProblemOf("Jos\u00E9 \u738B", people));
    EXPECT_FALSE(NameProblemOf("\u05E9\u05E8\u05D4", people));  // right-to-left letters are letters
    // Persian and Indic names are written with joiners; one that only adds a joiner to a name in
    // the list is that name.
    EXPECT_FALSE(NameProblemOf("\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", people));
    // A joiner inside Indic letters is accepted as part of a name.
    EXPECT_FALSE(NameProblemOf("\u0915\u094D\u200D\u0937", people));
    // A joiner added to a stored name is ignored when comparing, so the result is Taken, not a new
    // name.
    EXPECT_EQ(NameProblemOf("An\u200Dna", people), NameProblem::Taken);
    // A name made only of joiners counts as Empty, so joiners are set aside before the emptiness
    // check.
    EXPECT_EQ(NameProblemOf("\u200D\u200C", people), NameProblem::Empty);

    // A file holding the same name twice, composed and decomposed, keeps the first.
    bool damaged = false;
    // The JSON escape and the decomposed spelling give the same name twice. The reader flags
    // damage and keeps only the first occurrence.
    const auto read = PeopleFromJson(R"([{"name": "Zo\u00eb", "birth": "1990-01-01"}, {"name": "Zoe\u0308", "birth": "1991-01-01"}])",
                                     damaged);
    EXPECT_TRUE(damaged);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().name, "Zo\u00EB");
}

// Among people sharing the birth date, the last-chosen name wins; otherwise the first such entry
// is shown. Ben is born on 30000, so for 31000 Cleo is the one shown, and nullptr means nobody
// shares the date.
TEST(People, TheShownPersonIsTheOneLastChosenOfThoseBornThatDay)
{
    const std::vector<Person> people{{"Anna", 30000}, {"Ben", 30000}, {"Cleo", 31000}};
    EXPECT_EQ(ShownPerson(people, 30000, "")->name, "Anna");
    EXPECT_EQ(ShownPerson(people, 30000, "Ben")->name, "Ben");
    EXPECT_EQ(ShownPerson(people, 31000, "Ben")->name, "Cleo");
    EXPECT_EQ(ShownPerson(people, 32000, "Ben"), nullptr);
}

// Each test gets a fresh temporary folder, with the people file named inside it.
class PeopleFile : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / kPeopleFileName;
};

TEST_F(PeopleFile, RoundTripKeepsNamesBeyondAscii)
{
    // The dates reach year 100, 31 December 3000 and a leap day, covering the ends of the accepted
    // range.
    std::vector<Person> people{{"Zoë Müller", Day(1985, 2, 28)}, {"Łucja Wałęsa", Day(100, 1, 1)},
                               {"王小明", Day(3000, 12, 31)}, {"anna", Day(2000, 2, 29)}};
    ASSERT_TRUE(SavePeople(folder.path(), people));
    const std::string text = ReadText(file);
    EXPECT_NE(text.find("\"name\": \"Zoë Müller\""), std::string::npos);  // UTF-8, not escaped
    EXPECT_NE(text.find("\"birth\": \"2000-02-29\""), std::string::npos);
    // Year 100 is written zero-padded to four digits, keeping the ISO date form.
    EXPECT_NE(text.find("\"birth\": \"0100-01-01\""), std::string::npos);
    const PeopleRead read = LoadPeople(folder.path());
    EXPECT_FALSE(read.setAside);
    // The expected list is sorted the way LoadPeople returns it; "anna" coming first shows that
    // the sort ignores case.
    SortByName(people);
    EXPECT_EQ(read.people, people);
    EXPECT_EQ(read.people.front().name, "anna");  // sorted without regard to case
    // A single entry means saving left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // nothing left beside it
}

// A missing file is not damage, and loading does not create one.
TEST_F(PeopleFile, NoFileIsAnEmptyList)
{
    const PeopleRead read = LoadPeople(folder.path());
    EXPECT_TRUE(read.people.empty());
    EXPECT_FALSE(read.setAside);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Each damaged shape is moved aside, never overwritten, and the good entries stay.
TEST_F(PeopleFile, DamagedFilesAreSetAsideKeepingTheGoodEntries)
{
    // Each case lists the names expected to survive. Text that fails to parse as a whole keeps
    // none, and so does invalid UTF-8 anywhere; a bad entry inside a valid list drops only that
    // entry.
    const std::string good = R"({"name": "Anna", "birth": "1980-05-17"})";
    const struct {
        const char *what;
        std::string text;
        std::vector<std::string> kept;
    } cases[]{
        {"not JSON", "this is not JSON", {}},
        {"cut short", "[" + good + ", {\"name\": \"Be", {}},
        {"an object, not a list", good, {}},
        {"wrong types", "[" + good + R"(, {"name": 7, "birth": "1980-05-17"}, {"name": "C", "birth": 19800517}])", {"Anna"}},
        {"an impossible date", "[" + good + R"(, {"name": "Feb", "birth": "1981-02-29"}])", {"Anna"}},
        {"a date the fields do not accept", "[" + good + R"(, {"name": "Far", "birth": "3001-01-01"}])", {"Anna"}},
        {"a date in another form", "[" + good + R"(, {"name": "Us", "birth": "05/17/1980"}])", {"Anna"}},
        {"a repeated name", "[" + good + R"(, {"name": "ANNA", "birth": "1990-01-01"}])", {"Anna"}},
        {"an empty name", "[" + good + R"(, {"name": "  ", "birth": "1990-01-01"}])", {"Anna"}},
        {"not UTF-8", "[" + good + ", {\"name\": \"\xFF\", \"birth\": \"1990-01-01\"}]", {}},
    };
    // The folder is emptied for every case, so each set-aside copy takes the first name rather
    // than a numbered one.
    for (const auto &c : cases) {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        WriteText(file, c.text);
        const PeopleRead read = LoadPeople(folder.path());
        ASSERT_TRUE(read.setAside) << c.what;
        EXPECT_EQ(*read.setAside, folder.path() / "people.json.damaged") << c.what;
        // The set-aside copy is byte-for-byte the damaged text.
        EXPECT_EQ(ReadText(*read.setAside), c.text) << c.what;
        std::vector<std::string> names;
        for (const Person &person : read.people)
            names.push_back(person.name);
        EXPECT_EQ(names, c.kept) << c.what;
        // What could be read is the list from now on; without any, no file is made.
        EXPECT_EQ(std::filesystem::exists(file), !c.kept.empty()) << c.what;
        if (!c.kept.empty()) {
            // Reloading the rewritten file gives the same people.
            EXPECT_EQ(LoadPeople(folder.path()).people, read.people) << c.what;
        }
    }
}

// A later damaged file takes the next free numbered name, and the earlier copy is untouched.
TEST_F(PeopleFile, ASecondDamagedFileDoesNotReplaceTheFirst)
{
    WriteText(file, "first");
    ASSERT_TRUE(LoadPeople(folder.path()).setAside);
    WriteText(file, "second");
    const PeopleRead read = LoadPeople(folder.path());
    ASSERT_TRUE(read.setAside);
    EXPECT_EQ(*read.setAside, folder.path() / "people.json.damaged.2");
    EXPECT_EQ(ReadText(folder.path() / "people.json.damaged"), "first");
}

TEST_F(PeopleFile, LargeFilesFifosAndFoldersAreSetAside)
{
    // This is a valid empty list padded past kLargestPeopleFile, so size alone is enough to set a
    // file aside.
    WriteText(file, "[" + std::string(kLargestPeopleFile, ' ') + "]");
    EXPECT_TRUE(LoadPeople(folder.path()).setAside);

    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    // With no writer, opening a FIFO for reading could wait forever; LoadPeople must return and
    // set it aside.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    const PeopleRead fifo = LoadPeople(folder.path());  // must not block
    EXPECT_TRUE(fifo.setAside);
    EXPECT_TRUE(fifo.people.empty());

    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    // A directory in the file's place is set aside too.
    std::filesystem::create_directory(file);
    EXPECT_TRUE(LoadPeople(folder.path()).setAside);
}

// 1001 entries are written; only kMostPeople are kept, and the excess marks the file as damaged.
TEST_F(PeopleFile, AtMostAThousandPeopleAreRead)
{
    std::string text = "[";
    for (int i = 0; i < 1001; ++i)
        text += (i ? "," : "") + std::string(R"({"name": "P)") + std::to_string(i) + R"(", "birth": "1990-01-01"})";
    WriteText(file, text + "]");
    const PeopleRead read = LoadPeople(folder.path());
    EXPECT_EQ(read.people.size(), kMostPeople);
    EXPECT_TRUE(read.setAside);
}

TEST_F(PeopleFile, AFailedSaveKeepsTheOldFile)
{
    ASSERT_TRUE(SavePeople(folder.path(), {{"Anna", 30000}}));
    const std::string before = ReadText(file);
    std::vector<Person> many;
    for (int i = 0; i < 200; ++i)
        many.push_back({"Person " + std::to_string(i), 30000});
    std::string error;
    bool saved = true;
    {
        // Capping file size at 1000 bytes makes the 200-person write fail partway. The old file
        // must survive, with no temporary file left.
        const ScopedFileSizeLimit fullDisk(1000);  // a disk that fills up half way
        saved = SavePeople(folder.path(), many, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no leftovers
}

// Two copies of the program, each changing the list from what it showed when it started: every
// change is applied to the file as it is, and a person someone removed stays removed.
TEST_F(PeopleFile, TwoCopiesNeverUndoEachOthersChanges)
{
    using Kind = PeopleChange::Kind;
    using Outcome = PeopleChanged::Outcome;
    // Reduces a list to its names, in order, for comparison.
    const auto names = [](const std::vector<Person> &people) {
        std::vector<std::string> out;
        for (const Person &person : people)
            out.push_back(person.name);
        return out;
    };
    // The A and B marks show which copy makes each change. Each ChangePeople call works on the
    // file as it stands, not on a list held in memory.
    EXPECT_EQ(ChangePeople(folder.path(), {Kind::Add, {}, {"Alice", Day(1980, 1, 1)}}).outcome, Outcome::Done);  // A
    EXPECT_EQ(ChangePeople(folder.path(), {Kind::Add, {}, {"Bob", Day(1981, 1, 1)}}).outcome, Outcome::Done);    // B
    const PeopleChanged carol = ChangePeople(folder.path(), {Kind::Add, {}, {"Carol", Day(1982, 1, 1)}});        // A
    EXPECT_EQ(names(carol.people), (std::vector<std::string>{"Alice", "Bob", "Carol"}));
    EXPECT_EQ(names(LoadPeople(folder.path()).people), (std::vector<std::string>{"Alice", "Bob", "Carol"}));

    // The cases run in order, and each depends on the file left by the one before. Once Bob is
    // removed, edits or removals of "Bob" or "bob" report Gone, and adding or renaming to any case
    // of Alice reports Taken.
    const struct {
        const char *what;
        PeopleChange change;
        Outcome outcome;
        std::vector<std::string> after;
    } cases[]{
        {"B removes Bob", {Kind::Remove, "Bob", {}}, Outcome::Done, {"Alice", "Carol"}},
        {"A edits the Bob it still shows", {Kind::Edit, "Bob", {"Robert", Day(1981, 1, 1)}}, Outcome::Gone, {"Alice", "Carol"}},
        {"A removes the Bob it still shows", {Kind::Remove, "bob", {}}, Outcome::Gone, {"Alice", "Carol"}},
        {"B adds Alice again, in other letters", {Kind::Add, {}, {"ALICE", Day(1990, 1, 1)}}, Outcome::Taken, {"Alice", "Carol"}},
        {"A renames Carol to Alice", {Kind::Edit, "Carol", {"alice", Day(1982, 1, 1)}}, Outcome::Taken, {"Alice", "Carol"}},
        {"A edits Carol's date", {Kind::Edit, "carol", {"Carol", Day(1983, 3, 3)}}, Outcome::Done, {"Alice", "Carol"}},
        {"B renames Alice to Alicia", {Kind::Edit, "Alice", {"Alicia", Day(1980, 1, 1)}}, Outcome::Done, {"Alicia", "Carol"}},
    };
    // Each change is checked three ways: its outcome, the list returned to the copy, and the file
    // read back.
    for (const auto &c : cases) {
        const PeopleChanged changed = ChangePeople(folder.path(), c.change);
        EXPECT_EQ(changed.outcome, c.outcome) << c.what;
        EXPECT_EQ(names(changed.people), c.after) << c.what;  // what the copy shows afterwards
        EXPECT_EQ(names(ReadPeople(folder.path())), c.after) << c.what;
    }
    // Carol's edited date survives the later rename of Alice.
    EXPECT_EQ(ReadPeople(folder.path()).back(), (Person{"Carol", Day(1983, 3, 3)}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // nothing left beside it
}

// Two processes adding at once, each many times: the lock lets no write undo another.
TEST_F(PeopleFile, TwoProcessesWritingLoseNobody)
{
    // Each child adds 40 distinct names, A0 to A39 or B0 to B39, with birth dates a day apart.
    constexpr int kEach = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        // Children leave through _exit, so they never return into the test framework or run
        // destructors such as the temporary folder's, which would delete the shared folder.
        if (children[c] == 0) {
            for (int i = 0; i < kEach; ++i) {
                const std::string name = std::string(c == 0 ? "A" : "B") + std::to_string(i);
                if (ChangePeople(folder.path(), {PeopleChange::Kind::Add, {}, {name, *AddToDate(Day(1990, 1, 1), DateUnit::Day, i)}}).outcome !=
                    PeopleChanged::Outcome::Done)
                    _exit(1);
            }
            _exit(0);
        }
    }
    // The parent waits for both children and requires exit status 0, which each child gives only
    // when every add came back Done.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // 80 people in the file means no write replaced another.
    EXPECT_EQ(ReadPeople(folder.path()).size(), 2u * kEach);
}

// A kill at each step of keeping a damaged file aside, through the seams: some people.json is
// there at every moment, nothing is lost, and the next start finishes the work and cleans up.
class KilledWhileSettingAside : public PeopleFile, public testing::WithParamInterface<int> {};

TEST_P(KilledWhileSettingAside, LeavesAPeopleFileAndLosesNobody)
{
    // Bo's date, 30 February, is impossible, so this list is damaged, and only Anna can be kept.
    const std::string damaged = R"([{"name": "Anna", "birth": "1980-05-17"}, {"name": "Bo", "birth": "1980-02-30"}])";
    WriteText(file, damaged);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Parameter 0 kills the child right after the copy is set aside; parameter 1 kills it just
        // before the rewritten list is renamed into place.
        PeopleFileSeams seams;
        (GetParam() == 0 ? seams.afterSetAside : seams.beforeRename) = [] { raise(SIGKILL); };
        static_cast<void>(LoadPeople(folder.path(), seams));  // killed inside it
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died by SIGKILL, which proves the seam ran inside LoadPeople.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // At either kill point people.json still holds the original text, and the damaged copy already
    // exists. The set-aside copy is therefore made before the file is replaced.
    EXPECT_EQ(ReadText(file), damaged);  // the list as it was, not gone
    EXPECT_EQ(ReadText(folder.path() / "people.json.damaged"), damaged);

    // The next start finds the same damage. It keeps a second copy as .damaged.2, writes Anna
    // alone and removes the interrupted .new-* file.
    const PeopleRead next = LoadPeople(folder.path());
    ASSERT_EQ(next.people.size(), 1u);
    EXPECT_EQ(next.people.front().name, "Anna");
    EXPECT_EQ(ReadPeople(folder.path()), next.people);
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // The interrupted write's people.json.new-* is gone; the damaged file is kept, once more.
    EXPECT_EQ(left, (std::vector<std::string>{"people.json", "people.json.damaged", "people.json.damaged.2"}));
}

// Names the two instances after the step at which the child is killed.
INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledWhileSettingAside, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int> &step) { return step.param == 0 ? "AfterSetAside" : "BeforeRename"; });

// With nowhere to keep a damaged file, nothing on the disk changes and no change is saved,
// which would drop what could not be read.
TEST_F(PeopleFile, ADamagedFileThatCannotBeKeptAsideIsLeftAsItWas)
{
    // The second element is a string, not an object, so the list is damaged.
    const std::string damaged = R"([{"name": "Anna", "birth": "1980-05-17"}, "not a person"])";
    WriteText(file, damaged);
    WriteText(folder.path() / "people.json.damaged", "older");
    // people.json.damaged and every number from 2 to 999 are already taken, leaving no free name
    // to set the file aside under.
    for (int n = 2; n < 1000; ++n)
        WriteText(folder.path() / ("people.json.damaged." + std::to_string(n)), "older");
    const PeopleRead read = LoadPeople(folder.path());
    // The readable person is still returned in memory, flagged as damaged in place.
    EXPECT_TRUE(read.damagedInPlace);
    EXPECT_FALSE(read.setAside);
    EXPECT_EQ(read.people.size(), 1u);
    // The add is refused as NotWritten with an error, because writing would drop the unreadable
    // entry.
    const PeopleChanged changed = ChangePeople(folder.path(), {PeopleChange::Kind::Add, {}, {"Bo", Day(1990, 1, 1)}});
    EXPECT_EQ(changed.outcome, PeopleChanged::Outcome::NotWritten);
    EXPECT_FALSE(changed.error.empty());
    EXPECT_EQ(ReadText(file), damaged);
    // 1000 entries means people.json plus the 999 older copies, with nothing new.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1000);
}

// people.json swapped for a FIFO and back while it is read: no read waits on the FIFO.
TEST_F(PeopleFile, AFifoSwappedInNeverHoldsAReader)
{
    const std::filesystem::path fifo = folder.path() / "fifo", regular = folder.path() / "regular";
    WriteText(file, R"([{"name": "Anna", "birth": "1980-05-17"}])");
    std::atomic<bool> done = false;
    // On even turns the swapper puts a fresh FIFO in place of the regular file; on odd turns it
    // puts the regular file back and removes the FIFO.
    std::thread swapper([&] {
        for (int i = 0; !done; ++i) {
            if (i % 2 == 0) {
                mkfifo(fifo.c_str(), 0600);
                std::filesystem::rename(file, regular);
                std::filesystem::rename(fifo, file);
            } else {
                std::filesystem::rename(file, fifo);
                std::filesystem::rename(regular, file);
                std::filesystem::remove(fifo);
            }
        }
    });
    // Each read yields Anna or nobody, so 500 reads total at most 500.
    std::size_t read = 0;
    for (int i = 0; i < 500; ++i)
        read += ReadPeople(folder.path()).size();  // a read that waited would hang the test here
    done = true;
    swapper.join();
    EXPECT_LE(read, 500u);
}

// A people.json that is a link (into a synced folder) stays a link; what it leads to is replaced
// whole, and nothing is left beside either.
TEST_F(PeopleFile, ALinkedListIsWrittenThrough)
{
    const std::filesystem::path synced = folder.path() / "synced";
    std::filesystem::create_directory(synced);
    WriteText(synced / "people.json", R"([{"name": "Anna", "birth": "1980-05-17"}])");
    // The link target is relative, so it resolves from the folder that holds people.json.
    std::filesystem::create_symlink("synced/people.json", file);
    ASSERT_EQ(ChangePeople(folder.path(), {PeopleChange::Kind::Add, {}, {"Bo", Day(1990, 1, 1)}}).outcome,
              PeopleChanged::Outcome::Done);
    // After the write the name is still a link, the target holds the new list, and both folders
    // hold only what was there before.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(LoadPeople(folder.path()).people.size(), 2u);
    EXPECT_NE(ReadText(synced / "people.json").find("\"Bo\""), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(synced), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

// A link to something that is no list (a FIFO, a folder, a device such as /dev/zero) is set aside
// as the link: what it leads to, outside the folder, is neither moved nor replaced.
TEST_F(PeopleFile, ALinkToNoFileIsSetAsideAsTheLink)
{
    const std::filesystem::path elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    // Each target has a maker and a check that it is still the same kind of thing afterwards.
    const struct {
        const char *what;
        std::function<void(const std::filesystem::path &)> make;
        bool (*still)(const std::filesystem::path &);
    } targets[]{
        {"a FIFO", [](const std::filesystem::path &p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         [](const std::filesystem::path &p) { return std::filesystem::is_fifo(p); }},
        {"a folder", [](const std::filesystem::path &p) { std::filesystem::create_directory(p); },
         [](const std::filesystem::path &p) { return std::filesystem::is_directory(p); }},
    };
    for (const auto &target : targets) {
        const std::filesystem::path there = elsewhere / target.what;
        target.make(there);
        // The link points outside the folder, at something that is not a regular file.
        std::filesystem::create_symlink(there, file);
        const PeopleRead read = LoadPeople(folder.path());
        EXPECT_TRUE(read.people.empty()) << target.what;
        EXPECT_TRUE(target.still(there)) << target.what << " was moved";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1) << target.what;
        ASSERT_TRUE(read.setAside) << target.what;
        // The set-aside entry is the link itself, still pointing at the same target, and
        // people.json no longer exists at all.
        EXPECT_TRUE(std::filesystem::is_symlink(*read.setAside)) << target.what;
        EXPECT_EQ(std::filesystem::read_symlink(*read.setAside), there) << target.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << target.what;
        // Both are removed so that the next target can take the same names.
        std::filesystem::remove(*read.setAside);
        std::filesystem::remove(there);
    }
}

TEST_F(PeopleFile, AnInterruptedWritesLeftoversGoAtTheNextStart)
{
    ASSERT_TRUE(SavePeople(folder.path(), {{"Anna", 30000}}));
    // A name with a hyphen after "new" is a leftover and is removed at load. One that only begins
    // with "new" is kept.
    WriteText(folder.path() / "people.json.new-12345", "[]");
    WriteText(folder.path() / "people.json.newer", "kept: not a leftover");
    EXPECT_EQ(LoadPeople(folder.path()).people.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "people.json.new-12345"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "people.json.newer"));
}
