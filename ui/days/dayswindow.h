// SPDX-License-Identifier: MIT
// The Days window: the days from the chart's date as a table, with the crucial days alone, the
// further cycles, and the table copied, saved as CSV or printed.
#pragma once

#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/chartspan.h"
#include "core/appstate.h"
#include "core/daysoptions.h"
#include "core/daystable.h"

class QCheckBox;
class QComboBox;
class QPagedPaintDevice;
class QPushButton;
class QTableView;

namespace ondrix {

class AppStateModel;
class DaysModel;

class DaysWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, over window; it follows the state while it is open, and starts with
    // options, which it keeps up to date, and in the view settings of settingsFolder. Nothing
    // chosen in Save As… is saved over the program's own files there.
    DaysWindow(const AppStateModel &model, DaysOptions &options, std::filesystem::path settingsFolder, QWidget *window);

    // The selected rows (all when none is) as tab-separated text with a header row.
    QString SelectionText() const;
    void Copy();
    void SaveAs();
    void Print();
    void PrintTo(QPagedPaintDevice &printer) const;
    // What the printed table is: whose days, born when, and the period.
    QString PrintHeading() const;
    QString ProposedFileName() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The selected rows, all when none is.
    std::vector<DayRow> ChosenRows() const;
    void Fill();
    // An option changed: the rows again, and the options kept for the next opening and run.
    void KeepOptions();
    // Whose days the table holds: the shown person, or while comparing the one chosen in whose_.
    bool ShowsCompared() const;
    std::string WhoseName() const;  // empty for an unnamed person
    std::string WhoseTitle() const;  // the name, or the birth date for someone unnamed

    const AppState &state_;
    DaysOptions &options_;
    std::filesystem::path settingsFolder_;
    DaysModel *model_;
    QTableView *table_;
    QComboBox *span_;
    QComboBox *whose_;  // only while comparing
    QCheckBox *crucialOnly_, *moreCycles_;
    QPushButton *copy_ = nullptr, *saveAs_ = nullptr;  // each tells what it did
    std::optional<DateSerial> compared_;  // whose switch the list was built for
};

}  // namespace ondrix
