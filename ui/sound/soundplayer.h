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

    // Starts the sweep from its beginning; false, with the reason, when there is no sound output
    // (no plugin, no sound server, no device). Whatever was playing stops.
    bool Play(Sweep sweep, QString *error);
    void Stop();
    bool IsPlaying() const;

signals:
    // The sound reached a day of the chart (its place in the sweep).
    void dayReached(const BiorhythmCycle *cycle, int dayIndex);
    // The sweep played to its end, was stopped, or its output was lost.
    void playingEnded();

private:
    SoundOutput *Output(QString *error);
    void Follow();

    std::filesystem::path programFolder_;
    QPluginLoader loader_;
    std::unique_ptr<SoundOutput> output_;
    Sweep sweep_;
    std::optional<SweepPlace> place_;
    QTimer follower_;
    bool playing_ = false;
};

}  // namespace ondrix
