// SPDX-License-Identifier: MIT
#include "storage/abouttext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ondrix {

std::string ReadAboutFile(const std::filesystem::path &file)
{
    // Opened first, without waiting, and only then looked at: a FIFO swapped in after a look by
    // name would hold the start for good. Only a regular file is read, at most kAboutTextCap bytes.
    // The C++ library can do neither, hence the POSIX calls.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(kAboutTextCap);
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}

}  // namespace ondrix
