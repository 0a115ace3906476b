// SPDX-License-Identifier: MIT
// Return and Enter press the focused push button, as Space does, in every window of the program.
// Qt presses it only in a dialog and only when the button is its default or auto-default: a
// dialog's side button without auto-default let Return fall through to the dialog, which pressed
// its default button (Close) instead, and a main window ignored the key.
#pragma once

namespace ondrix {

// Watches every key from now on; once, before any window is made.
void InstallReturnPress();

}  // namespace ondrix
