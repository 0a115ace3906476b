// "people.json" beside the settings record: the people the user keeps, as a JSON array of
// {"name": "…", "birth": "YYYY-MM-DD"} objects in UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/people.h"

namespace ondrix {

inline constexpr const char *kPeopleFileName = "people.json";
inline constexpr std::uintmax_t kLargestPeopleFile = 1024 * 1024;

struct PeopleRead {
    std::vector<Person> people;  // sorted by name
    // Where a damaged file was moved aside, so that nothing the user kept is lost; the list then
    // holds what could be read of it.
    std::optional<std::filesystem::path> setAside;
};

// The people of the file's text, record by record: an entry that is not an object with a
// sound name and a date the Settings page accepts, or that repeats a name, is left out, as is
// every entry after the thousandth. damaged says whether anything was left out.
std::vector<Person> PeopleFromJson(std::string_view text, bool &damaged);

std::string PeopleToJson(const std::vector<Person> &people);

// Reads "people.json" in the folder; no file is an empty list. A damaged file (not JSON, wrong
// types, impossible dates, repeated names, larger than 1 MiB, not a regular file) is renamed to
// "people.json.damaged" (or ".damaged.2", …), never overwritten, and what could be read of it
// is written anew as "people.json".
PeopleRead LoadPeople(const std::filesystem::path &folder);

// Writes the list whole: into a new file beside it, renamed over it once complete. False, with
// the reason in error, when it could not; the old file is then left as it was.
// The people as LoadPeople reads them, but without moving or writing anything: a damaged file
// gives what could be read of it.
std::vector<Person> ReadPeople(const std::filesystem::path &folder);

bool SavePeople(const std::filesystem::path &folder, const std::vector<Person> &people, std::string *error = nullptr);

// A day written "YYYY-MM-DD" (as IsoDate writes it); nothing for any other text or a day that
// does not exist.
std::optional<DateSerial> DateFromIso(std::string_view text);

}  // namespace ondrix
