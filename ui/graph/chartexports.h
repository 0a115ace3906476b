// SPDX-License-Identifier: MIT
// The chart's menu's work on files: copying, saving, printing and exporting what the chart
// shows, read from the state when an item is chosen.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

#include "core/dates.h"
#include "storage/wholefile.h"
#include "ui/export/savewithdialog.h"

class QWidget;

namespace ondrix {

class AppStateModel;
class ChartView;
struct ChartDrawing;

class ChartExports : public QObject {
    Q_OBJECT
public:
    // Dialogs open over window; chart is the view whose picture is copied and saved. Nothing is
    // written over the program's own files in settingsFolder.
    ChartExports(const AppStateModel &model, ChartView &chart, DateNames names, std::filesystem::path settingsFolder,
                 QWidget *window);

    void CopyChart();
    // Proposes "Ondrix <date>.png" in the user's pictures folder (home when there is none), as a
    // PNG, SVG or PDF file; an empty choice saves nothing, and a failed save says why.
    void SaveChartAs();
    // Asks for a printer and prints the chart with the legend's rows beneath it.
    void PrintChart();
    // Asks how many months ahead and where, then writes the crucial days from the chart's date
    // as an iCalendar file; a failure says why and leaves any existing file as it was.
    void ExportCrucialDays();

    // The calendar's drawing through the same dialog and questions as Save Chart As, over the
    // calendar's window; the file saved, if any, for the window to tell.
    std::optional<QString> SaveCalendarAs(const ChartDrawing &drawing, const QString &proposedName, QWidget *parent);

    QString ProposedFileName() const;
    // As PNG, SVG or PDF by the file's suffix (PNG for any other). False, with the reason in
    // error, when the file could not be written whole; an existing file is then left as it was.
    bool SaveChart(const QString &file, QString *error = nullptr, WholeFile::Mode mode = WholeFile::Mode::Whole);

    // The user's pictures folder, or home when there is none.
    static QString SaveFolder();

private:
    // Asks where, as PNG, SVG or PDF (the proposed name's suffix first), then whether to replace,
    // then saves, over parent; a failure is shown by failure's words. The file saved, if any.
    std::optional<QString> SaveDrawingAs(QWidget *parent, const QString &title, const QString &proposedName,
                                         const SaveWithDialog::Contents &contents,
                       const QString &failure);
    // Whose chart, for a file's name: the shown person, and the compared one after "and".
    QString WhoseChart() const;
    ChartDrawing Drawing() const;
    QByteArray ChartBytes(const QString &file, QString *error) const;
    // A drawing as PNG, SVG or PDF by the file's suffix; empty, with the reason in error, when it
    // cannot be made.
    static QByteArray DrawingBytes(const ChartDrawing &drawing, const QString &file, QString *error);

    const AppStateModel &model_;
    ChartView &chart_;
    DateNames names_;
    std::filesystem::path settingsFolder_;
    QWidget *window_;
    int monthsAhead_ = 12;  // the last choice, for the rest of the run
};

}  // namespace ondrix
