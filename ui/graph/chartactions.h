// The work behind the chart's menu: copying, saving, printing and exporting what it shows.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <functional>

#include "core/appstate.h"
#include "core/dates.h"
#include "storage/peoplefile.h"
#include "storage/wholefile.h"
#include "ui/days/dayswindow.h"

#include <optional>

class QAction;
class QWidget;

namespace ondrix {

class CalendarWindow;
class DaysWindow;
struct ChartDrawing;
class GraphPage;

// Owned by the window; reads the application state when an item is chosen, so that every file
// holds what the chart shows at that moment.
class ChartActions : public QObject {
    Q_OBJECT
public:
    // Dialogs open over window. showBirthDate makes a date the one shown, through the Settings
    // page's birth date fields; the people file lives in settingsFolder.
    ChartActions(AppState &state, GraphPage &graph, DateNames names, std::function<void(DateSerial)> showBirthDate,
                 std::filesystem::path settingsFolder, QWidget *window);

    // The chart's menu, in its order.
    QList<QAction *> Actions() const { return actions_; }

    void CopyChart();
    // Proposes "Ondrix <date>.png" in the user's pictures folder (home when there is none), as a
    // PNG, SVG or PDF file; an empty choice saves nothing, and a failed save says why.
    void SaveChartAs();
    // Asks for a printer and prints the chart with the legend's rows beneath it.
    void PrintChart();
    // Asks how many months ahead and where, then writes the crucial days from the chart's date
    // as an iCalendar file; a failure says why and leaves any existing file as it was.
    void ExportCrucialDays();
    // The People dialog: the list of people, who is shown, and how two compare.
    void ShowPeople();
    // The Days window, one at a time; it follows the chart while open.
    void ShowDays();
    // The Calendar window, one at a time; it follows the chart while open, and a day chosen in it
    // puts the chart on that day.
    void ShowCalendar();
    void HideComparison();
    // Installs or removes the desktop's autostart entry that runs "ondrix --notify" at log-in.
    void RemindOnCrucialDays(bool remind);
    // ~/.config/autostart/org.example.Ondrix-reminder.desktop, or where XDG_CONFIG_HOME says.
    static QString ReminderEntryPath();

    // Reads the people file; a damaged one is set aside and the user told once, after start-up.
    void LoadPeople();
    // Applies the change to the list as the file holds it (another copy may have changed it) and
    // makes that the list shown; empty when done, else why not, in the user's language.
    QString SavePeople(const PeopleChange &change);

    QString ProposedFileName() const;
    // As PNG, SVG or PDF by the file's suffix (PNG for any other). False, with the reason in
    // error, when the file could not be written whole; an existing file is then left as it was.
    bool SaveChart(const QString &file, QString *error = nullptr, WholeFile::Mode mode = WholeFile::Mode::Whole);
    // The calendar's drawing through the same dialog and questions as Save Chart As.
    void SaveCalendarAs(const ChartDrawing &drawing, const QString &proposedName);

    // Writes through WholeFile, never over the program's own files in settingsFolder. False, with
    // the reason in the user's language in error, when it could not.
    static bool WriteFile(const QString &file, const QByteArray &bytes, const std::filesystem::path &settingsFolder,
                          QString *error, WholeFile::Mode mode = WholeFile::Mode::Whole);

    static QString SaveFolder();

private:
    using SaveWork = std::function<bool(const QString &file, QString *error, WholeFile::Mode mode)>;
    // Asks where, as PNG, SVG or PDF (the proposed name's suffix first), then whether to replace,
    // then saves; a failure is shown by failure's words, a success told on the chart.
    void SaveDrawingAs(const QString &title, const QString &proposedName, const SaveWork &save, const QString &failure);
    void Redraw();
    // Whose chart, for a file's name: the shown person, and the compared one after "and".
    QString WhoseChart() const;
    // Asks before an existing file (or link) is replaced, naming it; and, where its folder
    // cannot be written, whether to write over it in place. Nothing when the user declines.
    std::optional<WholeFile::Mode> ConfirmTarget(const QString &title, const QString &file) const;
    // How many months ahead, 1 to 60; an answer outside them is refused with its reason.
    std::optional<int> AskMonths(const QString &title);

    AppState &state_;
    GraphPage &graph_;
    DateNames names_;
    std::function<void(DateSerial)> showBirthDate_;
    std::filesystem::path settingsFolder_;
    QWidget *window_;
    QList<QAction *> actions_;
    QAction *hideComparison_ = nullptr;
    QAction *remind_ = nullptr;
    QPointer<DaysWindow> days_;
    DaysOptions daysOptions_;  // the Days window's span and switches, for the rest of the run
    QPointer<CalendarWindow> calendar_;
    int monthsAhead_ = 12;  // the last choice, for the rest of the run
};

}  // namespace ondrix
