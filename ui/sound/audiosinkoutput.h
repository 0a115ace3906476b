// SPDX-License-Identifier: MIT
// A sound output on the desktop's sound server, through QAudioSink in pull mode.
#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <memory>

#include "ui/sound/soundoutput.h"

namespace ondrix {

class AudioSinkOutput : public SoundOutput {
public:
    AudioSinkOutput();
    ~AudioSinkOutput() override;

    bool Play(const QByteArray &frames, QString *error) override;
    void Stop() override;
    bool IsPlaying() const override;
    qint64 PlayedFrames() const override;

private:
    QByteArray frames_;
    QBuffer source_;
    std::unique_ptr<QAudioSink> sink_;
    mutable QElapsedTimer drained_;  // since every frame was played out of the sink
};

}  // namespace ondrix
