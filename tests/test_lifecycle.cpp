// SPDX-License-Identifier: MIT
// The start-up and shutdown sequence, and where its settings file lives, without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "core/appstate.h"
#include "lifecycle/lifecycle.h"
#include "lifecycle/settingsfolder.h"
#include "lifecycle/userfolders.h"
#include "storage/settingsfile.h"
#include "filesizelimit.h"
#include "recordfiles.h"
#include "tempfolder.h"

using namespace ondrix;
using ondrix::testsupport::Bytes;
using ondrix::testsupport::ReadAll;
using ondrix::testsupport::Record;
using ondrix::testsupport::WriteAll;

namespace {

constexpr DateSerial kPinnedToday = 46368;  // 12 December 2026

// Records the window steps of start-up in order, with the state seen at each.
class RecordingWindow : public WindowSteps {
public:
    explicit RecordingWindow(const AppState &state) : state_(state) {}
    std::vector<std::string> steps;

    void FillDateFields(DateGroup group, std::chrono::year_month_day date) override
    {
        steps.push_back(std::string(group == DateGroup::Current ? "current " : "birth ") +
                        std::to_string(unsigned(date.month())) + "/" + std::to_string(unsigned(date.day())) + "/" +
                        std::to_string(int(date.year())) +
                        " page " + std::to_string(state_.ActivePage));
    }
    void ShowWindow() override { steps.push_back("show colors1=" + std::to_string(state_.Colors[1])); }
    void PlaceFrames() override { steps.push_back("place"); }
    void LoadAboutText() override { steps.push_back("about"); }
    void ShowFirstColorSlot() override { steps.push_back("color slot 1"); }
    void HideFrames() override { steps.push_back("hide"); }
    void SelectAboutTab() override { steps.push_back("tab 3"); }

private:
    const AppState &state_;
};

class Lifecycle : public testing::Test {
protected:
    ScopedToday today{kPinnedToday};
    TempFolder folder;
    std::filesystem::path file = folder.path() / "Ondrix.dat";
};

}  // namespace

TEST_F(Lifecycle, StartUpRunsItsStepsInOrderAndShutdownWritesTheStateBack)
{
    const SettingsRecord stored{30000, 31000, {{0x112233, 2, 3, 4, 5, 6}}};
    auto bytes = Bytes(stored);
    bytes[16] = 9;  // a stray slot 0 is not carried over
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    AppState state;
    RecordingWindow window(state);
    Form_Load(state, folder.path(), window);
    const std::vector<std::string> expected{
        "current 11/14/1984 page 1", "birth 2/18/1982 page 1", "show colors1=1122867", "place", "about",
        "color slot 1", "hide", "tab 3"};
    EXPECT_EQ(window.steps, expected);
    EXPECT_EQ(state.BirthDate, 30000);
    EXPECT_EQ(state.CurrentDate, 31000);
    EXPECT_EQ(state.Colors, stored.Colors);
    EXPECT_EQ(state.ActivePage, 1);  // only the window's tab handling moves it on

    ASSERT_TRUE(Form_Unload(state, folder.path()));
    EXPECT_EQ(ReadAll(file), Bytes(stored));
}

TEST_F(Lifecycle, StartsAndStopsWithoutAnyWindow)
{
    AppState state;
    WindowSteps noWindow;
    Form_Load(state, folder.path(), noWindow);
    EXPECT_EQ(state.BirthDate, 29152);
    EXPECT_EQ(state.CurrentDate, kPinnedToday);
    EXPECT_EQ(state.Colors, kDefaultColors);
    ASSERT_TRUE(Form_Unload(state, folder.path()));
    EXPECT_EQ(ReadAll(file), Bytes(SettingsRecord{29152, kPinnedToday, kDefaultColors}));
}

TEST_F(Lifecycle, DatesBeyondTheYearFieldsComeBackInTheirLastYear)
{
    // The chart can be stepped up to 9999 and is saved there; the fields end at 3000.
    struct Case {
        DateSerial saved, started;
    } cases[] = {
        {*SerialFromParts(3004, 2, 29), *SerialFromParts(3000, 2, 28)},
        {kLastDate, *SerialFromParts(3000, 12, 31)},
        {*SerialFromParts(3001, 6, 15), *SerialFromParts(3000, 6, 15)},
        {*SerialFromParts(3000, 12, 31), *SerialFromParts(3000, 12, 31)},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(SaveSettings(folder.path(), SettingsRecord{c.saved, c.saved, kDefaultColors}));
        AppState state;
        RecordingWindow window(state);
        Form_Load(state, folder.path(), window);
        EXPECT_EQ(state.CurrentDate, c.started) << c.saved;
        EXPECT_EQ(state.BirthDate, c.started) << c.saved;
        const std::string fields = std::to_string(MonthOf(c.started)) + "/" + std::to_string(DayOf(c.started)) + "/" +
                                   std::to_string(YearOf(c.started));
        EXPECT_EQ(window.steps[0], "current " + fields + " page 1");
        EXPECT_EQ(window.steps[1], "birth " + fields + " page 1");
    }
}

// A record left beside the program reaches the user's folder whole or not at all, and a user
// file that a carry cut short (empty, or short of a record) is carried again.
TEST_F(Lifecycle, ACarriedRecordIsNeverLost)
{
    const auto program = folder.path() / "program";
    const auto user = folder.path() / "config";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(user);
    const SettingsRecord stored{30000, 31000, {{1, 2, 3, 4, 5, 6}}};
    WriteAll(program / "Ondrix.dat", Bytes(stored));

    // A home that fills up: nothing appears, not even an empty file.
    bool carried = true;
    {
        const ScopedFileSizeLimit fullHome(20);
        carried = CarryRecord(program, user);
    }
    EXPECT_FALSE(carried);
    EXPECT_FALSE(std::filesystem::exists(user / "Ondrix.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user), {}), 0);  // no leftovers

    for (const std::vector<std::uint8_t> &cutShort : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(10, 7)}) {
        WriteAll(user / "Ondrix.dat", cutShort);
        EXPECT_TRUE(CarryRecord(program, user)) << cutShort.size();
        EXPECT_EQ(ReadAll(user / "Ondrix.dat"), Bytes(stored)) << cutShort.size();
    }
    // A whole record of the user's own is never replaced.
    const SettingsRecord own{32000, 33000, kDefaultColors};
    WriteAll(user / "Ondrix.dat", Bytes(own));
    EXPECT_FALSE(CarryRecord(program, user));
    EXPECT_EQ(ReadAll(user / "Ondrix.dat"), Bytes(own));
}

// An installed copy keeps its settings in the user's folder, whoever runs it and however
// writable its own folder; nothing of its folder is carried.
TEST_F(Lifecycle, AnInstalledCopyNeverWritesItsOwnFolder)
{
    const auto program = folder.path() / "lib" / "ondrix";
    const auto user = folder.path() / "config";
    std::filesystem::create_directories(program);
    WriteAll(program / "Ondrix.dat", Bytes(SettingsRecord{30000, 31000, kDefaultColors}));
    const auto before = ReadAll(program / "Ondrix.dat");
    WriteAll(program / "Ondrix.installed", {});
    EXPECT_EQ(ChooseSettingsFolder(program, user), user);
    EXPECT_EQ(FindSettingsFolder(program, user), user);
    EXPECT_FALSE(std::filesystem::exists(user / "Ondrix.dat"));  // root's record is not carried
    EXPECT_EQ(ReadAll(program / "Ondrix.dat"), before);
    // Without the mark, a copy run from where it was built keeps its folder.
    std::filesystem::remove(program / "Ondrix.installed");
    EXPECT_EQ(ChooseSettingsFolder(program, user), program);
}

// Odd homes: HOME unset, empty or not a folder is taken from the password database; a relative
// XDG_CONFIG_HOME is dropped, an absolute one kept.
TEST_F(Lifecycle, OddHomesAreSettled)
{
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    const passwd *entry = getpwuid(getuid());
    ASSERT_TRUE(entry);
    const bool databaseHomeExists = std::filesystem::is_directory(entry->pw_dir);
    const auto aFile = folder.path() / "not-a-folder";
    WriteAll(aFile, {1});
    for (const std::optional<std::string> &home : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                   std::optional<std::string>{aFile.string()}}) {
        if (home)
            setenv("HOME", home->c_str(), 1);
        else
            unsetenv("HOME");
        SettleUserFolders();
        if (databaseHomeExists) {
            EXPECT_STREQ(std::getenv("HOME"), entry->pw_dir) << home.value_or("(unset)");
        }
    }
    setenv("HOME", folder.path().c_str(), 1);
    SettleUserFolders();
    EXPECT_EQ(std::string(std::getenv("HOME")), folder.path().string());  // a sound home is kept

    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    SettleUserFolders();
    EXPECT_EQ(std::getenv("XDG_CONFIG_HOME"), nullptr);
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    SettleUserFolders();
    EXPECT_STREQ(std::getenv("XDG_CONFIG_HOME"), folder.path().c_str());
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", saved.c_str(), 1);
}

TEST_F(Lifecycle, SettingsFolderFallsBackToTheUserFolder)
{
    const auto program = folder.path() / "program";
    const auto user = folder.path() / "config" / "Ondrix";
    std::filesystem::create_directory(program);
    EXPECT_EQ(ChooseSettingsFolder(program, user), program);

    // A folder in the file's place cannot hold it, even for a privileged user.
    std::filesystem::remove(program / "Ondrix.dat");
    std::filesystem::create_directory(program / "Ondrix.dat");
    EXPECT_EQ(ChooseSettingsFolder(program, user), user);
    EXPECT_TRUE(std::filesystem::is_directory(user));

    EXPECT_EQ(ChooseSettingsFolder(folder.path() / "gone", user), user);
}
