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
    // Plays the chart's sweep as the walk and speed choose it, from its start or from a day; a
    // failure is told.
    bool PlaySweep(std::optional<SweepPlace> from);
    void TellTrouble(const QString &trouble);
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
};

}  // namespace ondrix
