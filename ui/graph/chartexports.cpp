// SPDX-License-Identifier: MIT
#include "ui/graph/chartexports.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "core/biorhythm.h"
#include "core/filenames.h"
#include "storage/crucialcalendar.h"
#include "ui/chart/chartdrawing.h"
#include "ui/chart/chartreadings.h"
#include "ui/export/chartexport.h"
#include "ui/export/chartprinting.h"
#include "ui/export/filenames.h"
#include "ui/export/filewriter.h"
#include "ui/export/monthsdialog.h"
#include "ui/export/savewithdialog.h"
#include "ui/graph/chartview.h"
#include "ui/state/appstatemodel.h"

namespace ondrix {

// Parented to window, so Qt deletes it along with the window; model and chart are held by
// reference and must outlive it.
ChartExports::ChartExports(const AppStateModel &model, ChartView &chart, DateNames names,
                           std::filesystem::path settingsFolder, QWidget *window)
    : QObject(window), model_(model), chart_(chart), names_(std::move(names)), settingsFolder_(std::move(settingsFolder)),
      window_(window)
{
}

ChartDrawing ChartExports::Drawing() const
{
    // Rebuilt at each call from the model's current state and switches and the view's present
    // image and font, so every save or print matches what the chart shows at that moment.
    return MakeChartDrawing(model_.State(), model_.Switches(), names_, chart_.Image(), chart_.ChartFont());
}

// Puts only the view's image on the clipboard, without building a drawing.
void ChartExports::CopyChart() { QGuiApplication::clipboard()->setImage(chart_.Image()); }

QString ChartExports::ProposedFileName() const
{
    // Joins whose chart it is, the translated word "chart", the chart's date and the png suffix;
    // the save dialog still offers SVG and PDF.
    return QString::fromStdString(ondrix::ProposedFileName(WhoseChart().toStdString(), tr("chart").toStdString(),
                                                           model_.State().CurrentDate, "png"));
}

QString ChartExports::WhoseChart() const
{
    const AppState &state = model_.State();
    const std::string shown = ShownName(state);
    const Person *other = ComparedOnChart(state);
    // With no compared person on the chart, the shown name alone; otherwise each name goes through
    // KeyName with its own birth date.
    if (!other)
        return QString::fromStdString(shown);
    return tr("%1 and %2").arg(QString::fromStdString(KeyName(shown, state.BirthDate)),
                               QString::fromStdString(KeyName(other->name, other->birth)));
}

QString ChartExports::SaveFolder() { return FolderOrHome(QStandardPaths::PicturesLocation); }

QByteArray ChartExports::ChartBytes(const QString &file, QString *error) const { return DrawingBytes(Drawing(), file, error); }

QByteArray ChartExports::DrawingBytes(const ChartDrawing &drawing, const QString &file, QString *error)
{
    QString missing;
    // A suffix that ChartFormatOf does not recognise falls back to PNG; an empty result means
    // failure, and whether missing was filled picks which of the two messages goes to error.
    const QByteArray bytes = EncodeChart(drawing, ChartFormatOf(file).value_or(ChartFormat::Png), &missing);
    // The reason is written only when the caller passed somewhere to put it; callers must test the
    // bytes, not error.
    if (bytes.isEmpty() && error)
        *error = missing.isEmpty()
                     ? tr("The picture could not be made.")
                     : tr("SVG files cannot be written: the part of Ondrix that writes them is missing or damaged (%1).").arg(missing);
    return bytes;
}

bool ChartExports::SaveChart(const QString &file, QString *error, WholeFile::Mode mode)
{
    const QByteArray bytes = ChartBytes(file, error);
    // Short-circuits: when encoding failed, FileWriter is never called and error already holds
    // DrawingBytes' reason.
    return !bytes.isEmpty() && FileWriter::Write(file, bytes, settingsFolder_, error, mode);
}

std::optional<QString> ChartExports::SaveDrawingAs(QWidget *parent, const QString &title, const QString &proposedName,
                                                   const SaveWithDialog::Contents &contents, const QString &failure)
{
    const SaveWithDialog save(parent, title,
                              {{tr("PNG images (*.png)"), SuffixOf(ChartFormat::Png)},
                               {tr("SVG drawings (*.svg)"), SuffixOf(ChartFormat::Svg)},
                               {tr("PDF documents (*.pdf)"), SuffixOf(ChartFormat::Pdf)}},
                              settingsFolder_);
    // The proposed name is placed in the pictures folder, or home when there is none.
    return save.Save(QDir(SaveFolder()).filePath(proposedName), contents, failure);
}

void ChartExports::SaveChartAs()
{
    const auto saved = SaveDrawingAs(window_, tr("Save Chart As"), ProposedFileName(),
                                     [this](const QString &file, QString *error) { return ChartBytes(file, error); },
                                     tr("The chart could not be saved as %1.\n\n%2"));
    if (saved)
        chart_.TellStatus(tr("Saved as %1.").arg(QDir::toNativeSeparators(*saved)));
}

std::optional<QString> ChartExports::SaveCalendarAs(const ChartDrawing &drawing, const QString &proposedName, QWidget *parent)
{
    return SaveDrawingAs(
        parent, tr("Save Calendar As"), proposedName,
        [&drawing](const QString &file, QString *error) { return DrawingBytes(drawing, file, error); },
        tr("The calendar could not be saved as %1.\n\n%2"));
}

void ChartExports::ExportCrucialDays()
{
    const QString title = tr("Export Crucial Days");
    const AppState &state = model_.State();
    MonthsDialog ask(title,
                     tr("Crucial days for how many months (1 to 60), from %1?")
                         .arg(QString::fromStdString(LongDateText(state.CurrentDate, names_))),
                     monthsAhead_, window_);
    // A cancelled dialog leaves monthsAhead_ as it was and asks nothing more.
    if (ask.exec() != QDialog::Accepted)
        return;
    // Kept so the next export offers the same count.
    monthsAhead_ = ask.Months();
    const std::string shown = ShownName(state);
    const QString fileName = QString::fromStdString(
        ondrix::ProposedFileName(shown, tr("crucial days").toStdString(), state.CurrentDate, "ics"));
    const SaveWithDialog save(window_, title, {{tr("iCalendar files (*.ics)"), QStringLiteral("ics")}}, settingsFolder_);
    const auto saved = save.Save(
        QDir(FolderOrHome(QStandardPaths::DocumentsLocation)).filePath(fileName),
        [&](const QString &, QString *) {
            // An empty shown name gives the bare title; otherwise the name follows after a comma.
            const std::string calendarName =
                shown.empty() ? kCrucialCalendarTitle : std::string(kCrucialCalendarTitle) + ", " + shown;
            return QByteArray::fromStdString(
                CrucialDaysCalendar(state.BirthDate, state.CurrentDate, monthsAhead_, CalendarStampNow(), calendarName));
        },
        tr("The crucial days could not be saved as %1.\n\n%2"));
    // Success is told in the chart's status, with the path in the platform's separators.
    if (saved)
        chart_.TellStatus(tr("Crucial days saved as %1.").arg(QDir::toNativeSeparators(*saved)));
}

// The job name comes from the state and date names, read at the moment of printing.
void ChartExports::PrintChart() { ondrix::PrintChart(window_, Drawing(), ChartJobName(model_.State(), names_)); }

}  // namespace ondrix
