// SPDX-License-Identifier: MIT
// The program's one window: the tab strip, the three pages and the Exit button.
#pragma once

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/appstate.h"
#include "core/indexedarray.h"
#include "lifecycle/lifecycle.h"
#include "storage/settingsfile.h"
#include "ui/state/appstatemodel.h"

class QPushButton;
class QTabWidget;

namespace ondrix {

class AboutPage;
class AfterFirstFrame;
class ChartKeys;
class ChartMenu;
class GraphPage;
class SettingsPage;

class frmMain : public QWidget, private WindowSteps {
    Q_OBJECT
    // The tests look inside, to check the state against what the window shows.
    friend class WindowProbe;

public:
    // settingsFolder holds "Ondrix.dat"; programFolder holds "Ondrix.txt".
    frmMain(std::filesystem::path settingsFolder, std::filesystem::path programFolder);
    ~frmMain() override;

    // The window's load event: runs the start-up sequence, which shows the window; once its
    // first frame is painted, reads the people the user keeps.
    void Form_Load();
    // After Form_Load: the chart of the listed person of that name (in any case; one not in the
    // list leaves the birth date as it was) on the day, on the Graph page. The list is read anew:
    // whoever asks (the desktop's search) has just read it so.
    void ShowPersonOnDay(const std::optional<std::string> &name, std::optional<DateSerial> day);
    // Runs the job once the window's first frame has been painted (from the loop's next turn when
    // it already has): for what the first frame does not need.
    void WhenFirstFramePainted(std::function<void()> job);
    // The window's unload event: saves the record, once, whatever asks first; false when it
    // could not be written.
    bool Form_Unload();
    // Once Form_Unload has run: the window is closing and keeps nothing more.
    bool Unloaded() const { return unloaded_; }
    // The close that follows is the session's or a signal's: a failed save is then written to
    // standard error, not asked about.
    void CloseWithoutQuestions() { questionsAllowed_ = false; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TabStrip1_Click();
    // Ctrl+Tab and its kin: the next or the previous page, round.
    void SwitchPage(int by);
    void Command1_Click();

    void PixelRatioMayHaveChanged();
    // The record written whole, as at exit, when it differs from the one last written.
    void WriteRecordIfChanged();
    // Reads the people file; a damaged one is set aside and the user told.
    void LoadPeople();
    // That the settings folder cannot be written, told once at start-up.
    void TellSettingsLost();

    // Start-up steps the window supplies.

    void FillDateFields(DateGroup group, std::chrono::year_month_day date) override;
    void ShowWindow() override;
    void PlaceFrames() override;
    void LoadAboutText() override;
    void ShowFirstColorSlot() override;
    void HideFrames() override;
    void SelectAboutTab() override;

    QPushButton *Command1;
    QTabWidget *TabStrip1;
    OneBased<QWidget *, 3> Frame{};
    SettingsPage *settingsPage;
    GraphPage *graphPage;
    AboutPage *aboutPage;
    ChartMenu *chartMenu;
    ChartKeys *chartKeys;
    AfterFirstFrame *afterFirstFrame_;

    AppStateModel model_;
    std::filesystem::path settingsFolder_;
    std::filesystem::path programFolder_;
    bool unloaded_ = false;
    bool questionsAllowed_ = true;
    bool lossTold_ = false;  // at start-up, that the folder cannot keep the settings
    bool peopleRead_ = false;  // at start-up, or for a window opened on a person
    bool damageInPlaceTold_ = false;  // that the list could not be read whole nor kept aside
    // Every change of the record follows the user's input: a second after the last input of a
    // burst, the record is written if it changed, so a crash or a power cut loses at most that.
    QTimer recordWrite_;
    std::optional<SettingsRecord> recordWritten_;
    qreal pixelRatio_ = 0;  // of the chart and the About picture
};

}  // namespace ondrix
