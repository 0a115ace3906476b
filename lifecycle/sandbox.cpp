// SPDX-License-Identifier: MIT
#include "lifecycle/sandbox.h"

#include <cstdlib>

namespace ondrix {

std::filesystem::path SandboxMarker()
{
    // An empty variable counts as unset and falls back to the Flatpak file.
    const char *marker = std::getenv("ONDRIX_SANDBOX_MARKER");
    return marker != nullptr && *marker != '\0' ? std::filesystem::path(marker) : std::filesystem::path(kFlatpakInfoFile);
}

bool InSandbox()
{
    // With the error_code overload, an unreadable path answers false instead of throwing.
    std::error_code error;
    return std::filesystem::exists(SandboxMarker(), error);
}

}  // namespace ondrix
