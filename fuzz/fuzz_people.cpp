// SPDX-License-Identifier: MIT
// Any bytes as "people.json": reading never fails, a damaged file is kept aside byte for byte,
// and what is read is a sound list that saves and reads back the same.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzzsupport.h"
#include "storage/peoplefile.h"
#include "tempfolder.h"

using namespace ondrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TempFolder folder;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::ofstream(folder.path() / kPeopleFileName, std::ios::binary) << bytes;
    const PeopleRead read = LoadPeople(folder.path());
    Require(read.people.size() <= kMostPeople);
    for (std::size_t i = 0; i < read.people.size(); ++i) {
        Require(IsAcceptedBirthDate(read.people[i].birth));
        Require(!NameProblemOf(read.people[i].name, read.people, i));
    }
    if (read.setAside) {
        std::ifstream in(*read.setAside, std::ios::binary);
        Require(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
    }
    Require(SavePeople(folder.path(), read.people));
    Require(LoadPeople(folder.path()).people == read.people);
    return 0;
}
