// SPDX-License-Identifier: MIT
// Ondrix without its window: the legend, the days, the crucial days, the chart and how two
// people fit, for scripts and panels; and a word from the desktop on crucial days.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/appstate.h"

namespace ondrix {

// What the desktop is told on a crucial day.
struct Notice {
    QString summary;  // "Crucial day today: Physical", with the person's name when there is a list,
                      // or "Crucial day today for Anna, Ben, Cy and 4 others"
    QString body;     // the day's legend, or each named person's crucial cycles
};

// The chart of the state as a file's bytes, "png", "svg" or "pdf" by suffix, at the pixel ratio;
// empty when it could not be made, with why when that can be told. Only the window's program
// draws: it has the fonts.
using ChartWriter = std::function<QByteArray(const AppState &state, const QString &suffix, int pixelRatio, QString *why)>;

// The calendar of the state's person as a file's bytes, "png", "svg" or "pdf" by suffix: the month
// (1..12) of the year, or the whole year when month is 0; empty when it could not be made, with
// why when that can be told.
using CalendarWriter =
    std::function<QByteArray(const AppState &state, int year, int month, const QString &suffix, QString *why)>;

// What only the window's program does for the command line: it has the fonts and the session bus.
struct CommandLineHelpers {
    ChartWriter writeChart;                                   // without it, --chart fails
    std::function<int(const std::vector<Notice> &)> notify;  // without it, notices are printed
    CalendarWriter writeCalendar;                             // without it, --calendar writes text only
};

// Runs the command the application's arguments name and gives the exit status: 0 done, 1 a file
// could not be written, 2 the arguments were wrong. Never opens a window or writes the settings
// record. The application object exists already.
int RunCommandLine(const CommandLineHelpers &helpers);

// The same for the arguments given (the program's name first), with the window's files in
// settingsFolder when given: the command line run in process, as the fuzzer runs it. --help and
// --version end the process, as they do on the command line.
int RunCommandLine(const QStringList &arguments, const CommandLineHelpers &helpers,
                   const std::optional<std::filesystem::path> &settingsFolder);

}  // namespace ondrix
