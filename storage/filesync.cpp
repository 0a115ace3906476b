// SPDX-License-Identifier: MIT
#include "storage/filesync.h"

#include <fcntl.h>
#include <unistd.h>

namespace ondrix {

// The C++ library has no way to reach the disk itself; this is the one POSIX call for it.
bool SyncToDisk(const std::filesystem::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace ondrix
