// SPDX-License-Identifier: MIT
#include "storage/crucialcalendar.h"

#include <chrono>
#include <cstdio>

#include "core/biorhythm.h"
#include "core/textdecode.h"

namespace ondrix {

namespace {

// "YYYYMMDD", as DATE values and UIDs write a day.
std::string DateValue(DateSerial date)
{
    char text[16];
    // Fields are zero-padded to a minimum width: 7 March 2024 becomes "20240307".
    std::snprintf(text, sizeof text, "%04d%02d%02d", YearOf(date), MonthOf(date), DayOf(date));
    return text;
}

std::string Trimmed(std::string_view text)
{
    // Only spaces are trimmed; text of spaces alone, or empty text, gives an empty string.
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

// Each line added here is folded and given its CRLF by FoldCalendarLine.
void AddLine(std::string &out, std::string_view line) { out += FoldCalendarLine(line); }

}  // namespace

std::string CrucialDayUid(DateSerial birthDate, DateSerial day)
{
    return "crucial-" + DateValue(day) + "-born-" + DateValue(birthDate) + "@ondrix.example.org";
}

std::string CrucialDayEvent(DateSerial birthDate, DateSerial day, std::string_view summary, std::string_view stamp,
                            const std::optional<EventRevision> &revision)
{
    const std::int32_t n = DayNumber(birthDate, day);
    std::string legend;
    // One legend line per cycle in kCycles order, then the average; EscapeCalendarText turns these
    // newlines into a literal \n in DESCRIPTION.
    for (const BiorhythmCycle &cycle : kCycles)
        legend += Trimmed(LegendText(n, cycle)) + "\n";
    legend += Trimmed(AverageText(n));

    std::string out;
    AddLine(out, "BEGIN:VEVENT");
    AddLine(out, "UID:" + CrucialDayUid(birthDate, day));
    AddLine(out, "DTSTAMP:" + std::string(stamp));
    // Without a revision, as the export calls it, neither SEQUENCE nor LAST-MODIFIED is written.
    if (revision) {
        AddLine(out, "SEQUENCE:" + std::to_string(revision->sequence));
        AddLine(out, "LAST-MODIFIED:" + revision->lastModified);
    }
    AddLine(out, "DTSTART;VALUE=DATE:" + DateValue(day));
    // The calendar's last day has no next day to end on; a date alone then means one day.
    if (const auto next = AddToDate(day, DateUnit::Day, 1))
        AddLine(out, "DTEND;VALUE=DATE:" + DateValue(*next));
    AddLine(out, "SUMMARY:" + EscapeCalendarText(summary));
    AddLine(out, "DESCRIPTION:" + EscapeCalendarText(legend));
    AddLine(out, "TRANSP:TRANSPARENT");
    AddLine(out, "END:VEVENT");
    return out;
}

std::string CalendarHead(std::string_view calendarName)
{
    std::string out;
    AddLine(out, "BEGIN:VCALENDAR");
    AddLine(out, "VERSION:2.0");
    AddLine(out, "PRODID:-//Ondrix//Crucial days 1.0//EN");
    AddLine(out, "CALSCALE:GREGORIAN");
    AddLine(out, "METHOD:PUBLISH");
    AddLine(out, "X-WR-CALNAME:" + EscapeCalendarText(calendarName));
    return out;
}

// The tail is folded like every other line, so it too ends in CRLF.
std::string CalendarTail() { return FoldCalendarLine("END:VCALENDAR"); }

std::string CrucialDaySummary(std::int32_t dayNumber)
{
    std::string names;
    for (const BiorhythmCycle &cycle : kCycles) {
        if (!IsCrucialDay(dayNumber, cycle))
            continue;
        // Names are joined by ", " in kCycles order, with no separator before the first.
        names += (names.empty() ? "" : ", ") + std::string(cycle.Name);
    }
    return names.empty() ? std::string() : "Crucial day: " + names;
}

std::string EscapeCalendarText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\;"; break;
        case ',': out += "\\,"; break;
        case '\n': out += "\\n"; break;
        // A carriage return is dropped, so a "\r\n" break is written as a single \n.
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

std::string FoldCalendarLine(std::string_view line)
{
    // RFC 5545 limits a content line to 75 octets, not counting the CRLF.
    constexpr std::size_t kLongest = 75;
    std::string out;
    std::size_t width = 0;  // octets on the current physical line
    for (std::size_t i = 0; i < line.size();) {
        // The whole UTF-8 sequence that starts here stays on one line.
        std::size_t length = 1;
        // length takes in each following byte IsUtf8Continuation accepts, so a multi-byte
        // character moves to the next line whole.
        while (i + length < line.size() && IsUtf8Continuation(line[i + length]))
            ++length;
        // A continuation line starts with a space that counts as its first octet, hence width 1:
        // an 80-octet ASCII line gives 75 octets, CRLF, then a space and the last 5.
        if (width + length > kLongest) {
            out += "\r\n ";
            width = 1;
        }
        out.append(line.substr(i, length));
        width += length;
        i += length;
    }
    return out + "\r\n";
}

std::string CrucialDaysCalendar(DateSerial birthDate, DateSerial firstDay, int months, std::string_view stamp,
                                std::string_view calendarName)
{
    std::string out = CalendarHead(calendarName);
    // end is exclusive; when AddToDate has no such date, the loop runs until IsSupportedDate fails
    // instead.
    const auto end = AddToDate(firstDay, DateUnit::Month, months);
    for (DateSerial day = firstDay; IsSupportedDate(day) && (!end || day < *end); ++day) {
        const std::string summary = CrucialDaySummary(DayNumber(birthDate, day));
        // Days on which no cycle is crucial give an empty summary and no event.
        if (!summary.empty())
            out += CrucialDayEvent(birthDate, day, summary, stamp);
    }
    return out + CalendarTail();
}

std::string CalendarStampNow()
{
    // Truncated to whole seconds, then to the UTC day; hh_mm_ss splits the remainder, so 13:05:09
    // on 2024-03-07 gives "20240307T130509Z".
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{now - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02ld%02ld%02lldZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), long(time.hours().count()), long(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

}  // namespace ondrix
