// SPDX-License-Identifier: MIT
#include "storage/peoplefile.h"

#include "storage/boundedread.h"
#include "storage/descriptor.h"
#include "storage/filesync.h"
#include "storage/wholefile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

// Opening without waiting, looking at what was opened, second names and advisory locks are
// beyond the C++ library: POSIX calls.

namespace ondrix {

namespace fs = std::filesystem;

namespace {

constexpr const char *kNewPrefix = ".new-";

// An advisory lock on the folder for as long as it is in scope: two copies of the program (or
// the window and the command line's set-aside) take turns. Locking the folder, not the file,
// since every write renames a new file over the old one.
class FolderLock {
public:
    explicit FolderLock(const fs::path &folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_.get() >= 0)
            while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
            }
    }

private:
    Descriptor fd_;
};

// The people of what was read; damaged for anything that is not a sound list.
std::vector<Person> PeopleOf(const BoundedRead &read, bool &damaged)
{
    damaged = false;
    if (read.kind == BoundedRead::Kind::Missing)
        return {};
    if (read.kind != BoundedRead::Kind::Regular || !read.complete) {
        damaged = true;
        return {};
    }
    return PeopleFromJson(read.text, damaged);
}

// The file people.json stands for: itself, or where its links lead when that is a file or is
// yet to be made. A link to a device, a FIFO or a folder stands for itself: what it leads to
// lies outside the folder, and setting it aside would move /dev/zero.
fs::path PeopleFileIn(const fs::path &folder)
{
    const fs::path named = folder / kPeopleFileName;
    const std::optional<fs::path> target = WholeFile::ThroughLinks(named);
    struct stat info {};
    if (!target || (::stat(target->c_str(), &info) == 0 && !S_ISREG(info.st_mode)))
        return named;
    return *target;
}

bool WriteNew(const fs::path &file, const std::string &bytes)
{
    // Created here or not at all, so that a file of that name is never written through.
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(out.get()) == 0;
}

// The list written beside the file and renamed over it once complete and on the disk.
bool ReplaceWhole(const fs::path &file, const std::vector<Person> &people, const PeopleFileSeams &seams, std::string *error)
{
    std::random_device random;
    fs::path temporary = file;
    temporary += kNewPrefix + std::to_string(random());
    if (!WriteNew(temporary, PeopleToJson(people))) {
        const int cause = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (error)
            *error = "The file could not be written in " + file.parent_path().string() + ": " + std::strerror(cause) + ".";
        return false;
    }
    if (seams.beforeRename)
        seams.beforeRename();
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int cause = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (error)
            *error = std::strerror(cause);
        return false;
    }
    SyncToDisk(file.parent_path());  // the new name too
    return true;
}

// Kept under the first free "people.json.damaged", "people.json.damaged.2", … as a second name
// of the same file, so that people.json itself stays until the good part replaces it. A folder
// cannot have a second name; it holds no people, and is moved aside instead. Where the file
// system has no second names, the bytes read are copied. Nothing when none of it worked.
std::optional<fs::path> SetAside(const fs::path &file, const BoundedRead &read)
{
    struct stat info {};
    const bool folder = ::lstat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        if (folder) {
            // renameat2's RENAME_NOREPLACE would be atomic; a folder is rare enough for a look first.
            if (::lstat(aside.c_str(), &info) == 0)
                continue;
            if (::rename(file.c_str(), aside.c_str()) == 0)
                return aside;
            return std::nullopt;
        }
        if (::link(file.c_str(), aside.c_str()) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        if ((errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) && read.kind == BoundedRead::Kind::Regular && read.complete) {
            if (::lstat(aside.c_str(), &info) == 0)
                continue;
            if (WriteNew(aside, read.text))
                return aside;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The people.json.new-* an interrupted write left behind; only under the lock, when no write
// of another copy is under way.
void RemoveLeftovers(const fs::path &file)
{
    const std::string prefix = file.filename().string() + kNewPrefix;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry->is_regular_file(error) && !entry->is_symlink(error))
            fs::remove(entry->path(), error);
    }
}

// What LoadPeople and ChangePeople share, under the lock: the file read, and a damaged one kept
// aside with its good part written in its place.
PeopleRead ReadUnderLock(const fs::path &file, const PeopleFileSeams &seams)
{
    PeopleRead result;
    const BoundedRead read = ReadBounded(file, kLargestPeopleFile);
    bool damaged = false;
    result.people = PeopleOf(read, damaged);
    if (!damaged)
        return result;
    result.setAside = SetAside(file, read);
    if (!result.setAside) {
        result.damagedInPlace = true;
        return result;
    }
    if (seams.afterSetAside)
        seams.afterSetAside();
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0)
        return result;  // a folder, moved aside whole
    // Nothing could be read: no list at all says that, and everything is in the set-aside.
    if (result.people.empty()) {
        ::unlink(file.c_str());
        SyncToDisk(file.parent_path());
        return result;
    }
    if (!ReplaceWhole(file, result.people, seams, nullptr)) {
        // The damaged file is still in its place, and kept aside too: the next start tries again.
        return result;
    }
    return result;
}

}  // namespace

std::optional<DateSerial> DateFromIso(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int parts[3]{};
    const std::size_t starts[3]{0, 5, 8}, lengths[3]{4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    }
    return SerialFromParts(parts[0], parts[1], parts[2]);
}

std::vector<Person> PeopleFromJson(std::string_view text, bool &damaged)
{
    damaged = false;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_array()) {
        damaged = true;
        return {};
    }
    std::vector<Person> people;
    // The names met so far, by their keys: asking each name of all those before it grew with the
    // square of the list, half a minute for a thousand long names.
    std::unordered_set<std::u32string> taken;
    for (const nlohmann::json &entry : document) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        const auto birth = entry.is_object() ? entry.find("birth") : entry.end();
        if (!entry.is_object() || name == entry.end() || birth == entry.end() || !name->is_string() ||
            !birth->is_string() || people.size() >= kMostPeople) {
            damaged = true;
            continue;
        }
        const std::string &given = name->get_ref<const std::string &>();
        const auto date = DateFromIso(birth->get_ref<const std::string &>());
        if (!date || !IsAcceptedBirthDate(*date) || NameProblemOf(given, {}) || TrimmedName(given) != given ||
            !taken.insert(NameKeyOf(given)).second) {
            damaged = true;
            continue;
        }
        people.push_back({given, *date});
    }
    SortByName(people);
    return people;
}

std::string PeopleToJson(const std::vector<Person> &people)
{
    nlohmann::json document = nlohmann::json::array();
    for (const Person &person : people)
        document.push_back({{"name", person.name}, {"birth", IsoDate(person.birth)}});
    return document.dump(2) + "\n";
}

PeopleRead LoadPeople(const fs::path &folder, const PeopleFileSeams &seams)
{
    const FolderLock lock(folder);
    const fs::path file = PeopleFileIn(folder);
    RemoveLeftovers(file);
    return ReadUnderLock(file, seams);
}

std::vector<Person> ReadPeople(const fs::path &folder, bool *damaged)
{
    bool found = false;
    std::vector<Person> people = PeopleOf(ReadBounded(PeopleFileIn(folder), kLargestPeopleFile), found);
    if (damaged)
        *damaged = found;
    return people;
}

bool SavePeople(const fs::path &folder, const std::vector<Person> &people, std::string *error)
{
    const FolderLock lock(folder);
    return ReplaceWhole(PeopleFileIn(folder), people, {}, error);
}

PeopleChanged ChangePeople(const fs::path &folder, const PeopleChange &change, const PeopleFileSeams &seams)
{
    using Outcome = PeopleChanged::Outcome;
    PeopleChanged changed;
    const FolderLock lock(folder);
    const fs::path file = PeopleFileIn(folder);
    PeopleRead now = ReadUnderLock(file, seams);
    changed.people = now.people;
    if (now.damagedInPlace) {
        changed.outcome = Outcome::NotWritten;
        changed.error = "The list of people is damaged and could not be kept aside in " + file.parent_path().string() + ".";
        return changed;
    }
    std::vector<Person> people = std::move(now.people);
    const auto named = [&](std::string_view name) {
        return std::find_if(people.begin(), people.end(), [&](const Person &p) { return SameName(p.name, name); });
    };
    switch (change.kind) {
    case PeopleChange::Kind::Add:
        if (named(change.person.name) != people.end()) {
            changed.outcome = Outcome::Taken;
            return changed;
        }
        if (people.size() >= kMostPeople) {
            changed.outcome = Outcome::Full;
            return changed;
        }
        people.push_back(change.person);
        break;
    case PeopleChange::Kind::Edit: {
        const auto before = named(change.name);
        if (before == people.end()) {
            changed.outcome = Outcome::Gone;
            return changed;
        }
        const auto taken = named(change.person.name);
        if (taken != people.end() && taken != before) {
            changed.outcome = Outcome::Taken;
            return changed;
        }
        *before = change.person;
        break;
    }
    case PeopleChange::Kind::Remove: {
        const auto gone = named(change.name);
        if (gone == people.end()) {
            changed.outcome = Outcome::Gone;
            return changed;
        }
        people.erase(gone);
        break;
    }
    }
    SortByName(people);
    if (!ReplaceWhole(file, people, seams, &changed.error)) {
        changed.outcome = Outcome::NotWritten;
        return changed;
    }
    changed.people = std::move(people);
    return changed;
}

}  // namespace ondrix
