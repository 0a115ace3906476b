// SPDX-License-Identifier: MIT
// A word from the desktop: crucial days told through its notification service.
#pragma once

#include <vector>

#include "cli/commandline.h"

namespace ondrix {

// Through org.freedesktop.Notifications on the session bus, with a default action that opens the
// window; waits until they are clicked or closed. Without the service, or with one that does not
// answer within a few seconds, the same words on standard output. Gives the exit status, 0.
int Notify(const std::vector<Notice> &notices);

}  // namespace ondrix
