// SPDX-License-Identifier: MIT
// The crucial days ahead as an iCalendar file (RFC 5545), for the user's own calendar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/dates.h"

namespace ondrix {

inline constexpr const char *kCrucialCalendarTitle = "Ondrix crucial days";

// One all-day event for each day from firstDay on, for months months, on which at least one
// cycle is crucial; it stops at the calendar's last day. The same day for the same birth date
// always has the same UID, so that a calendar importing the file again updates the events.
// stamp is the moment of the export in UTC, as "YYYYMMDDTHHMMSSZ".
// calendarName is what calendars show the imported file as.
std::string CrucialDaysCalendar(DateSerial birthDate, DateSerial firstDay, int months, std::string_view stamp,
                                std::string_view calendarName = kCrucialCalendarTitle);

// The UID of a birth date's crucial day: the export and the kept calendar give a day the same one.
std::string CrucialDayUid(DateSerial birthDate, DateSerial day);

// Which revision of an event a calendar kept current holds: its SEQUENCE and LAST-MODIFIED.
struct EventRevision {
    int sequence = 0;
    std::string lastModified;  // "YYYYMMDDTHHMMSSZ"

    bool operator==(const EventRevision &) const = default;
};

// The day's all-day event for the birth date, its lines folded: the summary, the day's legend as
// the description; with a revision, its SEQUENCE and LAST-MODIFIED too.
std::string CrucialDayEvent(DateSerial birthDate, DateSerial day, std::string_view summary, std::string_view stamp,
                            const std::optional<EventRevision> &revision = std::nullopt);

// The calendar's lines before its first event and after its last.
std::string CalendarHead(std::string_view calendarName);
std::string CalendarTail();

// The summary of a day's event: "Crucial day: Physical, Intellectual"; empty when no cycle is
// crucial that day.
std::string CrucialDaySummary(std::int32_t dayNumber);

// TEXT escaped as RFC 5545 says: backslash, semicolon, comma and line breaks.
std::string EscapeCalendarText(std::string_view text);

// One content line, ending in CRLF, folded so that no line is longer than 75 octets; a fold never
// splits a UTF-8 character.
std::string FoldCalendarLine(std::string_view line);

// The current moment in UTC, as iCalendar writes it.
std::string CalendarStampNow();

}  // namespace ondrix
