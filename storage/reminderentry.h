// SPDX-License-Identifier: MIT
// The desktop's autostart entry that runs "ondrix --notify" at log-in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ondrix {

// The entry for the program at that path, with Exec quoted by the Desktop Entry rules wherever
// the program lives (spaces, $, `, %, quotes, backslashes); nothing for a path that no entry can
// name: one holding a line break or a control, or that is not UTF-8.
std::optional<std::string> ReminderEntryText(std::string_view program);

}  // namespace ondrix
