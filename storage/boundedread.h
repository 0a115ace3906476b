// SPDX-License-Identifier: MIT
// Reading a file the user or another program may have put anything in place of: opened first,
// without waiting, and only then looked at, so that a FIFO swapped in never holds the reader;
// bytes only from a regular file, and never more than one past the bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ondrix {

struct BoundedRead {
    enum class Kind { Missing, Regular, Other };
    Kind kind = Kind::Missing;
    bool complete = false;  // the whole file was read, and it is within the bound
    std::string text;       // at most bound + 1 bytes

    // The whole file, or nothing when it was not a regular file within the bound.
    std::string WholeOrNothing() const { return complete ? text : std::string(); }
};

BoundedRead ReadBounded(const std::filesystem::path &file, std::size_t bound);

}  // namespace ondrix
