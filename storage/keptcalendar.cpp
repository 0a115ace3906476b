// SPDX-License-Identifier: MIT
#include "storage/keptcalendar.h"


#include <map>
#include <optional>

#include "core/biorhythm.h"
#include "storage/boundedread.h"
#include "storage/crucialcalendar.h"

namespace ondrix {

namespace {

// An event of the previous text: where it stands, and its revision.
struct Kept {
    std::string_view text;  // from BEGIN:VEVENT to END:VEVENT and its line break
    EventRevision revision;
    std::string stamp;
};

// A property's value on the event's lines, unfolded; empty when it has none.
std::string Property(std::string_view event, std::string_view name)
{
    std::string unfolded;
    for (std::size_t at = 0; at < event.size();) {
        std::size_t end = event.find("\r\n", at);
        if (end == std::string_view::npos)
            end = event.size();
        const std::string_view line = event.substr(at, end - at);
        at = end + 2;
        if (!line.empty() && line.front() == ' ') {
            if (!unfolded.empty())
                unfolded += line.substr(1);
            continue;
        }
        if (!unfolded.empty())
            break;
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':')
            unfolded = std::string(line.substr(name.size() + 1));
    }
    return unfolded;
}

// Where a whole line starts with line, from `from` on: a name folded across lines may hold the
// same letters elsewhere in a line.
std::size_t FindLine(std::string_view text, std::string_view line, std::size_t from)
{
    for (std::size_t at = text.find(line, from); at != std::string_view::npos; at = text.find(line, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            return at;
    return std::string_view::npos;
}

// The events of a text this program wrote, by UID; anything else in it is passed by.
std::map<std::string, Kept, std::less<>> KeptEvents(std::string_view text)
{
    constexpr std::string_view kBegin = "BEGIN:VEVENT\r\n", kEnd = "END:VEVENT\r\n";
    std::map<std::string, Kept, std::less<>> events;
    for (std::size_t at = FindLine(text, kBegin, 0); at != std::string_view::npos; at = FindLine(text, kBegin, at)) {
        const std::size_t end = FindLine(text, kEnd, at);
        if (end == std::string_view::npos)
            break;
        const std::string_view event = text.substr(at, end + kEnd.size() - at);
        at = end + kEnd.size();
        const std::string sequence = Property(event, "SEQUENCE");
        if (sequence.empty() || sequence.size() > 9 || sequence.find_first_not_of("0123456789") != std::string::npos)
            continue;
        events.emplace(Property(event, "UID"),
                       Kept{event, {std::stoi(sequence), Property(event, "LAST-MODIFIED")}, Property(event, "DTSTAMP")});
    }
    return events;
}

// "Anna", "Anna and Ben", "Anna, Ben and Cy".
std::string Names(const std::vector<std::string> &names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}


}  // namespace

std::string KeptCalendarText(const std::vector<Person> &people, DateSerial today, std::string_view stamp,
                             std::string_view previous)
{
    const auto kept = KeptEvents(previous);
    std::string out = CalendarHead(kCrucialCalendarTitle);
    const auto end = AddToDate(today, DateUnit::Month, kKeptCalendarMonths);
    for (std::optional<DateSerial> day = today; day && (!end || *day < *end); day = AddToDate(*day, DateUnit::Day, 1)) {
        // The people whose day it is, by birth date, in the list's order.
        std::map<DateSerial, std::vector<std::string>> whose;
        for (const Person &person : people)
            if (!CrucialDaySummary(DayNumber(person.birth, *day)).empty()) {
                auto &names = whose[person.birth];
                if (!person.name.empty())
                    names.push_back(person.name);
            }
        for (const auto &[birth, names] : whose) {
            std::string summary = CrucialDaySummary(DayNumber(birth, *day));
            if (!names.empty())
                summary.replace(0, summary.find(':'), "Crucial day for " + Names(names));
            const auto before = kept.find(CrucialDayUid(birth, *day));
            if (before != kept.end()) {
                std::string same = CrucialDayEvent(birth, *day, summary, before->second.stamp, before->second.revision);
                if (same == before->second.text) {
                    out += same;
                    continue;
                }
            }
            const EventRevision revision{before == kept.end() ? 0 : before->second.revision.sequence + 1, std::string(stamp)};
            out += CrucialDayEvent(birth, *day, summary, stamp, revision);
        }
    }
    return out + CalendarTail();
}

std::optional<std::string> KeptCalendarChange(const std::filesystem::path &file, const std::vector<Person> &people,
                                              DateSerial today, std::string_view stamp)
{
    const std::string before = ReadBounded(file, kLargestKeptCalendar).WholeOrNothing();
    std::string now = KeptCalendarText(people, today, stamp, before);
    if (now == before)
        return std::nullopt;
    return now;
}

WholeFile::Result KeepCalendarCurrent(const std::filesystem::path &file, const std::vector<Person> &people, DateSerial today,
                                      std::string_view stamp)
{
    const std::optional<std::string> change = KeptCalendarChange(file, people, today, stamp);
    return change ? WholeFile::Write(file, *change) : WholeFile::Result{};
}

}  // namespace ondrix
