// SPDX-License-Identifier: MIT
// Whether the program runs inside a Flatpak sandbox, where files it writes for the desktop
// (the reminder's autostart entry) are read by no session and the desktop is reached through
// portals instead.
#pragma once

#include <filesystem>

namespace ondrix {

// What Flatpak puts at the root of every sandbox.
inline constexpr const char *kFlatpakInfoFile = "/.flatpak-info";

// The file whose presence says so: kFlatpakInfoFile, or the file ONDRIX_SANDBOX_MARKER names,
// which is how a check stands in a sandbox without being in one.
std::filesystem::path SandboxMarker();

bool InSandbox();

}  // namespace ondrix
