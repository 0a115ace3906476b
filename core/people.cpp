// SPDX-License-Identifier: MIT
#include "core/people.h"

#include <algorithm>

#include "core/namekey.h"

namespace ondrix {

namespace {

// One code point from UTF-8 at i, advancing i; nothing for a sequence that is not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t &i)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(i);
    int length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
        return std::nullopt;
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next >> 6) != 0x2)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    constexpr char32_t kLeast[5]{0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return std::nullopt;
    i += static_cast<std::size_t>(length);
    return c;
}

std::optional<std::u32string> Decoded(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = NextCodePoint(text, i);
        if (!c)
            return std::nullopt;
        out.push_back(*c);
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

bool IsAcceptedBirthDate(DateSerial date)
{
    return IsSupportedDate(date) && YearOf(date) <= kLastFieldYear;
}

std::string TrimmedName(std::string_view name)
{
    while (!name.empty() && IsBlank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

std::u32string NameKeyOf(std::string_view name) { return NameKey(Decoded(name).value_or(std::u32string())); }

bool SameName(std::string_view a, std::string_view b) { return NameKeyOf(a) == NameKeyOf(b); }

std::optional<NameProblem> NameProblemOf(std::string_view name, const std::vector<Person> &people,
                                         std::optional<std::size_t> except)
{
    const std::string trimmed = TrimmedName(name);
    const auto decoded = Decoded(trimmed);
    if (!decoded)
        return NameProblem::NotText;
    const std::u32string key = NameKey(*decoded);
    // Joiners alone draw nothing: no name.
    if (key.empty())
        return NameProblem::Empty;
    if (decoded->size() > kLongestName)
        return NameProblem::TooLong;
    // Control characters would break the list's rows and the files named after a person; format
    // characters would hide what the name is, or turn the text around it.
    if (std::any_of(decoded->begin(), decoded->end(), IsRefusedInName))
        return NameProblem::NotText;
    for (std::size_t i = 0; i < people.size(); ++i)
        if (i != except && NameKeyOf(people[i].name) == key)
            return NameProblem::Taken;
    return std::nullopt;
}

void SortByName(std::vector<Person> &people)
{
    // Each name's key made once: making it is most of a comparison's cost.
    std::vector<std::pair<std::u32string, Person>> keyed;
    keyed.reserve(people.size());
    for (Person &person : people)
        keyed.emplace_back(NameKeyOf(person.name), std::move(person));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
    });
    for (std::size_t i = 0; i < people.size(); ++i)
        people[i] = std::move(keyed[i].second);
}

const Person *ShownPerson(const std::vector<Person> &people, DateSerial birthDate, std::string_view lastChosen)
{
    const Person *first = nullptr;
    for (const Person &person : people) {
        if (person.birth != birthDate)
            continue;
        if (person.name == lastChosen)
            return &person;
        if (!first)
            first = &person;
    }
    return first;
}

}  // namespace ondrix
