// SPDX-License-Identifier: MIT
// Plays the chart's sweep and says which day is sounding. The sound output is a plugin of the
// program's own, loaded from the program's folder at the first sound and never before.
#pragma once

#include <QObject>
#include <QPluginLoader>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/sweep.h"

namespace ondrix {

class SoundOutput;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The plugin's file, beside the program.
    static constexpr const char *kPluginFileName = "ondrix-sound.so";

    SoundPlayer(std::filesystem::path programFolder, QObject *parent);
    ~SoundPlayer() override;

    enum class Ending { PlayedOut, Stopped, OutputLost };

    // Starts the sweep from its beginning, or from the slot of the day given; false, with the
    // reason, when there is no sound output (no plugin, no sound server, no device). Whatever was
    // playing gives way without an end of its own, so a new speed takes up where the old left off.
    bool Play(Sweep sweep, QString *error, std::optional<SweepPlace> from = std::nullopt);
    void Stop();
    bool IsPlaying() const;
    // The day sounding, or last sounded, in the sweep playing.
    std::optional<SweepPlace> Place() const;

signals:
    // The sound reached a day of the chart (its place in the sweep).
    void dayReached(const BiorhythmCycle *cycle, int dayIndex);
    // The sweep played to its end, was stopped, or its output was lost (the sound server gone).
    void playingEnded(ondrix::SoundPlayer::Ending ending);

private:
    SoundOutput *Output(QString *error);
    void Follow();
    void End(Ending ending);
    // The sound reached a day: told once for each day it comes to.
    void Reach(SweepPlace place);
    void Halt();

    std::filesystem::path programFolder_;
    QPluginLoader loader_;
    std::unique_ptr<SoundOutput> output_;
    Sweep sweep_;
    std::optional<SweepPlace> place_;
    std::size_t firstFrame_ = 0;   // where in the sweep the output started
    std::size_t playedFrame_ = 0;  // how far it has been heard; never back, whatever the output says
    QTimer follower_;
    bool playing_ = false;
};

}  // namespace ondrix
