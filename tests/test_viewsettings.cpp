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

std::string ReadText(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

struct TextCase {
    const char *what;
    const char *text;
    SweepSpeed speed;
    double low, high;
};

class ViewSettingsText : public testing::TestWithParam<TextCase> {};

TEST_P(ViewSettingsText, Read)
{
    const TextCase &c = GetParam();
    const ViewSettings got = ViewSettingsFromJson(c.text);
    EXPECT_EQ(got.sweepSpeed, c.speed) << c.what;
    EXPECT_EQ(got.sweepPitch.lowHz, c.low) << c.what;
    EXPECT_EQ(got.sweepPitch.highHz, c.high) << c.what;
}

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
    TextCase{"sound not an object", R"({"sound": "loud"})", SweepSpeed::Normal, 220, 880}));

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
    std::ofstream(file) << R"({"days": {"span": 90}, "sound": {"speed": "slow", "volume": 3}})";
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

TEST(ViewSettingsFile, OnlyABoundedRegularFileIsRead)
{
    TempFolder folder;
    const auto file = folder.path() / kViewSettingsFileName;
    const std::string fast = R"({"sound": {"speed": "fast"}})";
    // Past the bound by blanks, which JSON allows: not read at all.
    std::ofstream(file) << fast << std::string(kLargestViewSettingsFile, ' ');
    EXPECT_EQ(ReadViewSettings(folder.path()).sweepSpeed, SweepSpeed::Normal);
    std::ofstream(file, std::ios::trunc) << fast << std::string(kLargestViewSettingsFile - fast.size(), ' ');
    EXPECT_EQ(ReadViewSettings(folder.path()).sweepSpeed, SweepSpeed::Fast);
    // A FIFO with no writer would block a plain open for good.
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadViewSettings(folder.path()), ViewSettings{});
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(ReadViewSettings(folder.path()), ViewSettings{});
    std::string error;
    EXPECT_FALSE(SaveViewSettings(folder.path(), {SweepSpeed::Slow, {}}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no new file left behind";
}
