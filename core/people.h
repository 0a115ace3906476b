// SPDX-License-Identifier: MIT
// The people whose rhythms the user keeps, and who of them the window shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"

namespace ondrix {

struct Person {
    std::string name;  // UTF-8, trimmed
    DateSerial birth = 0;

    bool operator==(const Person &) const = default;
};

inline constexpr std::size_t kMostPeople = 1000;
inline constexpr std::size_t kLongestName = 100;  // characters

// The birth dates the Settings page's fields accept: 1 January 100 to 31 December 3000.
bool IsAcceptedBirthDate(DateSerial date);

enum class NameProblem { Empty, TooLong, Taken, NotText };

// The name without blanks (spaces, tabs, line breaks) at either end.
std::string TrimmedName(std::string_view name);

// What is wrong with the name as a new name among people, ignoring the one at index except
// (the person being edited); nothing when it may be kept. Names are compared as SameName does;
// controls and invisible format characters are not text a name may hold.
std::optional<NameProblem> NameProblemOf(std::string_view name, const std::vector<Person> &people,
                                         std::optional<std::size_t> except = std::nullopt);

// Equal as Unicode compares text without regard to case, after canonical normalisation: "Zoë"
// composed or decomposed, "ANNA" and "anna" are the same name.
bool SameName(std::string_view a, std::string_view b);

// What SameName compares: two names are the same when their keys are equal.
std::u32string NameKeyOf(std::string_view name);

// Sorted by name without regard to case, as the list shows them.
void SortByName(std::vector<Person> &people);

// The person whose birth date is shown: the one last chosen when two share the date, else the
// first by name; nothing when the date is nobody's.
const Person *ShownPerson(const std::vector<Person> &people, DateSerial birthDate, std::string_view lastChosen);

}  // namespace ondrix
