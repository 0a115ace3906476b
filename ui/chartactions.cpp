/*
 * Turns the chart's menu commands into work: copying the shown picture, saving it as PNG, SVG or
 * PDF, printing it, and writing an iCalendar file of crucial days. Each command reads the shared
 * application state and the graph page at the moment it runs, so it always acts on the chart as it
 * stands. Saving passes both the shown picture and a function that draws the chart again, so the
 * vector formats are redrawn from the same state and switches as the screen. File problems come
 * back as a message and are shown in a warning box.
 */
#include "ui/chartactions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <array>

#include "core/biorhythm.h"
#include "storage/crucialcalendar.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chartexport.h"
#include "ui/chartprinting.h"
#include "ui/chartview.h"
#include "ui/graphpage.h"
#include "ui/wholefile.h"

namespace ondrix {

// The object is a child of the window and the actions are its children, so both are destroyed with
// the window.
ChartActions::ChartActions(const AppState &state, GraphPage &graph, DateNames names, QWidget *window)
    : QObject(window), state_(state), graph_(graph), names_(std::move(names)), window_(window)
{
    // Each action's triggered signal calls the given member function of this object.
    const auto add = [this](const QString &text, void (ChartActions::*work)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, work);
        actions_.append(action);
    };
    add(tr("Copy Chart"), &ChartActions::CopyChart);
    add(tr("Save Chart As…"), &ChartActions::SaveChartAs);
    add(tr("Print…"), &ChartActions::PrintChart);
    add(tr("Export Crucial Days…"), &ChartActions::ExportCrucialDays);
}

QStringList ChartActions::LegendRows() const
{
    QStringList rows;
    // The legend is for the day number counted from the birth date to the current date.
    for (const std::string &row : LegendTextsOf(DayNumber(state_.BirthDate, state_.CurrentDate)))
        rows.append(QString::fromStdString(row));
    return rows;
}

void ChartActions::CopyChart() { QGuiApplication::clipboard()->setImage(graph_.Chart().Image()); }

QString ChartActions::ProposedFileName() const
{
    // Each part is zero-padded, so a month of 4 becomes "04" and a year below 1000 gets leading
    // zeros.
    return QStringLiteral("Ondrix %1-%2-%3.png")
        .arg(YearOf(state_.CurrentDate), 4, 10, QLatin1Char('0'))
        .arg(MonthOf(state_.CurrentDate), 2, 10, QLatin1Char('0'))
        .arg(DayOf(state_.CurrentDate), 2, 10, QLatin1Char('0'));
}

bool ChartActions::SaveChart(const QString &file, QString *error)
{
    const ChartView &chart = graph_.Chart();
    const QImage picture = chart.Image();
    const ChartSwitches switches = graph_.Switches();
    // The switches are copied into the closure; the state is read through this when the drawing
    // runs.
    const auto draw = [this, switches](PlotSurface &surface) { DrawGraph(surface, state_, switches, names_); };
    // A name with an unknown suffix is saved as PNG.
    const ChartFormat format = ChartFormatOf(file).value_or(ChartFormat::Png);
    const QByteArray bytes = EncodeChart(
        {picture, picture.deviceIndependentSize().toSize(), chart.ChartFont(), draw, LegendRows(),
         QStringLiteral("Ondrix ") + QString::fromStdString(LongDateText(state_.CurrentDate))},
        format);
    if (bytes.isEmpty()) {
        if (error)
            *error = tr("The picture could not be made.");
        return false;
    }
    return WholeFile::Write(file, bytes, error);
}

QString ChartActions::FolderOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString ChartActions::SaveFolder() { return FolderOrHome(QStandardPaths::PicturesLocation); }

void ChartActions::SaveChartAs()
{
    const QString title = tr("Save Chart As");
    const QStringList filters{tr("PNG images (*.png)"), tr("SVG drawings (*.svg)"), tr("PDF documents (*.pdf)")};
    constexpr std::array formats{ChartFormat::Png, ChartFormat::Svg, ChartFormat::Pdf};
    const auto formatOf = [&](const QString &filter) {
        // indexOf gives -1 for a filter not in the list, which max clamps to 0, i.e. PNG; the
        // indices follow the order of filters.
        return formats[static_cast<std::size_t>(std::max(0, int(filters.indexOf(filter))))];
    };
    QFileDialog dialog(window_, title, QDir(SaveFolder()).filePath(ProposedFileName()));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The name proposed and the suffix added follow the format chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        // Keeps the proposed base name and swaps its suffix, so "Ondrix ….png" becomes "Ondrix
        // ….svg" when SVG is chosen.
        const QString suffix = SuffixOf(formatOf(filter));
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(QFileInfo(ProposedFileName()).completeBaseName() + QLatin1Char('.') + suffix);
    });
    // Cancelling, or accepting with nothing chosen, leaves quietly.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString file = dialog.selectedFiles().constFirst();
    // A dialog of the desktop's may leave the suffix off; the name then takes the chosen format's,
    // and an existing file of that name is not replaced unasked.
    if (!ChartFormatOf(file)) {
        file += QLatin1Char('.') + SuffixOf(formatOf(dialog.selectedNameFilter()));
        if (QFileInfo::exists(file)
            && QMessageBox::question(window_, title,
                                     tr("%1 already exists.\nDo you want to replace it?")
                                         .arg(QFileInfo(file).fileName()))
                != QMessageBox::Yes)
            return;
    }
    QString error;
    // SaveChart fills error with the reason, from encoding or from writing the file.
    if (!SaveChart(file, &error))
        QMessageBox::warning(window_, title,
                             tr("The chart could not be saved as %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(file), error));
}

void ChartActions::ExportCrucialDays()
{
    const QString title = tr("Export Crucial Days");
    bool accepted = false;
    // Asks for 1 to 60 months, starting from the last answer given; cancelling leaves monthsAhead_
    // unchanged.
    const int months = QInputDialog::getInt(
        window_, title,
        tr("Crucial days for how many months, from %1?").arg(QString::fromStdString(LongDateText(state_.CurrentDate))),
        monthsAhead_, 1, 60, 1, &accepted);
    if (!accepted)
        return;
    monthsAhead_ = months;
    QFileDialog dialog(window_, title,
                       QDir(FolderOrHome(QStandardPaths::DocumentsLocation)).filePath(QString::fromLatin1(kCrucialCalendarName)),
                       tr("iCalendar files (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    // The calendar covers the chosen months from the current date and carries a stamp of the
    // present moment.
    const std::string calendar = CrucialDaysCalendar(state_.BirthDate, state_.CurrentDate, months, CalendarStampNow());
    QString error;
    if (!WholeFile::Write(file, QByteArray::fromStdString(calendar), &error))
        QMessageBox::warning(window_, title,
                             tr("The crucial days could not be saved as %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(file), error));
}

// The ondrix:: qualifier reaches the free printing function, since the bare name would find this
// member instead.
void ChartActions::PrintChart() { ondrix::PrintChart(window_, graph_.Chart().Image(), LegendRows()); }

}  // namespace ondrix
