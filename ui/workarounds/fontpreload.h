// SPDX-License-Identifier: MIT
// Workaround: the system's font configuration, read on another core while the toolkit starts.
//
// Works around: Qt reads fontconfig's configuration on the window's thread at the first font
// lookup, the largest single step of start-up, while the second core sits idle.
// Gains: start-up to the first frame under X11 3.7 % faster (median of 100 interleaved pairs,
// with against without; Qt 6.4.2, fontconfig 2.14, Debian 12, 2 cores). docs/performance.md.
// Delete when: the toolkit reads the configuration off the window's thread itself, or the
// with/without pair in docs/performance.md reads under 3 %.
#pragma once

#include <thread>

namespace ondrix {

// Reading the font configuration is the largest single step of start-up, and the first font
// lookup would do it on the window's thread. Made before the QApplication, this reads it on a
// second thread while the toolkit connects to the display; Wait() before any font is used, so
// that the toolkit finds it loaded and the two never load it side by side.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload &) = delete;
    FontConfigurationPreload &operator=(const FontConfigurationPreload &) = delete;

    // Whether the configuration is loaded. Where it could not be read ahead (no thread, or no
    // configuration), the toolkit reads it itself later, as it would without this.
    bool Wait();

private:
    std::thread loader_;
    bool loaded_ = false;
};

}  // namespace ondrix
