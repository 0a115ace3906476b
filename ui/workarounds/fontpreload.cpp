// SPDX-License-Identifier: MIT
#include "ui/workarounds/fontpreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace ondrix {

FontConfigurationPreload::FontConfigurationPreload()
{
    try {
        loader_ = std::thread([this] { loaded_ = FcInit() == FcTrue; });
    } catch (const std::system_error &) {
        // No thread to spare: the first font lookup reads the configuration instead.
    }
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    Wait();
}

bool FontConfigurationPreload::Wait()
{
    if (loader_.joinable())
        loader_.join();
    return loaded_;
}

}  // namespace ondrix
