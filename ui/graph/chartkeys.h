// SPDX-License-Identifier: MIT
// The chart's keys beyond the day-by-day walk: which cycle the walk reads, jumps to the next
// crucial day, peak or trough, and the chart as sound.
#pragma once

#include <QObject>
#include <filesystem>
#include <optional>

#include "core/appstate.h"
#include "core/chartwalk.h"
#include "core/sweep.h"
#include "storage/viewsettingsfile.h"

namespace ondrix {

class ChartView;
class GraphPage;
class SoundPlayer;

class ChartKeys : public QObject {
    Q_OBJECT
public:
    // The speed and pitch range are read from, and kept in, the view settings of settingsFolder;
    // the sound plugin is loaded from programFolder at the first sound.
    ChartKeys(GraphPage &graph, const AppState &state, const DateNames &names, std::filesystem::path settingsFolder,
              std::filesystem::path programFolder, QObject *parent);

    // Stops the chart's sound; true when it was playing, so that Esc then stops only the sound.
    bool StopSound();
    bool SoundPlaying() const;

    // What H tells.
    static QString KeysText();
    // What H shows: the same, a group of keys to a line, so that it never runs past the screen.
    static QString KeysTip();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ChooseCycle(int by);
    void Jump(WalkMark mark, int step);
    void PlayOrStop();
    // Plays the chart's sweep of the cycles sounding at the speed chosen, from its start or from
    // a day; a failure is told.
    bool PlaySweep(std::optional<SweepPlace> from);
    void TellTrouble(const QString &trouble);
    // Told to a screen reader, and shown as a tooltip (rich text) beside the chart.
    void TellAndShow(const QString &told, const QString &tip);
    void ChangeSpeed(int by);
    void TellKeys();
    QString ChoiceName() const;

    GraphPage &graph_;
    ChartView &chart_;
    const AppState &state_;
    DateNames names_;
    std::filesystem::path settingsFolder_;
    std::filesystem::path programFolder_;
    ViewSettings view_;
    SoundPlayer *player_ = nullptr;  // made at the first sound
    // The cycles of the sound playing, as P found the walk's choice: Up and Down while it plays
    // change what is read, not what is heard, and a new speed goes on with the same.
    SweepCycles sounding_ = SweepCycles::All;
};

}  // namespace ondrix
