// SPDX-License-Identifier: MIT
// Reading the About text file, whatever lies in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "storage/abouttext.h"
#include "tempfolder.h"

using namespace ondrix;

namespace {

class AboutFile : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / kAboutFileName;

    void Write(const std::string &bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

}  // namespace

TEST_F(AboutFile, ARegularFileIsReadWhole)
{
    const std::string text("Ondrix\r\nbefore\0after\n\xff", 23);
    Write(text);
    EXPECT_EQ(ReadAboutFile(file), text);
    Write("");
    EXPECT_EQ(ReadAboutFile(file), "");
    std::filesystem::remove(file);
    EXPECT_EQ(ReadAboutFile(file), "");
}

TEST_F(AboutFile, AnythingButARegularFileReadsAsMissing)
{
    // Each of these once blocked start-up or grew memory without end.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadAboutFile(file), "");
    std::filesystem::remove(file);

    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_EQ(ReadAboutFile(file), "");
    std::filesystem::remove(file);

    std::filesystem::create_directory(file);
    EXPECT_EQ(ReadAboutFile(file), "");
}

TEST_F(AboutFile, ALongFileIsReadUpToTheCap)
{
    Write(std::string(kAboutTextCap, 'a'));
    EXPECT_EQ(ReadAboutFile(file).size(), kAboutTextCap);

    // Sparse, so it takes no room on the disk.
    std::filesystem::resize_file(file, std::uintmax_t{4} << 30);
    const std::string read = ReadAboutFile(file);
    EXPECT_EQ(read.size(), kAboutTextCap);
    EXPECT_EQ(read.front(), 'a');
}
