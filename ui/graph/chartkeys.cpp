// SPDX-License-Identifier: MIT
#include "ui/graph/chartkeys.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QToolTip>
#include <array>
#include <cstdlib>

#include "core/chartspan.h"
#include "core/sweep.h"
#include "ui/chart/chartreadings.h"
#include "ui/graph/chartview.h"
#include "ui/graph/graphpage.h"
#include "ui/sound/soundplayer.h"

namespace ondrix {

namespace {

constexpr int kHalfSpan = kDaysEachSide;

// What the walk reads, in the order Down goes through them: all three, then each alone.
constexpr std::array<const BiorhythmCycle *, 4> kChoices{nullptr, &kPhysical, &kEmotional, &kIntellectual};

QString SpeedName(SweepSpeed speed)
{
    switch (speed) {
    case SweepSpeed::Slow:
        return ChartKeys::tr("slow");
    case SweepSpeed::Fast:
        return ChartKeys::tr("fast");
    case SweepSpeed::Normal:
        break;
    }
    return ChartKeys::tr("normal");
}

QString MarkName(WalkMark mark, const BiorhythmCycle &cycle)
{
    const QString name = ChartReadings::CycleName(cycle);
    switch (mark) {
    case WalkMark::Peak:
        return ChartKeys::tr("Peak of %1.").arg(name);
    case WalkMark::Trough:
        return ChartKeys::tr("Trough of %1.").arg(name);
    case WalkMark::CrucialDay:
        break;
    }
    return ChartKeys::tr("Crucial day of %1.").arg(name);
}

QString NothingToReach(WalkMark mark, int step)
{
    switch (mark) {
    case WalkMark::Peak:
        return ChartKeys::tr("No peak ahead in the calendar.");
    case WalkMark::Trough:
        return ChartKeys::tr("No trough ahead in the calendar.");
    case WalkMark::CrucialDay:
        break;
    }
    return step > 0 ? ChartKeys::tr("No crucial day ahead in the calendar.") : ChartKeys::tr("No crucial day before in the calendar.");
}

}  // namespace

ChartKeys::ChartKeys(GraphPage &graph, const AppState &state, const DateNames &names, std::filesystem::path settingsFolder,
                     std::filesystem::path programFolder, QObject *parent)
    : QObject(parent), graph_(graph), chart_(graph.Chart()), state_(state), names_(names),
      settingsFolder_(std::move(settingsFolder)), programFolder_(std::move(programFolder)),
      view_(ReadViewSettings(settingsFolder_))
{
    chart_.installEventFilter(this);
}

QString ChartKeys::KeysText()
{
    return tr("Chart keys: Left and Right, a day; Home and End, the first and the last day; Up and Down, "
              "all cycles or one; Page Down and Page Up, the next and the previous crucial day; ] and [, the next "
              "peak and trough; P, play the chart as sound, P or Space to stop; + and -, the sound's speed; Esc "
              "while playing, stop the sound; H, these keys.");
}

QString ChartKeys::KeysTip()
{
    // A tooltip wraps only as rich text: the groups are broken apart at their semicolons, and
    // pre-wrap still wraps a group too long for the tip's width. Escaped, as a translation may
    // hold a character that markup would take. Only the space after a break goes: French keeps
    // its space before the semicolon.
    QStringList lines;
    for (QString group : KeysText().split(QLatin1Char(';'))) {
        while (!group.isEmpty() && group.front().isSpace())
            group.remove(0, 1);
        lines << group.toHtmlEscaped();
    }
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(lines.join(QStringLiteral(";<br>")));
}

QString ChartKeys::ChoiceName() const
{
    const BiorhythmCycle *cycle = graph_.WalkCycle();
    return cycle ? ChartReadings::CycleName(*cycle) : tr("All cycles");
}

bool ChartKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &chart_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift is allowed: on many layouts + and the brackets need it or another level.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Up: ChooseCycle(-1); return true;
    case Qt::Key_Down: ChooseCycle(1); return true;
    case Qt::Key_PageDown: Jump(WalkMark::CrucialDay, 1); return true;
    case Qt::Key_PageUp: Jump(WalkMark::CrucialDay, -1); return true;
    case Qt::Key_BracketRight: Jump(WalkMark::Peak, 1); return true;
    case Qt::Key_BracketLeft: Jump(WalkMark::Trough, 1); return true;
    case Qt::Key_P: PlayOrStop(); return true;
    case Qt::Key_Space:
        StopSound();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal: ChangeSpeed(1); return true;
    case Qt::Key_Minus: ChangeSpeed(-1); return true;
    case Qt::Key_H: TellKeys(); return true;
    default: return false;
    }
}

void ChartKeys::ChooseCycle(int by)
{
    const auto now = std::find(kChoices.begin(), kChoices.end(), graph_.WalkCycle()) - kChoices.begin();
    const auto next = (now + by + static_cast<long>(kChoices.size())) % static_cast<long>(kChoices.size());
    graph_.SetWalkCycle(kChoices[static_cast<std::size_t>(next)]);
    chart_.SetCursor(chart_.CursorOffset(), tr("Reading %1.").arg(ChoiceName()));
}

void ChartKeys::Jump(WalkMark mark, int step)
{
    std::vector<const BiorhythmCycle *> cycles;
    if (graph_.WalkCycle())
        cycles = {graph_.WalkCycle()};
    else
        cycles = {&kPhysical, &kEmotional, &kIntellectual};
    const auto from = AddToDate(state_.CurrentDate, DateUnit::Day, chart_.CursorOffset());
    const auto found = from ? NextMark(state_.BirthDate, *from, cycles, mark, step) : std::nullopt;
    if (!found) {
        chart_.Announce(NothingToReach(mark, step));
        return;
    }
    int offset = DayDifference(state_.CurrentDate, found->day);
    QString first = MarkName(mark, *found->cycle);
    // Beyond the chart's days the chart's date steps to the day found, as the day buttons would
    // step it, so the walk goes on there.
    if (std::abs(offset) > kHalfSpan && graph_.StepChartBy(offset)) {
        first = tr("Chart moved to %1.").arg(QString::fromStdString(SpokenDateText(state_.CurrentDate, names_))) +
                QLatin1Char(' ') + first;
        offset = 0;
    }
    chart_.SetCursor(offset, first);
}

bool ChartKeys::SoundPlaying() const { return player_ && player_->IsPlaying(); }

bool ChartKeys::StopSound()
{
    if (!SoundPlaying())
        return false;
    player_->Stop();
    return true;
}

void ChartKeys::PlayOrStop()
{
    if (StopSound())
        return;
    if (!player_) {
        player_ = new SoundPlayer(programFolder_, this);
        connect(player_, &SoundPlayer::dayReached, this,
                [this](const BiorhythmCycle *, int dayIndex) { chart_.FollowCursor(dayIndex - kHalfSpan); });
        // The day where the sound ended is read.
        connect(player_, &SoundPlayer::playingEnded, this, [this](SoundPlayer::Ending ending) {
            if (ending == SoundPlayer::Ending::OutputLost)
                TellTrouble(tr("Sound output lost."));
            else
                chart_.SetCursor(chart_.CursorOffset(), tr("Sound stopped."));
        });
    }
    sounding_ = SweepCycles::All;
    if (graph_.WalkCycle() == &kPhysical)
        sounding_ = SweepCycles::Physical;
    else if (graph_.WalkCycle() == &kEmotional)
        sounding_ = SweepCycles::Emotional;
    else if (graph_.WalkCycle() == &kIntellectual)
        sounding_ = SweepCycles::Intellectual;
    if (PlaySweep(std::nullopt))
        chart_.Announce(tr("Playing %1.").arg(ChoiceName()));
}

bool ChartKeys::PlaySweep(std::optional<SweepPlace> from)
{
    QString error;
    if (player_->Play(SynthesizeSweep({state_.BirthDate, state_.CurrentDate, sounding_, view_.sweepSpeed, view_.sweepPitch}),
                      &error, from))
        return true;
    TellTrouble(tr("No sound output: %1.").arg(error));
    return false;
}

void ChartKeys::TellTrouble(const QString &trouble)
{
    // Heard before the day, and shown beside the chart, where a sighted user has nothing else;
    // a reason may hold a folder's name, shown as text.
    TellAndShow(trouble, Qt::convertFromPlainText(trouble));
}

void ChartKeys::TellAndShow(const QString &told, const QString &tip)
{
    chart_.Announce(told);
    QToolTip::showText(chart_.mapToGlobal(chart_.rect().center()), tip, &chart_);
}

void ChartKeys::ChangeSpeed(int by)
{
    constexpr std::array<SweepSpeed, 3> kSpeeds{SweepSpeed::Slow, SweepSpeed::Normal, SweepSpeed::Fast};
    const auto now = std::find(kSpeeds.begin(), kSpeeds.end(), view_.sweepSpeed) - kSpeeds.begin();
    const auto next = std::clamp<long>(now + by, 0, static_cast<long>(kSpeeds.size()) - 1);
    view_.sweepSpeed = kSpeeds[static_cast<std::size_t>(next)];
    // Kept at once: a view setting is small, and the record's exit is no place for it. Where it
    // cannot be kept, the speed holds for this run and the next start takes the default. The
    // file's other settings are kept as it holds them: the Days window writes its own there.
    static_cast<void>(ChangeViewSettings(settingsFolder_, [this](ViewSettings &kept) { kept.sweepSpeed = view_.sweepSpeed; }));
    // A sound playing goes on at the new speed from the day it has reached.
    if (next != now && SoundPlaying() && !PlaySweep(player_->Place()))
        return;
    const QString speed = tr("Sound speed %1.").arg(SpeedName(view_.sweepSpeed));
    chart_.Announce(next == now ? speed + QLatin1Char(' ') + (by > 0 ? tr("The fastest.") : tr("The slowest.")) : speed);
}

void ChartKeys::TellKeys() { TellAndShow(KeysText(), KeysTip()); }

}  // namespace ondrix
