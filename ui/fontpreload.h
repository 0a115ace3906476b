// The system's font configuration, read on another core while the toolkit starts.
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
