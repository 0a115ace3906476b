// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <vector>

#include "core/appstate.h"
#include "storage/settingsfile.h"
#include "recordfiles.h"
#include "tempfolder.h"

using namespace ondrix;
using ondrix::testsupport::Bytes;
using ondrix::testsupport::ReadAll;
using ondrix::testsupport::Record;
using ondrix::testsupport::StoredBytes;
using ondrix::testsupport::WriteAll;

namespace {

constexpr DateSerial kPinnedToday = 46368;  // 12 December 2026

// Each test gets a fresh folder and a pinned today, so the current-date default is known; defaults
// is what a load returns when there is no usable record.
class SettingsFile : public testing::Test {
protected:
    ScopedToday today{kPinnedToday};
    TempFolder folder;
    std::filesystem::path file = folder.path() / "Ondrix.dat";
    // The birth-date default, the pinned today and kDefaultColors.
    SettingsRecord defaults{29152, kPinnedToday, kDefaultColors};
};

}  // namespace

TEST_F(SettingsFile, FirstRunRecordIsByteExact)
{
    ASSERT_TRUE(SaveSettings(folder.path(), DefaultSettings()));
    const auto bytes = ReadAll(file);
    // The record is 44 bytes: two 8-byte dates, then 28 bytes of colours, four to a slot.
    ASSERT_EQ(bytes.size(), 44u);
    const std::vector<std::uint8_t> birth{0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0xDC, 0x40};
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 8), birth);
    // Bytes 8 to 15 are rebuilt as a little-endian double, which must equal the pinned today.
    EXPECT_EQ(std::bit_cast<double>(std::uint64_t{bytes[8]} | std::uint64_t{bytes[9]} << 8 |
                                    std::uint64_t{bytes[10]} << 16 | std::uint64_t{bytes[11]} << 24 |
                                    std::uint64_t{bytes[12]} << 32 | std::uint64_t{bytes[13]} << 40 |
                                    std::uint64_t{bytes[14]} << 48 | std::uint64_t{bytes[15]} << 56),
              kPinnedToday);
    const std::vector<std::uint8_t> colors{0, 0, 0, 0,          0, 0, 0, 0,          0xFF, 0xFF, 0xFF, 0,
                                           0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0,    0, 0xFF, 0, 0,
                                           0xFF, 0, 0, 0};
    EXPECT_EQ(std::vector(bytes.begin() + 16, bytes.end()), colors);
}

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsCreatedEmpty)
{
    // A missing file gives the defaults and is created empty, not filled with them.
    EXPECT_EQ(LoadSettings(folder.path()), defaults);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(SettingsFile, SavedRecordLoadsBackAndTheUnusedSlotIsZero)
{
    const SettingsRecord saved = Record(29000, 30000, {{1, 2, 3, 0xABCDEF, 5, 0xFFFFFF}});
    ASSERT_TRUE(SaveSettings(folder.path(), saved));
    const auto bytes = ReadAll(file);
    // Bytes 16 to 19, the first colour slot, are written as zeros.
    EXPECT_EQ(std::vector(bytes.begin() + 16, bytes.begin() + 20), std::vector<std::uint8_t>(4, 0));
    EXPECT_EQ(LoadSettings(folder.path()), saved);
}

TEST_F(SettingsFile, RecordsThatMeanNoSettings)
{
    // The birth date alone decides: an empty file, an all-zero record and a birth date of plus or
    // minus zero all give every default, even where the current date and colours are sound.
    const std::vector<std::vector<std::uint8_t>> files{
        {},
        std::vector<std::uint8_t>(44, 0),
        StoredBytes(0.0, 30000, {{1, 2, 3, 4, 5, 6}}),
        StoredBytes(-0.0, 30000, {{1, 2, 3, 4, 5, 6}}),
    };
    for (const auto &bytes : files) {
        WriteAll(file, bytes);
        EXPECT_EQ(LoadSettings(folder.path()), defaults) << bytes.size() << " bytes";
    }
}

TEST_F(SettingsFile, DamagedRecordsAreMadeSoundAtLoad)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ColorSlots colors{{1, 2, 3, 4, 5, 6}};
    // Each case pairs the bytes written with the record a load must give; each date is repaired on
    // its own, and a zero current date is kept where a zero birth date would mean no settings.
    struct Case {
        std::vector<std::uint8_t> stored;
        SettingsRecord loaded;
    } cases[] = {
        // A birth date that is no whole supported day takes its default; the rest is kept.
        {StoredBytes(nan, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(inf, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(-inf, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(29152.5, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(kLastDate + 1, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(kFirstDate - 1, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(1e300, 30000, colors), Record(29152, 30000, colors)},
        {StoredBytes(nan, nan, colors), Record(29152, kPinnedToday, colors)},
        // A bad current date becomes today.
        {StoredBytes(29152, nan, colors), Record(29152, kPinnedToday, colors)},
        {StoredBytes(29152, -inf, colors), Record(29152, kPinnedToday, colors)},
        {StoredBytes(29152, 0.25, colors), Record(29152, kPinnedToday, colors)},
        {StoredBytes(29152, kLastDate + 1, colors), Record(29152, kPinnedToday, colors)},
        // 0.0 is a real current date: 30 December 1899.
        {StoredBytes(29152, 0.0, colors), Record(29152, 0.0, colors)},
        {StoredBytes(kFirstDate, kLastDate, colors), Record(kFirstDate, kLastDate, colors)},
        // Colours keep their low 24 bits.
        {StoredBytes(29152, 30000, {{-1, 0x01000000, 0x7FFFFFFF, std::numeric_limits<ColorRef>::min(), 0x12345678, 0xFFFFFF}}),
         Record(29152, 30000, {{0xFFFFFF, 0, 0xFFFFFF, 0, 0x345678, 0xFFFFFF}})},
    };
    for (const auto &c : cases) {
        WriteAll(file, c.stored);
        const SettingsRecord loaded = LoadSettings(folder.path());
        // The case's index is its distance from the array's start.
        EXPECT_EQ(loaded, c.loaded) << "case " << (&c - cases);
        // Whatever the bytes, both loaded dates pass IsSupportedDate.
        EXPECT_TRUE(IsSupportedDate(loaded.BirthDate));
        EXPECT_TRUE(IsSupportedDate(loaded.CurrentDate));
    }
}

TEST_F(SettingsFile, ShortFileReadsItsBytesAndZeros)
{
    // Eight bytes of birth date and nothing else: a current date of 30 December 1899, all colours black.
    auto bytes = Bytes(Record(29152, 0, {}));
    // Keeping only the first eight bytes leaves a file shorter than the record.
    bytes.resize(8);
    WriteAll(file, bytes);
    EXPECT_EQ(LoadSettings(folder.path()), Record(29152, 0, {}));

    // One to seven bytes make a birth date that is no whole day: it takes its default, and the
    // rest reads as zero bytes.
    for (const std::vector<std::uint8_t> &start : {std::vector<std::uint8_t>{0x01},
                                                     {0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0xDC}}) {
        WriteAll(file, start);
        // Each start gives the birth default, a zero current date and all-zero colours.
        EXPECT_EQ(LoadSettings(folder.path()), Record(29152, 0, {})) << start.size() << " bytes";
    }
}

TEST_F(SettingsFile, BytesAfterTheRecordAreKept)
{
    std::vector<std::uint8_t> bytes(100);
    // Since 7 is odd, all 100 bytes differ, so a tail that moved or was zeroed would show.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    WriteAll(file, bytes);
    const SettingsRecord record = Record(29152, 30000, {{1, 2, 3, 4, 5, 6}});
    ASSERT_TRUE(SaveSettings(folder.path(), record));
    const auto after = ReadAll(file);
    // Saving writes over the first 44 bytes without cutting the file or changing its size.
    ASSERT_EQ(after.size(), 100u);
    EXPECT_EQ(std::vector(after.begin(), after.begin() + 44), Bytes(record));
    EXPECT_EQ(std::vector(after.begin() + 44, after.end()), std::vector(bytes.begin() + 44, bytes.end()));
}

// Most closes change nothing: the file is then left untouched, not written and flushed again.
TEST_F(SettingsFile, ARecordTheFileHoldsIsNotWrittenAgain)
{
    const SettingsRecord record = Record(29152, 30000, {{1, 2, 3, 4, 5, 6}});
    const std::vector<std::uint8_t> held = Bytes(record);
    std::vector<std::uint8_t> withTail = held;
    withTail.insert(withTail.end(), {9, 9, 9});
    std::vector<std::uint8_t> otherColor = held;
    // Flipping the low bit of byte 40 changes only the last colour slot.
    otherColor[40] ^= 1;
    const struct {
        const char *what;
        std::vector<std::uint8_t> before;
        bool written;
    } cases[] = {
        {"the record", held, false},
        {"the record and more", withTail, false},
        {"a colour byte apart", otherColor, true},
        {"the record cut short", std::vector(held.begin(), held.end() - 1), true},
    };
    // Each file's time is set a day back, so any write shows as a newer time.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(file, c.before);
        std::filesystem::last_write_time(file, old);
        EXPECT_TRUE(SaveSettings(folder.path(), record));
        const auto after = ReadAll(file);
        // Checked first, because the slice below needs at least 44 bytes.
        ASSERT_GE(after.size(), 44u);
        EXPECT_EQ(std::vector(after.begin(), after.begin() + 44), held);
        // Trailing bytes don't count as a difference; a file one byte short, or with one colour
        // byte changed, is written.
        EXPECT_EQ(std::filesystem::last_write_time(file) != old, c.written);
    }
}

TEST_F(SettingsFile, UnusableFolderGivesDefaultsAndReportsFailure)
{
    // A folder that does not exist gives defaults and a failed save, and neither call creates it.
    const auto missing = folder.path() / "no" / "such" / "folder";
    EXPECT_EQ(LoadSettings(missing), defaults);
    EXPECT_FALSE(SaveSettings(missing, defaults));
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A folder in place of the file.
    std::filesystem::create_directory(file);
    EXPECT_EQ(LoadSettings(folder.path()), defaults);
    EXPECT_FALSE(SaveSettings(folder.path(), defaults));
    // A directory at the file's path makes the file unusable.
    EXPECT_FALSE(SettingsFileUsable(folder.path()));
}

TEST_F(SettingsFile, NoFileButARegularOneIsOpened)
{
    // A FIFO would block the opening for ever, a device feed it without end.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // A FIFO at the file's path is refused before any read or write.
    EXPECT_FALSE(SettingsFileUsable(folder.path()));
    EXPECT_EQ(LoadSettings(folder.path()), defaults);
    EXPECT_FALSE(SaveSettings(folder.path(), defaults));
    std::filesystem::remove(file);

    // A link to a device is judged by what it points to, and refused.
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_FALSE(SettingsFileUsable(folder.path()));
    EXPECT_EQ(LoadSettings(folder.path()), defaults);
    std::filesystem::remove(file);

    // A link to a regular file is followed.
    WriteAll(folder.path() / "elsewhere.dat", Bytes(Record(30000, 31000, kDefaultColors)));
    // The link is followed, so the record is read from its target.
    std::filesystem::create_symlink(folder.path() / "elsewhere.dat", file);
    EXPECT_TRUE(SettingsFileUsable(folder.path()));
    EXPECT_EQ(LoadSettings(folder.path()), Record(30000, 31000, kDefaultColors));
}

// The start-up reads the record and learns whether it can be kept from the same opening.
TEST_F(SettingsFile, LoadingSaysWhetherTheRecordCanBeKept)
{
    // The flag starts false, so only a load that sets it can make this true.
    const auto keepable = [&] {
        bool can = false;
        (void)LoadSettings(folder.path(), &can);
        return can;
    };
    EXPECT_TRUE(keepable());  // none yet: made
    EXPECT_TRUE(keepable());  // the one just made
    std::filesystem::remove(file);
    // A directory at the file's path cannot hold the record.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(keepable());
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(keepable());
    std::filesystem::remove(file);
    // Starting true shows that a failed load writes false rather than leaving the flag as it was.
    bool untouched = true;
    (void)LoadSettings(folder.path() / "no" / "such" / "folder", &untouched);
    EXPECT_FALSE(untouched);
}
