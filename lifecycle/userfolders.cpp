// SPDX-License-Identifier: MIT
#include "lifecycle/userfolders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "storage/keptcalendar.h"

namespace ondrix {

// The environment and the password database are POSIX's; the C++ library reads neither.
void SettleUserFolders()
{
    // Passed to each is_directory call, so a folder that cannot be examined counts as not a folder
    // instead of throwing.
    std::error_code error;
    const char *home = std::getenv("HOME");
    if (home == nullptr || *home == '\0' || !std::filesystem::is_directory(home, error)) {
        // HOME is replaced only by a password-database folder that exists; otherwise it stays as
        // it was.
        if (const passwd *entry = ::getpwuid(::getuid());
            entry != nullptr && entry->pw_dir != nullptr && std::filesystem::is_directory(entry->pw_dir, error))
            ::setenv("HOME", entry->pw_dir, 1);
    }
    const char *config = std::getenv("XDG_CONFIG_HOME");
    // An unset XDG_CONFIG_HOME is left alone; a relative one, such as "config", is removed.
    if (config != nullptr && !std::filesystem::path(config).is_absolute())
        ::unsetenv("XDG_CONFIG_HOME");
}

std::filesystem::path KeptCalendarFile()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // XDG_DATA_HOME="data" is relative and skipped: with HOME=/home/u the file is
    // /home/u/.local/share/ondrix/crucial-days.ics.
    const std::filesystem::path folder = data != nullptr && std::filesystem::path(data).is_absolute()
                                             ? std::filesystem::path(data)
                                             : std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
    return folder / kKeptCalendarFolderName / kKeptCalendarFileName;
}

}  // namespace ondrix
