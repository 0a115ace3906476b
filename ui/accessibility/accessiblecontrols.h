// SPDX-License-Identifier: MIT
// What assistive tools read of the window's own controls: the kind each really is, its value as
// a user would say it, and what it accepts.
#pragma once

namespace ondrix {

// Spin buttons read as spin buttons with their field's month, day or year and the values the
// field accepts; colour sliders as sliders; the colour selectors as radio buttons; the read-only
// date fields as read-only text that cannot take the focus; the chart as a chart, not a filler;
// a control group as a group; the pages and the colour preview as panes; the About picture as a
// picture; the window as a window.
// A tab bar taking the focus tells its current tab focused. Install once, after the application is
// made and before any window is.
void InstallAccessibleControls();

}  // namespace ondrix
