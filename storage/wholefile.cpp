// SPDX-License-Identifier: MIT
#include "storage/wholefile.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "storage/descriptor.h"
#include "storage/filesync.h"
#include "storage/peoplefile.h"
#include "storage/settingsfile.h"
#include "storage/viewsettingsfile.h"

// The C++ library cannot open without waiting, look at what was opened, or write into a stream it
// did not open: these are POSIX calls throughout.

namespace ondrix {

namespace fs = std::filesystem;

namespace {

using Result = WholeFile::Result;
using Problem = WholeFile::Problem;

Result Failed(Problem problem, int systemError = 0) { return {problem, systemError}; }

Result SystemFailure(int error)
{
    // A full disk, a quota or the size limit: the file stops part way.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return Failed(Problem::Short);
    return Failed(Problem::System, error);
}

// Every byte, waiting where the stream is full; a reader that went away gives EPIPE here instead
// of a signal that would end the window with its settings unsaved.
Result WriteAll(int fd, std::string_view bytes)
{
    sigset_t pipeSignal, previous, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    Result result;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A stream left non-blocking by whoever handed it over.
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        result = n == 0 ? Failed(Problem::Short) : SystemFailure(errno);
        break;
    }
    if (!alreadyPending) {
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipeSignal, nullptr, &now);
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return result;
}

bool SameFile(const fs::path &a, const fs::path &b)
{
    struct stat first {}, second {};
    const bool aExists = ::stat(a.c_str(), &first) == 0, bExists = ::stat(b.c_str(), &second) == 0;
    if (aExists && bExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    if (aExists != bExists)
        return false;
    // Neither there yet: the same once written where their names and links lead.
    std::error_code error;
    const fs::path left = fs::weakly_canonical(fs::absolute(WholeFile::ThroughLinks(a).value_or(a), error), error);
    const fs::path right = fs::weakly_canonical(fs::absolute(WholeFile::ThroughLinks(b).value_or(b), error), error);
    return !error && left == right;
}

// Over a regular file where only the file, not its folder, may be written: cut short and
// written again, which a failure part way leaves cut short.
Result WriteInPlace(const fs::path &file, std::string_view bytes)
{
    Descriptor out(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (out.get() < 0)
        return SystemFailure(errno);
    if (::fstat(out.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Failed(Problem::NotAFile);
    if (::ftruncate(out.get(), 0) != 0)
        return SystemFailure(errno);
    Result written = WriteAll(out.get(), bytes);
    if (written && ::fsync(out.get()) != 0)
        written = SystemFailure(errno);
    return written;
}

// A new file beside the target, renamed over it once complete and on the disk.
Result ReplaceWhole(const fs::path &file, std::string_view bytes, WholeFile::Mode mode)
{
    const auto target = WholeFile::ThroughLinks(file);
    if (!target)
        return Failed(Problem::System, ELOOP);
    struct stat existing {};
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    std::random_device random;
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        temporary = *target;
        temporary += ".new-" + std::to_string(random());
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && mode == WholeFile::Mode::InPlaceWhereNeeded && (error == EACCES || error == EPERM || error == EROFS))
            return WriteInPlace(*target, bytes);
        return SystemFailure(error);
    }
    Descriptor out(fd);
    Result result = WriteAll(out.get(), bytes);
    // The file it replaces keeps who may read it.
    if (result && exists && ::fchmod(out.get(), existing.st_mode & 0777) != 0)
        result = SystemFailure(errno);
    if (result && ::fsync(out.get()) != 0)
        result = SystemFailure(errno);
    if (result && ::close(out.release()) != 0)
        result = SystemFailure(errno);
    if (result && ::rename(temporary.c_str(), target->c_str()) != 0)
        result = SystemFailure(errno);
    if (!result) {
        ::unlink(temporary.c_str());
        return result;
    }
    SyncToDisk(target->parent_path().empty() ? fs::path(".") : target->parent_path());  // the new name too
    return result;
}

Result WriteStream(int fd, std::string_view bytes)
{
    // Opened without waiting; the writing itself waits for the reader as any writer does.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return SystemFailure(errno);
    return WriteAll(fd, bytes);
}

Result KindRefused(mode_t kind, int error)
{
    if (S_ISDIR(kind))
        return Failed(Problem::Folder);
    if (S_ISFIFO(kind) && error == ENXIO)
        return Failed(Problem::NoReader);
    if (!S_ISREG(kind) && !S_ISFIFO(kind) && !S_ISCHR(kind))
        return Failed(Problem::NotAFile);
    return SystemFailure(error);
}

}  // namespace

Result WholeFile::Write(const fs::path &file, std::string_view bytes, const Options &options)
{
    for (const fs::path &kept : options.keptOff)
        if (SameFile(file, kept))
            return Failed(Problem::ProgramsOwn);
    // Opened first, without waiting on a FIFO and without changing anything, and only then looked
    // at: what was looked at is what is written.
    Descriptor opened(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (opened.get() < 0) {
        const int error = errno;
        if (error == ENOENT)
            return ReplaceWhole(file, bytes, options.mode);
        // What is there, without opening it for reading or writing.
        Descriptor path(::open(file.c_str(), O_PATH | O_CLOEXEC));
        struct stat info {};
        if (path.get() < 0 || ::fstat(path.get(), &info) != 0)
            return SystemFailure(error);
        if (!(S_ISFIFO(info.st_mode) && error == ENXIO && options.waitForReader))
            return KindRefused(info.st_mode, error);
        Descriptor waited(::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
        if (waited.get() < 0)
            return SystemFailure(errno);
        if (::fstat(waited.get(), &info) != 0)
            return SystemFailure(errno);
        if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
            return WriteStream(waited.get(), bytes);
        return KindRefused(info.st_mode, 0);
    }
    struct stat info {};
    if (::fstat(opened.get(), &info) != 0)
        return SystemFailure(errno);
    if (S_ISREG(info.st_mode)) {
        ::close(opened.release());
        return ReplaceWhole(file, bytes, options.mode);
    }
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return WriteStream(opened.get(), bytes);
    return KindRefused(info.st_mode, 0);
}

std::optional<fs::path> WholeFile::ThroughLinks(fs::path file)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return file;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        file = file.parent_path() / fs::path(target);  // an absolute target replaces the folder
    }
    return std::nullopt;
}

Result WholeFile::WriteInto(int fd, std::string_view bytes) { return WriteAll(fd, bytes); }

std::string WholeFile::Reason(const Result &result)
{
    switch (result.problem) {
    case Problem::None:
        return {};
    case Problem::Folder:
        return "it is a folder";
    case Problem::NotAFile:
        return "it is neither a file, a pipe nor a terminal";
    case Problem::ProgramsOwn:
        return "it is one of the files Ondrix keeps its settings and people in";
    case Problem::NoReader:
        return "it is a pipe nobody reads from";
    case Problem::Short:
        return "only part of it could be written; the disk may be full";
    case Problem::System:
        break;
    }
    return std::strerror(result.systemError);
}

std::vector<fs::path> WholeFile::ProgramsOwnFiles(const fs::path &settingsFolder)
{
    return {settingsFolder / kSettingsFileName, settingsFolder / kPeopleFileName, settingsFolder / kViewSettingsFileName};
}

}  // namespace ondrix
