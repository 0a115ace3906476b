// The people the user keeps: names, compatibility, and the people file kept whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/compatibility.h"
#include "core/people.h"
#include "storage/peoplefile.h"
#include "filesizelimit.h"
#include "tempfolder.h"

using namespace ondrix;

namespace {

DateSerial Day(int year, int month, int day) { return *SerialFromParts(year, month, day); }

std::string ReadText(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const std::filesystem::path &file, const std::string &text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// Worked out apart as 100 x |2k - P| / P for k = d mod P, rounded half up.
TEST(Compatibility, AgainstWorkedValues)
{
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
    for (const auto &c : cases) {
        const Compatibility got = CompatibilityOf(c.a, c.b);
        EXPECT_EQ(RoundedPercent(got.physical), c.physical) << c.what;
        EXPECT_EQ(RoundedPercent(got.emotional), c.emotional) << c.what;
        EXPECT_EQ(RoundedPercent(got.intellectual), c.intellectual) << c.what;
        EXPECT_EQ(RoundedPercent(got.mean), c.mean) << c.what;
    }
    EXPECT_EQ(CycleCompatibility(14, 28), 0.0);  // exactly half a period apart
    EXPECT_EQ(RoundedPercent(12.5), 13);
}

TEST(People, NamesAreCheckedTrimmedAndComparedWithoutCase)
{
    const std::vector<Person> people{{"Zoë", 29152}, {"Łukasz", 30000}, {"王小明", 31000}};
    EXPECT_EQ(NameProblemOf("   ", people), NameProblem::Empty);
    EXPECT_EQ(NameProblemOf(std::string(101, 'a'), people), NameProblem::TooLong);
    EXPECT_FALSE(NameProblemOf(" " + std::string(100, 'a') + " ", people));
    // 100 characters of three bytes each are 100 characters, not 300.
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += "\xE7\x8E\x8B";
    EXPECT_FALSE(NameProblemOf(hundred, people));
    EXPECT_EQ(NameProblemOf("ZOË", people), NameProblem::Taken);
    EXPECT_EQ(NameProblemOf("łukasz ", people), NameProblem::Taken);
    EXPECT_EQ(NameProblemOf("王小明", people), NameProblem::Taken);
    EXPECT_FALSE(NameProblemOf("Zoe", people));
    EXPECT_FALSE(NameProblemOf("ZOË", people, 0));  // the person being edited keeps the name
    EXPECT_EQ(NameProblemOf("tab\there", people), NameProblem::NotText);
    EXPECT_EQ(NameProblemOf("\xC3", people), NameProblem::NotText);
    EXPECT_EQ(TrimmedName("\t Anna \n"), "Anna");
}

TEST(People, TheShownPersonIsTheOneLastChosenOfThoseBornThatDay)
{
    const std::vector<Person> people{{"Anna", 30000}, {"Ben", 30000}, {"Cleo", 31000}};
    EXPECT_EQ(ShownPerson(people, 30000, "")->name, "Anna");
    EXPECT_EQ(ShownPerson(people, 30000, "Ben")->name, "Ben");
    EXPECT_EQ(ShownPerson(people, 31000, "Ben")->name, "Cleo");
    EXPECT_EQ(ShownPerson(people, 32000, "Ben"), nullptr);
}

class PeopleFile : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / kPeopleFileName;
};

TEST_F(PeopleFile, RoundTripKeepsNamesBeyondAscii)
{
    std::vector<Person> people{{"Zoë Müller", Day(1985, 2, 28)}, {"Łucja Wałęsa", Day(100, 1, 1)},
                               {"王小明", Day(3000, 12, 31)}, {"anna", Day(2000, 2, 29)}};
    ASSERT_TRUE(SavePeople(folder.path(), people));
    const std::string text = ReadText(file);
    EXPECT_NE(text.find("\"name\": \"Zoë Müller\""), std::string::npos);  // UTF-8, not escaped
    EXPECT_NE(text.find("\"birth\": \"2000-02-29\""), std::string::npos);
    EXPECT_NE(text.find("\"birth\": \"0100-01-01\""), std::string::npos);
    const PeopleRead read = LoadPeople(folder.path());
    EXPECT_FALSE(read.setAside);
    SortByName(people);
    EXPECT_EQ(read.people, people);
    EXPECT_EQ(read.people.front().name, "anna");  // sorted without regard to case
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // nothing left beside it
}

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
    for (const auto &c : cases) {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        WriteText(file, c.text);
        const PeopleRead read = LoadPeople(folder.path());
        ASSERT_TRUE(read.setAside) << c.what;
        EXPECT_EQ(*read.setAside, folder.path() / "people.json.damaged") << c.what;
        EXPECT_EQ(ReadText(*read.setAside), c.text) << c.what;
        std::vector<std::string> names;
        for (const Person &person : read.people)
            names.push_back(person.name);
        EXPECT_EQ(names, c.kept) << c.what;
        // What could be read is the list from now on; without any, no file is made.
        EXPECT_EQ(std::filesystem::exists(file), !c.kept.empty()) << c.what;
        if (!c.kept.empty()) {
            EXPECT_EQ(LoadPeople(folder.path()).people, read.people) << c.what;
        }
    }
}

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
    WriteText(file, "[" + std::string(kLargestPeopleFile, ' ') + "]");
    EXPECT_TRUE(LoadPeople(folder.path()).setAside);

    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    const PeopleRead fifo = LoadPeople(folder.path());  // must not block
    EXPECT_TRUE(fifo.setAside);
    EXPECT_TRUE(fifo.people.empty());

    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directory(folder.path());
    std::filesystem::create_directory(file);
    EXPECT_TRUE(LoadPeople(folder.path()).setAside);
}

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
        const ScopedFileSizeLimit fullDisk(1000);  // a disk that fills up half way
        saved = SavePeople(folder.path(), many, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no leftovers
}
