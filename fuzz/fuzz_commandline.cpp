// SPDX-License-Identifier: MIT
// Any command line with any "people.json", in process: the arguments, one a line, up to the first
// NUL byte, and the people list after it. Whatever they are, the command line ends with an exit
// status, and never changes the people list or writes the settings record.
#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "cli/commandline.h"
#include "fuzzsupport.h"
#include "storage/peoplefile.h"
#include "storage/settingsfile.h"
#include "tempfolder.h"

using namespace ondrix;
namespace fs = std::filesystem;

namespace {

// The folder every run works in: the window's files, and where relative names are written.
const fs::path *g_folder = nullptr;

// A name with a folder in it could write outside the run's folder.
bool Runnable(const QString &argument)
{
    return !argument.contains(QLatin1Char('/'));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static const TempFolder folder;
    g_folder = &folder.path();
    // What the commands print goes nowhere; libFuzzer keeps its own output (-close_fd_mask).
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    QStringList arguments{QStringLiteral("ondrix")};
    for (const QString &line : QString::fromUtf8(input.data(), qsizetype(split)).split(QLatin1Char('\n'))) {
        if (!Runnable(line))
            return 0;
        arguments << line;
    }
    const std::string people = split < input.size() ? input.substr(split + 1) : std::string();
    const fs::path list = *g_folder / kPeopleFileName;
    std::ofstream(list, std::ios::binary | std::ios::trunc) << people;

    // Relative names are written in the run's folder; libFuzzer's own paths are relative to
    // where it was started.
    const fs::path started = fs::current_path();
    fs::current_path(*g_folder);
    const int status = RunCommandLine(arguments, {}, *g_folder);
    fs::current_path(started);
    Require(status == 0 || status == 1 || status == 2);

    std::ifstream in(list, std::ios::binary);
    Require(std::string(std::istreambuf_iterator<char>(in), {}) == people);
    Require(!fs::exists(*g_folder / kSettingsFileName));
    // What the run wrote goes, so that the folder holds only the list for the next run.
    for (const auto &entry : fs::directory_iterator(*g_folder))
        if (entry.path() != list)
            fs::remove_all(entry.path());
    return 0;
}
