// SPDX-License-Identifier: MIT
#include "ui/sound/soundplayer.h"

#include <algorithm>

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

bool SoundPlayer::Play(Sweep sweep, QString *error, std::optional<SweepPlace> from)
{
    Halt();
    SoundOutput *output = Output(error);
    if (!output)
        return false;
    sweep_ = std::move(sweep);
    firstFrame_ = 0;
    if (from) {
        const auto tone = std::find_if(sweep_.tones.begin(), sweep_.tones.end(), [&](const SweepTone &t) {
            return SweepPlace{t.cycle, t.dayIndex} == *from;
        });
        if (tone != sweep_.tones.end())
            firstFrame_ = tone->slotFrame;
    }
    const std::size_t firstSample = firstFrame_ * kSweepChannels;
    const QByteArray frames(reinterpret_cast<const char *>(sweep_.samples.data() + firstSample),
                            static_cast<qsizetype>((sweep_.samples.size() - firstSample) * sizeof(std::int16_t)));
    if (!output->Play(frames, error))
        return false;
    playing_ = true;
    place_.reset();
    playedFrame_ = firstFrame_;
    follower_.start();
    Follow();
    return true;
}

void SoundPlayer::Stop() { End(Ending::Stopped); }

void SoundPlayer::Halt()
{
    follower_.stop();
    if (output_)
        output_->Stop();
    playing_ = false;
}

void SoundPlayer::End(Ending ending)
{
    const bool was = playing_;
    Halt();
    if (was)
        emit playingEnded(ending);
}

bool SoundPlayer::IsPlaying() const { return playing_; }

std::optional<SweepPlace> SoundPlayer::Place() const { return place_; }

void SoundPlayer::Follow()
{
    // What was heard never goes back, whatever the count of a stream being lost says.
    playedFrame_ = std::max(playedFrame_, firstFrame_ + static_cast<std::size_t>(output_->PlayedFrames()));
    if (!output_->IsPlaying()) {
        // Played to the end: the cursor rests on the last day, which the last look may have missed.
        // Short of the end, the output was lost, and the cursor stays on the last day heard.
        if (sweep_.tones.empty() || playedFrame_ < sweep_.FrameCount()) {
            End(Ending::OutputLost);
            return;
        }
        Reach({sweep_.tones.back().cycle, sweep_.tones.back().dayIndex});
        End(Ending::PlayedOut);
        return;
    }
    if (const auto place = sweep_.PlaceAt(playedFrame_))
        Reach(*place);
}

void SoundPlayer::Reach(SweepPlace place)
{
    if (place_ == place)
        return;
    place_ = place;
    emit dayReached(place.cycle, place.dayIndex);
}

}  // namespace ondrix
