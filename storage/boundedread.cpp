// SPDX-License-Identifier: MIT
#include "storage/boundedread.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrix {

// The C++ library can neither open without waiting nor look at what was opened, hence POSIX.
BoundedRead ReadBounded(const std::filesystem::path &file, std::size_t bound)
{
    BoundedRead read;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read.kind = errno == ENOENT ? BoundedRead::Kind::Missing : BoundedRead::Kind::Other;
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.kind = BoundedRead::Kind::Other;
        ::close(fd);
        return read;
    }
    read.kind = BoundedRead::Kind::Regular;
    // In pieces, up to one past the bound: a small file costs no bound's worth of cleared memory.
    char piece[64 * 1024];
    bool failed = false;
    while (read.text.size() <= bound) {
        const std::size_t want = std::min(sizeof piece, bound + 1 - read.text.size());
        const ssize_t n = ::read(fd, piece, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        read.text.append(piece, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A file that grew past the bound while it was read is as damaged as one that was larger.
    read.complete = !failed && read.text.size() <= bound;
    return read;
}

}  // namespace ondrix
