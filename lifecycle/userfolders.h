// SPDX-License-Identifier: MIT
// The user's folders as the environment should name them, put right before anything reads them.
#pragma once

#include <filesystem>

namespace ondrix {

// HOME unset, empty or not a folder is taken from the password database; an XDG_CONFIG_HOME
// that is not an absolute path is dropped, as the XDG rules say. Call before the settings folder
// is chosen.
void SettleUserFolders();

// The calendar kept current, $XDG_DATA_HOME/ondrix/crucial-days.ics (~/.local/share/… when
// XDG_DATA_HOME is unset or not an absolute path); the program keeps it current while it exists.
std::filesystem::path KeptCalendarFile();

}  // namespace ondrix
