#include "storage/peoplefile.h"

#include "storage/filesync.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

namespace ondrix {

namespace fs = std::filesystem;

namespace {

// Renamed to the first free "people.json.damaged", "people.json.damaged.2", …
std::optional<fs::path> SetAside(const fs::path &file)
{
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        std::error_code error;
        if (fs::exists(fs::symlink_status(aside, error)))
            continue;
        fs::rename(file, aside, error);
        if (!error)
            return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

bool WriteNew(const fs::path &file, const std::string &bytes)
{
    // "x": created here or not at all, so that a file of that name is never written through.
    std::FILE *out = std::fopen(file.c_str(), "wbx");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    return std::fclose(out) == 0 && written && SyncToDisk(file);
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
        if (!date || !IsAcceptedBirthDate(*date) || NameProblemOf(given, people) || TrimmedName(given) != given) {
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

PeopleRead LoadPeople(const fs::path &folder)
{
    const fs::path file = folder / kPeopleFileName;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    PeopleRead read;
    bool damaged = status.type() != fs::file_type::regular || fs::file_size(file, error) > kLargestPeopleFile || error;
    if (!damaged) {
        std::ifstream in(file, std::ios::binary);
        std::string text;
        text.resize(kLargestPeopleFile + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        // A file that grew past the bound while it was read is as damaged as one that was larger.
        if (!in.bad() && text.size() <= kLargestPeopleFile)
            read.people = PeopleFromJson(text, damaged);
        else
            damaged = true;
    }
    if (damaged) {
        read.setAside = SetAside(file);
        if (read.setAside && !read.people.empty())
            SavePeople(folder, read.people);
    }
    return read;
}

std::vector<Person> ReadPeople(const fs::path &folder)
{
    const fs::path file = folder / kPeopleFileName;
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kLargestPeopleFile || error)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string text(kLargestPeopleFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestPeopleFile)
        return {};
    bool damaged = false;
    return PeopleFromJson(text, damaged);
}

bool SavePeople(const fs::path &folder, const std::vector<Person> &people, std::string *error)
{
    const fs::path file = folder / kPeopleFileName;
    std::random_device random;
    fs::path temporary = file;
    temporary += ".new-" + std::to_string(random());
    if (!WriteNew(temporary, PeopleToJson(people))) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (error)
            *error = "The file could not be written in " + folder.string() + ".";
        return false;
    }
    std::error_code renamed;
    fs::rename(temporary, file, renamed);
    if (!renamed)
        SyncToDisk(folder);  // the new name too
    if (renamed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        if (error)
            *error = renamed.message();
        return false;
    }
    return true;
}

}  // namespace ondrix
