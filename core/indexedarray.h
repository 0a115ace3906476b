// SPDX-License-Identifier: MIT
// Arrays numbered as the window numbers its controls and colour slots: from First to Last,
// with no unused slot in front.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace ondrix {

template <class T, int First, int Last>
struct IndexedArray {
    static_assert(First <= Last);
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last - First + 1);

    std::array<T, kSize> items{};

    // index First..Last; checked in debug builds.
    constexpr T &operator[](int index)
    {
        assert(index >= First && index <= Last);
        return items[static_cast<std::size_t>(index - First)];
    }
    constexpr const T &operator[](int index) const
    {
        assert(index >= First && index <= Last);
        return items[static_cast<std::size_t>(index - First)];
    }

    static constexpr int size() { return static_cast<int>(kSize); }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const IndexedArray &, const IndexedArray &) = default;
};

// Numbered 1..N, as the control arrays and colour slots are.
template <class T, int N>
using OneBased = IndexedArray<T, 1, N>;

}  // namespace ondrix
