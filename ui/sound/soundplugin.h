// SPDX-License-Identifier: MIT
// The plugin that plays the chart's sound through Qt Multimedia's QAudioSink; see soundoutput.h.
#pragma once

#include <QObject>

#include "ui/sound/soundoutput.h"

namespace ondrix {

class SoundPlugin : public QObject, public SoundOutputFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OndrixSoundOutputFactory_iid)
    Q_INTERFACES(ondrix::SoundOutputFactory)
public:
    std::unique_ptr<SoundOutput> CreateOutput() override;
};

}  // namespace ondrix
