// SPDX-License-Identifier: MIT
// "people.json" beside the settings record: the people the user keeps, as a JSON array of
// {"name": "…", "birth": "YYYY-MM-DD"} objects in UTF-8.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/people.h"

namespace ondrix {

inline constexpr const char *kPeopleFileName = "people.json";
inline constexpr std::uintmax_t kLargestPeopleFile = 1024 * 1024;

struct PeopleRead {
    std::vector<Person> people;  // sorted by name
    // Where a damaged file was kept aside, so that nothing the user kept is lost; the list then
    // holds what could be read of it.
    std::optional<std::filesystem::path> setAside;
    // A damaged file that could not be kept aside (a folder that cannot be written, a thousand
    // set-asides already there): nothing on the disk was changed, and no change may be saved
    // until it is mended, since saving would drop what could not be read.
    bool damagedInPlace = false;
};

// The people of the file's text, record by record: an entry that is not an object with a
// sound name and a date the Settings page accepts, or that repeats a name, is left out, as is
// every entry after the thousandth. damaged says whether anything was left out.
[[nodiscard]] std::vector<Person> PeopleFromJson(std::string_view text, bool &damaged);

std::string PeopleToJson(const std::vector<Person> &people);

// Where a test steps in between two steps on the disk, as a kill at that moment would.
struct PeopleFileSeams {
    std::function<void()> afterSetAside;   // the damaged file linked aside, nothing else done yet
    std::function<void()> beforeRename;    // the new list complete beside the old one
};

// Reads "people.json" in the folder; no file is an empty list. A damaged file (not JSON, wrong
// types, impossible dates, repeated names, larger than 1 MiB, not a regular file) is first
// linked to "people.json.damaged" (or ".damaged.2", …), never overwritten; then what could be
// read of it is written beside and renamed over "people.json", so that a people.json is there
// at every moment. The "people.json.new-*" files an interrupted write left are removed first.
// A people.json that is a link stays one: the file it leads to is read, kept aside and replaced.
[[nodiscard]] PeopleRead LoadPeople(const std::filesystem::path &folder, const PeopleFileSeams &seams = {});

// The people as LoadPeople reads them, but without moving or writing anything: a damaged file
// gives what could be read of it, and sets damaged when given. Opened without waiting, so a FIFO
// in its place is no list.
[[nodiscard]] std::vector<Person> ReadPeople(const std::filesystem::path &folder, bool *damaged = nullptr);

// Writes the list whole: into a new file beside it, renamed over it once complete. False, with
// the reason in error, when it could not; the old file is then left as it was.
[[nodiscard]] bool SavePeople(const std::filesystem::path &folder, const std::vector<Person> &people, std::string *error = nullptr);

// One change the user made to the list, applied to the list as the file holds it when written,
// so that two copies of the program never undo each other's changes.
struct PeopleChange {
    enum class Kind { Add, Edit, Remove };
    Kind kind = Kind::Add;
    std::string name;  // Edit and Remove: the person's name before the change
    Person person;     // Add and Edit: the person as they are now
};

struct PeopleChanged {
    enum class Outcome {
        Done,
        Gone,         // edited or removed someone who is no longer in the file: nothing written
        Taken,        // the new name is someone else's in the file now: nothing written
        Full,         // the file holds the most people already: nothing written
        NotWritten,   // the disk refused, for the reason in error
    };
    Outcome outcome = Outcome::Done;
    std::vector<Person> people;  // the list as the file holds it now, sorted by name
    std::string error;
};

// Under an advisory lock on the folder (flock), so that two writes never interleave: reads the
// file again, applies the change and writes the list whole. A damaged file is kept aside first,
// as LoadPeople does; where it cannot be, nothing is written.
PeopleChanged ChangePeople(const std::filesystem::path &folder, const PeopleChange &change,
                           const PeopleFileSeams &seams = {});

// A day written "YYYY-MM-DD" (as IsoDate writes it); nothing for any other text or a day that
// does not exist.
std::optional<DateSerial> DateFromIso(std::string_view text);

}  // namespace ondrix
