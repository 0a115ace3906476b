// SPDX-License-Identifier: MIT
// What the window asks of a sound output, which lives in a plugin of the program's own so that
// the toolkit's multimedia library is loaded at the first sound and never at start-up.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <memory>

namespace ondrix {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays 16-bit stereo frames at 44.1 kHz, interleaved, from the start; what was playing
    // stops. False, with the reason, when there is no sound output to play them on.
    virtual bool Play(const QByteArray &frames, QString *error) = 0;
    virtual void Stop() = 0;
    // True from Play until the last frame has been played, Stop, or the output is lost.
    virtual bool IsPlaying() const = 0;
    // The frames played so far of those given to Play.
    virtual qint64 PlayedFrames() const = 0;
};

class SoundOutputFactory {
public:
    virtual ~SoundOutputFactory() = default;
    virtual std::unique_ptr<SoundOutput> CreateOutput() = 0;
};

}  // namespace ondrix

#define OndrixSoundOutputFactory_iid "org.example.Ondrix.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(ondrix::SoundOutputFactory, OndrixSoundOutputFactory_iid)
