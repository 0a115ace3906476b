// SPDX-License-Identifier: MIT
#include "ui/sound/soundplugin.h"

#include "ui/sound/audiosinkoutput.h"

namespace ondrix {

// Each call returns a new AudioSinkOutput owned by the caller, whose code lives in the plugin, so
// it must be freed before the plugin is unloaded.
std::unique_ptr<SoundOutput> SoundPlugin::CreateOutput() { return std::make_unique<AudioSinkOutput>(); }

}  // namespace ondrix
