// SPDX-License-Identifier: MIT
// Workaround: the system's font configuration, read on another core while the toolkit starts.
//
// Works around: Qt reads fontconfig's configuration on the window's thread at the first font
// lookup, the largest single step of start-up, while a second core could take it.
// Gains: 28 million of start-up's 92 million instructions off the window's thread; start-up under
// X11 1.5 % faster (without against with: 1.015, 1.027 and 1.015 in three runs of 100 interleaved
// pairs; Qt 6.4.2, fontconfig 2.14, Debian 12, 2 cores), where the reader and the window's thread
// share the cores with the display server. docs/performance.md.
// Delete when: the toolkit reads the configuration off the window's thread itself, or it no
// longer takes a tenth of start-up's instructions off that thread.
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
