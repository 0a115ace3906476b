// SPDX-License-Identifier: MIT
#include "core/namekey.h"

#include <algorithm>
#include <cstdint>

namespace ondrix {

namespace {

struct MappedTo {
    char32_t code;
    std::uint32_t start;  // into the table's pool
    std::uint32_t length;
};
struct CombiningClass {
    char32_t code;
    std::uint8_t value;
};
struct CodeRange {
    char32_t first, last;
};

// Made at build time from the Unicode Character Database that Debian installs.
#include "core/nametables.inc"

template <class Row, std::size_t N>
const Row *Find(const Row (&table)[N], char32_t c)
{
    const Row *row = std::lower_bound(table, table + N, c, [](const Row &r, char32_t code) { return r.code < code; });
    return row != table + N && row->code == c ? row : nullptr;
}

std::uint8_t CombiningClassOf(char32_t c)
{
    const CombiningClass *row = Find(kCombiningClasses, c);
    return row ? row->value : 0;
}

// Hangul syllables decompose by arithmetic, not by table.
constexpr char32_t kSyllables = 0xAC00, kLeading = 0x1100, kVowels = 0x1161, kTrailing = 0x11A7;
constexpr char32_t kVowelCount = 21, kTrailingCount = 28, kSyllableCount = 19 * kVowelCount * kTrailingCount;

void Decompose(char32_t c, std::u32string &out)
{
    if (c >= kSyllables && c < kSyllables + kSyllableCount) {
        const char32_t index = c - kSyllables;
        out.push_back(kLeading + index / (kVowelCount * kTrailingCount));
        out.push_back(kVowels + (index % (kVowelCount * kTrailingCount)) / kTrailingCount);
        if (index % kTrailingCount != 0)
            out.push_back(kTrailing + index % kTrailingCount);
        return;
    }
    if (const MappedTo *row = Find(kDecompositions, c)) {
        for (std::uint32_t i = 0; i < row->length; ++i)
            Decompose(kDecompositionsPool[row->start + i], out);
        return;
    }
    out.push_back(c);
}

// Canonical decomposition, with each run of combining marks in their canonical order.
std::u32string Decomposed(std::u32string_view text)
{
    std::u32string out;
    for (const char32_t c : text)
        Decompose(c, out);
    for (std::size_t i = 0; i < out.size();) {
        if (CombiningClassOf(out[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < out.size() && CombiningClassOf(out[end]) != 0)
            ++end;
        std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return CombiningClassOf(a) < CombiningClassOf(b); });
        i = end;
    }
    return out;
}

std::u32string CaseFolded(std::u32string_view text)
{
    std::u32string out;
    for (const char32_t c : text) {
        if (const MappedTo *row = Find(kFoldings, c))
            out.append(kFoldingsPool + row->start, row->length);
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace

bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

std::u32string NameKey(std::u32string_view name)
{
    // A joiner changes how the letters beside it are drawn, not which name it is.
    std::u32string letters;
    for (const char32_t c : name)
        if (!IsJoiner(c))
            letters.push_back(c);
    return Decomposed(CaseFolded(Decomposed(letters)));
}

bool IsRefusedInName(char32_t c)
{
    // Persian and Indic names are written with the zero-width non-joiner and joiner.
    if (IsJoiner(c))
        return false;
    const CodeRange *range = std::upper_bound(std::begin(kRefused), std::end(kRefused), c,
                                              [](char32_t code, const CodeRange &r) { return code < r.first; });
    return range != std::begin(kRefused) && c <= (range - 1)->last;
}

}  // namespace ondrix
