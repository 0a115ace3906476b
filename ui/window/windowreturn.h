// SPDX-License-Identifier: MIT
// When a dialog or message closes, the window it belongs to is active again, with the focus where
// it was: the window system does not always see to it (without a window manager, or when one
// dialog follows another), and then the keys and a screen reader are left nowhere.
#pragma once

namespace ondrix {

// Watches every dialog from now on; once, before any window is made.
void InstallWindowReturn();

}  // namespace ondrix
