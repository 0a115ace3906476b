// SPDX-License-Identifier: MIT
#include "ui/sound/soundplayer.h"

#include "ui/plugins/ownplugin.h"
#include "ui/sound/soundoutput.h"

namespace ondrix {

namespace {

constexpr int kFollowMilliseconds = 15;  // well within a day's 80 ms at the fastest

}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path programFolder, QObject *parent)
    : QObject(parent), programFolder_(std::move(programFolder))
{
    follower_.setInterval(kFollowMilliseconds);
    connect(&follower_, &QTimer::timeout, this, &SoundPlayer::Follow);
}

SoundPlayer::~SoundPlayer()
{
    // The output's code lives in the plugin: it goes before the plugin could.
    output_.reset();
}

SoundOutput *SoundPlayer::Output(QString *error)
{
    if (output_)
        return output_.get();
    // Only from the program's own folder.
    //: The plugin's kind: %1 in "no %1 plugin at %2" and the other reasons a plugin is refused.
    const char *kind = QT_TRANSLATE_NOOP("ondrix::OwnPlugin", "sound");
    auto *factory = LoadOwnPlugin<SoundOutputFactory>(loader_, programFolder_ / kPluginFileName, kind, error);
    if (!factory)
        return nullptr;
    output_ = factory->CreateOutput();
    return output_.get();
}

bool SoundPlayer::Play(Sweep sweep, QString *error)
{
    Stop();
    SoundOutput *output = Output(error);
    if (!output)
        return false;
    sweep_ = std::move(sweep);
    const QByteArray frames(reinterpret_cast<const char *>(sweep_.samples.data()),
                            static_cast<qsizetype>(sweep_.samples.size() * sizeof(std::int16_t)));
    if (!output->Play(frames, error))
        return false;
    playing_ = true;
    place_.reset();
    follower_.start();
    Follow();
    return true;
}

void SoundPlayer::Stop()
{
    follower_.stop();
    if (output_)
        output_->Stop();
    if (std::exchange(playing_, false))
        emit playingEnded();
}

bool SoundPlayer::IsPlaying() const { return playing_; }

void SoundPlayer::Follow()
{
    if (!output_->IsPlaying()) {
        // Played to the end: the cursor rests on the last day, which the last look may have missed.
        if (!sweep_.tones.empty() && output_->PlayedFrames() >= static_cast<qint64>(sweep_.FrameCount())) {
            const SweepTone &last = sweep_.tones.back();
            if (!place_ || place_->cycle != last.cycle || place_->dayIndex != last.dayIndex)
                emit dayReached(last.cycle, last.dayIndex);
        }
        Stop();
        return;
    }
    const auto place = sweep_.PlaceAt(static_cast<std::size_t>(output_->PlayedFrames()));
    if (place && (!place_ || place->cycle != place_->cycle || place->dayIndex != place_->dayIndex))
        emit dayReached(place->cycle, place->dayIndex);
    place_ = place;
}

}  // namespace ondrix
