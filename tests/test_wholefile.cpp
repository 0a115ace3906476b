// SPDX-License-Identifier: MIT
// Every save and export writes through one path: a file replaced whole or not at all, a stream
// written into, anything else refused; and never one of the program's own files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "storage/peoplefile.h"
#include "storage/settingsfile.h"
#include "storage/wholefile.h"
#include "filesizelimit.h"
#include "tempfolder.h"

using namespace ondrix;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path &file, const std::string &text) { std::ofstream(file, std::ios::binary) << text; }

std::size_t Entries(const fs::path &folder) { return std::size_t(std::distance(fs::directory_iterator(folder), {})); }

class WholeFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path At(const char *name) const { return folder.path() / name; }
};

}  // namespace

TEST_F(WholeFileTest, RegularFilesAreReplacedWholeOrNotAtAll)
{
    ASSERT_TRUE(WholeFile::Write(At("crucial-days.ics"), "first"));
    EXPECT_EQ(ReadText(At("crucial-days.ics")), "first");
    ASSERT_TRUE(WholeFile::Write(At("crucial-days.ics"), "second"));
    EXPECT_EQ(ReadText(At("crucial-days.ics")), "second");

    const WholeFile::Result noFolder = WholeFile::Write(At("no such folder/x.ics"), "third");
    EXPECT_EQ(noFolder.problem, WholeFile::Problem::System);
    EXPECT_EQ(noFolder.systemError, ENOENT);
    EXPECT_FALSE(WholeFile::Reason(noFolder).empty());

    // A disk that fills up half way.
    WholeFile::Result full;
    {
        const ScopedFileSizeLimit fullDisk(1000);
        full = WholeFile::Write(At("crucial-days.ics"), std::string(5000, 'x'));
    }
    EXPECT_EQ(full.problem, WholeFile::Problem::Short);
    EXPECT_EQ(ReadText(At("crucial-days.ics")), "second");
    // Nothing half-written is left beside it.
    EXPECT_EQ(Entries(folder.path()), 1u);
}

TEST_F(WholeFileTest, AReplacedFileKeepsWhoMayReadIt)
{
    WriteText(At("private.csv"), "old");
    fs::permissions(At("private.csv"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WholeFile::Write(At("private.csv"), "new"));
    EXPECT_EQ(fs::status(At("private.csv")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A link stays a link: what it leads to is replaced whole, a chain of links too.
TEST_F(WholeFileTest, LinksAreWrittenThrough)
{
    fs::create_directory(At("synced"));
    WriteText(At("synced/chart.svg"), "old");
    fs::create_symlink("synced/chart.svg", At("near"));
    fs::create_symlink(At("near"), At("far"));
    ASSERT_TRUE(WholeFile::Write(At("far"), "new"));
    EXPECT_TRUE(fs::is_symlink(At("far")));
    EXPECT_TRUE(fs::is_symlink(At("near")));
    EXPECT_EQ(ReadText(At("synced/chart.svg")), "new");
    EXPECT_EQ(Entries(At("synced")), 1u);
}

// What is in the target's place and is not a file is left as it was, and the reason said.
TEST_F(WholeFileTest, FoldersSocketsAndFifosNobodyReadsAreRefused)
{
    fs::create_directories(At("taken.ics/inside"));
    const WholeFile::Result folderWritten = WholeFile::Write(At("taken.ics"), "fourth");
    EXPECT_EQ(folderWritten.problem, WholeFile::Problem::Folder);
    EXPECT_TRUE(fs::is_directory(At("taken.ics/inside")));

    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = At("socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    EXPECT_EQ(WholeFile::Write(At("socket"), "x").problem, WholeFile::Problem::NotAFile);
    EXPECT_TRUE(fs::is_socket(At("socket")));
    ::close(listening);

    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
    const WholeFile::Result unread = WholeFile::Write(At("fifo"), "x");
    EXPECT_EQ(unread.problem, WholeFile::Problem::NoReader);
    EXPECT_NE(WholeFile::Reason(unread).find("pipe"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(At("fifo")));
    EXPECT_EQ(Entries(folder.path()), 3u);  // nothing written beside them
}

// A FIFO's reader gets every byte, many more than the pipe holds at once, and the FIFO stays
// where it was: with the reader there first, and with a writer that waits for its reader.
TEST_F(WholeFileTest, FifosAreWrittenInto)
{
    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
    const std::string calendar(300000, 'c');
    {
        SCOPED_TRACE("the reader is there first");
        const int in = ::open(At("fifo").c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(in, 0);
        auto writer = std::async(std::launch::async, [&] { return WholeFile::Write(At("fifo"), calendar); });
        std::string got;
        char buffer[65536];
        for (;;) {
            // Linux tells a FIFO's end only once a writer has been there, so this waits for it.
            pollfd ready{in, POLLIN, 0};
            ::poll(&ready, 1, -1);
            const ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, std::size_t(n));
            else if (n == 0 || errno != EAGAIN)
                break;
        }
        ::close(in);
        const WholeFile::Result written = writer.get();
        EXPECT_TRUE(written) << WholeFile::Reason(written);
        EXPECT_EQ(got, calendar);
    }
    {
        SCOPED_TRACE("the writer waits for its reader");
        auto reader = std::async(std::launch::async, [&] {
            std::ifstream in(At("fifo"), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        });
        WholeFile::Options options;
        options.waitForReader = true;
        const WholeFile::Result written = WholeFile::Write(At("fifo"), calendar, options);
        EXPECT_TRUE(written) << WholeFile::Reason(written);
        EXPECT_EQ(reader.get(), calendar);
    }
    EXPECT_TRUE(fs::is_fifo(At("fifo")));
    EXPECT_EQ(Entries(folder.path()), 1u);
}

// A device node like /dev/null, made here: written into, never replaced by a file.
TEST_F(WholeFileTest, CharacterDevicesAreWrittenInto)
{
    if (::mknod(At("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    ASSERT_TRUE(WholeFile::Write(At("null"), std::string(16384, 'x')));
    struct stat info {};
    ASSERT_EQ(::lstat(At("null").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, makedev(1, 3));
    EXPECT_EQ(Entries(folder.path()), 1u);
}

// A reader that went away is a failure to report, not a signal that ends the program.
TEST_F(WholeFileTest, AClosedPipeIsAFailureNotASignal)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const WholeFile::Result written = WholeFile::WriteInto(ends[1], "nobody listens");
    ::close(ends[1]);
    EXPECT_EQ(written.problem, WholeFile::Problem::System);
    EXPECT_EQ(written.systemError, EPIPE);
}

// The record and the people, reached by their names, through a link or a second name, or not
// there yet: refused, and left as they were.
TEST_F(WholeFileTest, TheProgramsOwnFilesAreNeverTargets)
{
    const fs::path settings = At("settings");
    fs::create_directory(settings);
    WriteText(settings / kPeopleFileName, "[]\n");
    WriteText(settings / kSettingsFileName, std::string(44, '\0'));
    WholeFile::Options options;
    options.keptOff = WholeFile::ProgramsOwnFiles(settings);
    fs::create_symlink(settings / kPeopleFileName, At("link to people"));
    fs::create_hard_link(settings / kSettingsFileName, At("second name of the record"));
    fs::create_directory(At("other"));
    const WholeFile::Options notThere{WholeFile::Mode::Whole, WholeFile::ProgramsOwnFiles(At("other")), false};
    EXPECT_EQ(WholeFile::Write(At("other/people.json"), "x", notThere).problem, WholeFile::Problem::ProgramsOwn);
    EXPECT_EQ(WholeFile::Write(At("other/view.json"), "x", notThere).problem, WholeFile::Problem::ProgramsOwn);
    EXPECT_FALSE(fs::exists(At("other/people.json")));
    const fs::path targets[]{settings / kPeopleFileName, settings / kSettingsFileName, At("settings/../settings/people.json"),
                             At("link to people"), At("second name of the record")};
    for (const fs::path &target : targets) {
        SCOPED_TRACE(target.string());
        EXPECT_EQ(WholeFile::Write(target, "BEGIN:VCALENDAR", options).problem, WholeFile::Problem::ProgramsOwn);
    }
    EXPECT_EQ(ReadText(settings / kPeopleFileName), "[]\n");
    EXPECT_EQ(ReadText(settings / kSettingsFileName), std::string(44, '\0'));
    // Beside them, any other file is written as usual.
    EXPECT_TRUE(WholeFile::Write(settings / "crucial-days.ics", "x", options));
}
