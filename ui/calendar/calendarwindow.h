// SPDX-License-Identifier: MIT
// The Calendar window: the month of the chart's date as a grid of days, or the year, following the
// chart while open; a day chosen puts the chart on it; printed on one page or saved as a file.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "core/appstate.h"
#include "ui/export/chartexport.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;

namespace ondrix {

class CalendarGrid;

class CalendarWindow : public QWidget {
    Q_OBJECT
public:
    // saveAs writes a drawing through the program's save dialog, proposing the name given.
    // Saves the drawing over the window given; the file saved, if any.
    using SaveDrawing = std::function<std::optional<QString>(const ChartDrawing &drawing, const QString &proposedName, QWidget *parent)>;

    // A window of its own over window; it reads the state whenever Refresh is called.
    CalendarWindow(const AppState &state, SaveDrawing saveAs, QWidget *window);

    // The person, the chart's date or the colours changed.
    void Refresh();

    CalendarGrid &Grid() const { return *grid_; }
    // What Print and Save As take: the month shown, or the year.
    ChartDrawing Drawing() const;
    // False when the printer or its file could not be written.
    bool PrintTo(QPagedPaintDevice &printer) const;
    void Print();
    void SaveAs();
    // "Ann calendar 2024-03-01.pdf": the month's first day, or the year's.
    QString ProposedFileName() const;

signals:
    // The chart should show this day, as a step would.
    void dayChosen(DateSerial date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The print job's name: the window's title and what it shows.
    QString JobName() const;
    void ShowTitle();
    void StepView(int count, QWidget *button);

    const AppState &state_;
    SaveDrawing saveAs_;
    CalendarGrid *grid_;
    QLabel *title_;
    QPushButton *year_;
    QPushButton *saveButton_;
};

}  // namespace ondrix
