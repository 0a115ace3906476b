// SPDX-License-Identifier: MIT
// Files flushed to the disk itself, so that a power cut right after a save keeps what was saved.
#pragma once

#include <filesystem>

namespace ondrix {

// fsync of the file (or folder): false when it could not be done.
bool SyncToDisk(const std::filesystem::path &path);

}  // namespace ondrix
