// SPDX-License-Identifier: MIT
// The two commands a paired timer runs in turn, as given after its own arguments:
// ... -- A-COMMAND... -- B-COMMAND...
#pragma once

#include <cstring>
#include <optional>
#include <vector>

struct CommandPair {
    std::vector<char *> a, b;  // each ends with the null that execvp wants
};

// The pair from argv[first] on; none when the first "--" is missing or a command is empty.
inline std::optional<CommandPair> CommandPairOf(int argc, char *argv[], int first)
{
    CommandPair pair;
    std::vector<char *> *current = nullptr;
    for (int i = first; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && current != &pair.b) {
            current = current == nullptr ? &pair.a : &pair.b;
            continue;
        }
        if (current == nullptr)
            return std::nullopt;
        current->push_back(argv[i]);
    }
    if (pair.a.empty() || pair.b.empty())
        return std::nullopt;
    pair.a.push_back(nullptr);
    pair.b.push_back(nullptr);
    return pair;
}
