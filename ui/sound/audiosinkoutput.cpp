// SPDX-License-Identifier: MIT
#include "ui/sound/audiosinkoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QMediaDevices>
#include <algorithm>

namespace ondrix {

namespace {

constexpr int kFrameRate = 44100, kChannels = 2, kFrameBytes = 4;
constexpr qint64 kTailMilliseconds = 150;  // after the last frame played, for the device behind the server

// Told after "No sound output:" in the window's language.
QString Reason(const char *reason) { return QCoreApplication::translate("ondrix::AudioSinkOutput", reason); }

}  // namespace

AudioSinkOutput::AudioSinkOutput() = default;

AudioSinkOutput::~AudioSinkOutput() { Stop(); }

bool AudioSinkOutput::Play(const QByteArray &frames, QString *error)
{
    Stop();
    // With no sound server (or no device on it) the toolkit lists no output at all.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(kFrameRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        if (error)
            *error = device.isNull() ? Reason(QT_TRANSLATE_NOOP("ondrix::AudioSinkOutput", "no sound device"))
                                     : Reason(QT_TRANSLATE_NOOP("ondrix::AudioSinkOutput", "the sound device takes no 16-bit stereo"));
        return false;
    }
    frames_ = frames;
    source_.setBuffer(&frames_);
    source_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // Half a second ahead, so that a busy machine does not starve the server; Stop still ends
    // the sound at once, for the server drops what it holds.
    sink_->setBufferSize(kFrameRate * kFrameBytes / 2);
    sink_->start(&source_);
    drained_.invalidate();
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        if (error)
            *error = Reason(QT_TRANSLATE_NOOP("ondrix::AudioSinkOutput", "the sound device could not be opened"));
        Stop();
        return false;
    }
    return true;
}

void AudioSinkOutput::Stop()
{
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    source_.close();
}

bool AudioSinkOutput::IsPlaying() const
{
    if (!sink_ || sink_->state() == QAudio::StoppedState)
        return false;
    // An underrun (the program starved of time on a busy machine) is not the end: the sink takes
    // up the frames again. The end is when all were played and the server had time to sound them.
    const qint64 total = frames_.size() / kFrameBytes;
    if (PlayedFrames() < total)
        return true;
    if (!drained_.isValid())
        drained_.start();
    return !drained_.hasExpired(kTailMilliseconds);
}

qint64 AudioSinkOutput::PlayedFrames() const
{
    if (!sink_)
        return 0;
    // The sound server's own clock of the stream (PulseAudio's stream time): what it has played,
    // not what it was handed, which runs half a second ahead.
    const qint64 played = sink_->processedUSecs() * kFrameRate / 1000000;
    return std::clamp<qint64>(played, 0, frames_.size() / kFrameBytes);
}

}  // namespace ondrix
