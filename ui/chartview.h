// The picture box that shows the chart, with its context menu.
#pragma once

#include <QStringList>
#include <QFont>
#include <QStandardPaths>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/dates.h"

namespace ondrix {

class PainterPlotSurface;
class PlotSurface;

// The picture box that shows the chart's off-screen image; it never draws on its own.
// Its context menu copies, saves or prints the picture.
class ChartView : public QWidget {
    Q_OBJECT
public:
    // geometry includes the one-pixel border around the picture.
    ChartView(const QRect &geometry, const QFont &font, QWidget *parent);
    ~ChartView() override;
    PainterPlotSurface &Surface() { return *surface_; }
    // A new, blank surface at the ratio; what was drawn must be drawn again.
    void UsePixelRatio(qreal devicePixelRatio);

    QImage ChartImage();
    void CopyChart();
    // Proposes "Ondrix <date>.png" in the user's pictures folder (home when there is none), as a
    // PNG, SVG or PDF file; an empty choice saves nothing, and a failed save says why.
    void SaveChartAs();
    // Asks for a printer and prints the chart with the legend's rows beneath it.
    void PrintChart();
    // The text printed under the chart, the legend's rows.
    void SetPrintedLegend(QStringList rows) { legend_ = std::move(rows); }
    void SetChartDate(DateSerial date) { chartDate_ = date; }
    void SetBirthDate(DateSerial date) { birthDate_ = date; }
    // How the chart is drawn anew, for the files that keep it as lines and text.
    void SetDrawing(std::function<void(PlotSurface &)> drawing) { drawing_ = std::move(drawing); }
    // Asks how many months ahead and where, then writes the crucial days from the chart's date
    // as an iCalendar file; a failure says why and leaves any existing file as it was.
    void ExportCrucialDays();
    QString ProposedFileName() const;
    // As PNG, SVG or PDF by the file's suffix (PNG for any other). False, with the reason in
    // error, when the file could not be written whole; an existing file is then left as it was.
    bool SaveChart(const QString &file, QString *error = nullptr);
    static QString SaveFolder();
    // The folder of that kind when it exists, else the home folder.
    static QString FolderOrHome(QStandardPaths::StandardLocation location);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<PainterPlotSurface> surface_;
    QFont font_;
    std::function<void(PlotSurface &)> drawing_;
    QStringList legend_;
    DateSerial chartDate_ = 0;
    DateSerial birthDate_ = 0;
    int monthsAhead_ = 12;  // the last choice, for the rest of the run
};

}  // namespace ondrix
