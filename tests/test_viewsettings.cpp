// SPDX-License-Identifier: MIT
// The view settings file: each setting read on its own, the file's other members kept, and only a
// bounded regular file read.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "storage/viewsettingsfile.h"
#include "tempfolder.h"

using namespace ondrix;

namespace {

// Binary mode hands back the bytes as they are on disk; a missing file just fails the stream and
// gives an empty string.
std::string ReadText(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// Cases that leave days out expect DaysOptions{}, the Days window's defaults.
struct TextCase {
    const char *what;
    const char *text;
    SweepSpeed speed;
    double low, high;
    DaysOptions days{};
};

class ViewSettingsText : public testing::TestWithParam<TextCase> {};

// The text is parsed directly, with no file, and each field is compared apart so a failure names
// the one that went wrong.
TEST_P(ViewSettingsText, Read)
{
    const TextCase &c = GetParam();
    const ViewSettings got = ViewSettingsFromJson(c.text);
    EXPECT_EQ(got.sweepSpeed, c.speed) << c.what;
    EXPECT_EQ(got.sweepPitch.lowHz, c.low) << c.what;
    EXPECT_EQ(got.sweepPitch.highHz, c.high) << c.what;
    EXPECT_EQ(got.days.span, c.days.span) << c.what;
    EXPECT_EQ(got.days.crucialOnly, c.days.crucialOnly) << c.what;
    EXPECT_EQ(got.days.moreCycles, c.days.moreCycles) << c.what;
}

// Anything unparsed, cut short, not an object or holding a non-UTF-8 byte gives all the defaults.
// Otherwise each setting stands alone: "FAST" loses only the speed and keeps 110 to 440. The pitch
// is taken only as two numbers together; 55 to 3520 passes, while 300 to 500, 20 and 8000 do not.
// A span the window lacks, 91 or 90.5, falls back to 33 yet the switches are still read.
// 4294967386 is refused rather than wrapping to 90, and switches given as 1 or "true" are ignored.
INSTANTIATE_TEST_SUITE_P(Texts, ViewSettingsText, testing::Values(
    TextCase{"empty", "", SweepSpeed::Normal, 220, 880},
    TextCase{"not JSON", "{\"sound\": ", SweepSpeed::Normal, 220, 880},
    TextCase{"an array", "[1, 2]", SweepSpeed::Normal, 220, 880},
    TextCase{"all given", R"({"sound": {"speed": "fast", "lowHz": 110, "highHz": 440}})", SweepSpeed::Fast, 110, 440},
    TextCase{"slow only", R"({"sound": {"speed": "slow"}})", SweepSpeed::Slow, 220, 880},
    TextCase{"a speed of another case", R"({"sound": {"speed": "FAST", "lowHz": 110, "highHz": 440}})", SweepSpeed::Normal, 110, 440},
    TextCase{"a speed as a number", R"({"sound": {"speed": 2}})", SweepSpeed::Normal, 220, 880},
    TextCase{"the range upside down", R"({"sound": {"lowHz": 880, "highHz": 220}})", SweepSpeed::Normal, 220, 880},
    TextCase{"less than an octave", R"({"sound": {"lowHz": 300, "highHz": 500}})", SweepSpeed::Normal, 220, 880},
    TextCase{"below hearing's comfort", R"({"sound": {"lowHz": 20, "highHz": 880}})", SweepSpeed::Normal, 220, 880},
    TextCase{"above it", R"({"sound": {"lowHz": 440, "highHz": 8000}})", SweepSpeed::Normal, 220, 880},
    TextCase{"the widest sound range", R"({"sound": {"lowHz": 55, "highHz": 3520}})", SweepSpeed::Normal, 55, 3520},
    TextCase{"half a range", R"({"sound": {"lowHz": 110}})", SweepSpeed::Normal, 220, 880},
    TextCase{"text for numbers", R"({"sound": {"lowHz": "110", "highHz": "440"}})", SweepSpeed::Normal, 220, 880},
    TextCase{"sound not an object", R"({"sound": "loud"})", SweepSpeed::Normal, 220, 880},
    TextCase{"the Days window's options", R"({"daysWindow": {"span": 365, "crucialOnly": true, "moreCycles": true}})",
             SweepSpeed::Normal, 220, 880, {365, true, true}},
    TextCase{"both parts", R"({"sound": {"speed": "slow"}, "daysWindow": {"span": 90}})", SweepSpeed::Slow, 220, 880, {90, false, false}},
    TextCase{"a span the window does not offer", R"({"daysWindow": {"span": 91, "moreCycles": true}})",
             SweepSpeed::Normal, 220, 880, {33, false, true}},
    TextCase{"a span of no days", R"({"daysWindow": {"span": 0}})", SweepSpeed::Normal, 220, 880},
    TextCase{"a negative span", R"({"daysWindow": {"span": -90}})", SweepSpeed::Normal, 220, 880},
    TextCase{"a span past any integer", R"({"daysWindow": {"span": 18446744073709551706}})", SweepSpeed::Normal, 220, 880},
    TextCase{"a span of 2^32 + 90", R"({"daysWindow": {"span": 4294967386}})", SweepSpeed::Normal, 220, 880},
    TextCase{"a span with a fraction", R"({"daysWindow": {"span": 90.5, "crucialOnly": true}})",
             SweepSpeed::Normal, 220, 880, {33, true, false}},
    TextCase{"a span as text", R"({"daysWindow": {"span": "90"}})", SweepSpeed::Normal, 220, 880},
    TextCase{"switches as numbers and text", R"({"daysWindow": {"crucialOnly": 1, "moreCycles": "true"}})",
             SweepSpeed::Normal, 220, 880},
    TextCase{"the options not an object", R"({"daysWindow": [90, true, true]})", SweepSpeed::Normal, 220, 880},
    TextCase{"the options null", R"({"daysWindow": null, "sound": {"speed": "fast"}})", SweepSpeed::Fast, 220, 880},
    TextCase{"cut short", R"({"daysWindow": {"span": 90, "crucialOnly": tr)", SweepSpeed::Normal, 220, 880},
    TextCase{"a byte that is no UTF-8", "{\"daysWindow\": {\"span\": 90}, \"x\": \"\xff\"}", SweepSpeed::Normal, 220, 880}));

// Reading must not create the file or anything else in the folder.
TEST(ViewSettingsFile, MissingGivesTheDefaultsAndWritesNothing)
{
    TempFolder folder;
    EXPECT_EQ(ReadViewSettings(folder.path()), ViewSettings{});
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(ViewSettingsFile, SavedThenReadKeepingOtherMembers)
{
    TempFolder folder;
    const auto file = folder.path() / kViewSettingsFileName;
    // The old file holds a top-level "days" and a "volume" inside "sound", neither of which the
    // settings know; the checks on the raw JSON below need both to survive the save.
    std::ofstream(file) << R"({"days": {"span": 90}, "sound": {"speed": "slow", "volume": 3}})";
    // Days are left at their defaults, so the round trip compares those too.
    const ViewSettings chosen{SweepSpeed::Fast, {110, 440}};
    ASSERT_TRUE(SaveViewSettings(folder.path(), chosen));
    EXPECT_EQ(ReadViewSettings(folder.path()), chosen);
    const nlohmann::json written = nlohmann::json::parse(ReadText(file));
    EXPECT_EQ(written["days"]["span"], 90);
    EXPECT_EQ(written["sound"]["volume"], 3);
    EXPECT_EQ(written["sound"]["speed"], "fast");
    // Only the file itself is left: the new one was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Set, saved and read back as the next run reads them, each part kept when the other is saved.
TEST(ViewSettingsFile, TheDaysWindowsOptionsAreKept)
{
    TempFolder folder;
    const DaysOptions chosen{90, true, true};
    // The second change touches only the speed; the days set by the first are still there because
    // each change starts from what the file already holds.
    ASSERT_TRUE(ChangeViewSettings(folder.path(), [&](ViewSettings &kept) { kept.days = chosen; }));
    ASSERT_TRUE(ChangeViewSettings(folder.path(), [](ViewSettings &kept) { kept.sweepSpeed = SweepSpeed::Slow; }));
    const ViewSettings read = ReadViewSettings(folder.path());
    EXPECT_EQ(read.days, chosen);
    EXPECT_EQ(read.sweepSpeed, SweepSpeed::Slow);
    // The Days window's options are stored under "daysWindow", the member the reader takes them
    // from, not under "days".
    const nlohmann::json written = nlohmann::json::parse(ReadText(folder.path() / kViewSettingsFileName));
    EXPECT_EQ(written["daysWindow"]["span"], 90);
    EXPECT_EQ(written["daysWindow"]["crucialOnly"], true);
}

// A hostile file: the settings are written whole, readable again within the bound, and what else
// it held goes where keeping it would not be.
struct HostileCase {
    const char *what;
    std::string text;
    // Whether the old file's "other" member should still be there after the save.
    bool othersKept;
};

class HostileViewSettings : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileViewSettings, SavedReadableAgain)
{
    const HostileCase &c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / kViewSettingsFileName;
    std::ofstream(file, std::ios::binary) << c.text;
    // The old file itself fits the bound, so any member dropped is dropped for what it holds, not
    // because the file could not be read.
    ASSERT_LE(c.text.size(), kLargestViewSettingsFile) << c.what;
    const ViewSettings chosen{SweepSpeed::Fast, {110, 440}, {365, false, true}};
    ASSERT_TRUE(SaveViewSettings(folder.path(), chosen)) << c.what;
    const std::string written = ReadText(file);
    // Keeping the old members must never push the new file past the bound, or the next run would
    // ignore it.
    EXPECT_LE(written.size(), kLargestViewSettingsFile) << c.what;
    EXPECT_EQ(ReadViewSettings(folder.path()), chosen) << c.what;
    const nlohmann::json document = nlohmann::json::parse(written);
    EXPECT_EQ(document.contains("other"), c.othersKept) << c.what;
}

namespace {

// Nested(20) gives {"other": [[…]]} with twenty brackets each way; at 30000 deep the case expects
// "other" gone while the save still succeeds.
std::string Nested(int depth) { return R"({"other": )" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// Many small members: on one line within the bound, indented far past it.
std::string Wide()
{
    // Each "[[[1]]]," adds eight bytes until the text is within 1000 bytes of the bound. Since
    // this case expects "other" kept and the written file inside the bound, the save cannot be
    // spreading these members over indented lines.
    std::string text = R"({"other": [)";
    while (text.size() < kLargestViewSettingsFile - 1000)
        text += "[[[1]]],";
    return text + "0]}";
}

// Members that fill the bound on one line already.
std::string Full()
{
    // The string alone takes all but 100 bytes of the bound, so with the new settings added the
    // file would pass it; the case expects "other" dropped.
    std::string text = R"({"other": ")";
    text += std::string(kLargestViewSettingsFile - 100, 'x');
    return text + "\"}";
}

}  // namespace

// A thousand '{' never parse, so there is nothing to keep and the save must still succeed.
INSTANTIATE_TEST_SUITE_P(Files, HostileViewSettings, testing::Values(
    HostileCase{"nested a little", Nested(20), true},
    HostileCase{"nested thirty thousand deep", Nested(30000), false},
    HostileCase{"wide when indented", Wide(), true},
    HostileCase{"full on one line", Full(), false},
    HostileCase{"not JSON", std::string(1000, '{'), false}));

TEST(ViewSettingsFile, OnlyABoundedRegularFileIsRead)
{
    TempFolder folder;
    const auto file = folder.path() / kViewSettingsFileName;
    const std::string fast = R"({"sound": {"speed": "fast"}})";
    // Past the bound by blanks, which JSON allows: not read at all.
    std::ofstream(file) << fast << std::string(kLargestViewSettingsFile, ' ');
    EXPECT_EQ(ReadViewSettings(folder.path()).sweepSpeed, SweepSpeed::Normal);
    // Here the text plus blanks is exactly kLargestViewSettingsFile bytes, one under the first
    // attempt's fast.size() plus bound, and it is read: the bound includes its own size.
    std::ofstream(file, std::ios::trunc) << fast << std::string(kLargestViewSettingsFile - fast.size(), ' ');
    EXPECT_EQ(ReadViewSettings(folder.path()).sweepSpeed, SweepSpeed::Fast);
    // A FIFO with no writer would block a plain open for good.
    std::filesystem::remove(file);
    // Reading must return the defaults without opening the FIFO in a way that waits for a writer,
    // or the test would hang here.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadViewSettings(folder.path()), ViewSettings{});
    std::filesystem::remove(file);
    // A folder in the file's place: reading gives defaults, saving fails with a reason, and the
    // one entry left is that folder.
    std::filesystem::create_directory(file);
    EXPECT_EQ(ReadViewSettings(folder.path()), ViewSettings{});
    std::string error;
    EXPECT_FALSE(SaveViewSettings(folder.path(), {SweepSpeed::Slow, {}}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no new file left behind";
}
