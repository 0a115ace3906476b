// SPDX-License-Identifier: MIT
// Reading the About text file "Ondrix.txt", whatever lies in its place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ondrix {

inline constexpr const char *kAboutFileName = "Ondrix.txt";

// Far beyond any real About text (a few KiB), and small enough to lay out at once.
inline constexpr std::size_t kAboutTextCap = 1024 * 1024;

// The file's bytes, at most kAboutTextCap of them. Anything but a regular file (or a link to
// one) reads as a missing file: empty, without blocking on a FIFO or reading a device for ever.
[[nodiscard]] std::string ReadAboutFile(const std::filesystem::path &file);

}  // namespace ondrix
