// SPDX-License-Identifier: MIT
// The crucial days calendar kept current: one file that the user's calendar program reads and
// reloads when it changes, holding the crucial days of everyone in the list for the year ahead.
// Whoever knows of a change (the window, ondrix --notify) rewrites it, and only when what it
// should hold differs from what it holds, so that the calendar program reloads nothing needlessly.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/people.h"
#include "storage/wholefile.h"

namespace ondrix {

// Under the user's data folder ($XDG_DATA_HOME, ~/.local/share by default).
inline constexpr const char *kKeptCalendarFolderName = "ondrix";
inline constexpr const char *kKeptCalendarFileName = "crucial-days.ics";
inline constexpr int kKeptCalendarMonths = 12;
inline constexpr std::uintmax_t kLargestKeptCalendar = 64 * 1024 * 1024;

// What the file should hold from today on: an event for each person on each of their crucial
// days in the months ahead, the person's name in its summary (a person without a name, as the
// shown birth date of an empty list is, gets the export's summary); people born on the same day
// share its UID, which the export gives the day, and so share one event that names them all.
// An event as the previous text held it keeps its SEQUENCE, LAST-MODIFIED and DTSTAMP; a changed
// one counts one up and takes the stamp; a new one starts at 0.
std::string KeptCalendarText(const std::vector<Person> &people, DateSerial today, std::string_view stamp,
                             std::string_view previous);

// What the file should hold now, when that differs from what it holds; nothing when it is current.
std::optional<std::string> KeptCalendarChange(const std::filesystem::path &file, const std::vector<Person> &people,
                                              DateSerial today, std::string_view stamp);

// Rewrites the file whole (beside it, renamed over) when KeptCalendarChange has a change; a file
// that is current is left untouched.
WholeFile::Result KeepCalendarCurrent(const std::filesystem::path &file, const std::vector<Person> &people, DateSerial today,
                                      std::string_view stamp);

}  // namespace ondrix
