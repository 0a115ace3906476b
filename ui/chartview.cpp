#include "ui/chartview.h"

#include <QClipboard>
#include <array>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>

#include "storage/crucialcalendar.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chartexport.h"
#include "ui/chartprinting.h"
#include "ui/controls.h"
#include "ui/wholefile.h"

namespace ondrix {

ChartView::ChartView(const QRect &geometry, const QFont &font, QWidget *parent) : QWidget(parent), font_(font)
{
    setGeometry(geometry);
    UsePixelRatio(devicePixelRatioF());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab, so that its context menu opens from the keyboard too.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Biorhythm chart"));
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    // The Menu key and Shift+F10 open the context menu, at the chart's centre.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        contextMenuEvent(&menu);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void ChartView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

ChartView::~ChartView() = default;

void ChartView::UsePixelRatio(qreal devicePixelRatio)
{
    // The single-line border takes one pixel on every side.
    surface_ = std::make_unique<PainterPlotSurface>(size() - QSize(2, 2), devicePixelRatio, font_);
}

QImage ChartView::ChartImage() { return surface_->Image(); }

void ChartView::CopyChart() { QGuiApplication::clipboard()->setImage(ChartImage()); }

QString ChartView::ProposedFileName() const
{
    const CalendarParts p = PartsOf(chartDate_);
    return QStringLiteral("Ondrix %1-%2-%3.png")
        .arg(p.year, 4, 10, QLatin1Char('0'))
        .arg(p.month, 2, 10, QLatin1Char('0'))
        .arg(p.day, 2, 10, QLatin1Char('0'));
}

bool ChartView::SaveChart(const QString &file, QString *error)
{
    const ChartFormat format = ChartFormatOf(file).value_or(ChartFormat::Png);
    const QByteArray bytes = EncodeChart(
        {ChartImage(), surface_->Image().deviceIndependentSize().toSize(), font_, drawing_, legend_,
         QStringLiteral("Ondrix ") + QString::fromStdString(LongDateText(chartDate_))},
        format);
    if (bytes.isEmpty()) {
        if (error)
            *error = tr("The picture could not be made.");
        return false;
    }
    return WholeFile::Write(file, bytes, error);
}

QString ChartView::FolderOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString ChartView::SaveFolder() { return FolderOrHome(QStandardPaths::PicturesLocation); }

void ChartView::SaveChartAs()
{
    const QString title = tr("Save Chart As");
    const QStringList filters{tr("PNG images (*.png)"), tr("SVG drawings (*.svg)"), tr("PDF documents (*.pdf)")};
    const std::array formats{ChartFormat::Png, ChartFormat::Svg, ChartFormat::Pdf};
    QFileDialog dialog(this, title, QDir(SaveFolder()).filePath(ProposedFileName()));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The name proposed and the suffix added follow the format chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const QString suffix = SuffixOf(formats[static_cast<std::size_t>(std::max(0, int(filters.indexOf(filter))))]);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(QFileInfo(ProposedFileName()).completeBaseName() + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString file = dialog.selectedFiles().constFirst();
    // A dialog of the desktop's may leave the suffix off; the name then takes the chosen format's,
    // and an existing file of that name is not replaced unasked.
    if (!ChartFormatOf(file)) {
        const int chosen = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
        file += QLatin1Char('.') + SuffixOf(formats[static_cast<std::size_t>(chosen)]);
        if (QFileInfo::exists(file)
            && QMessageBox::question(this, title,
                                     tr("%1 already exists.\nDo you want to replace it?")
                                         .arg(QFileInfo(file).fileName()))
                != QMessageBox::Yes)
            return;
    }
    QString error;
    if (!SaveChart(file, &error))
        QMessageBox::warning(this, title,
                             tr("The chart could not be saved as %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(file), error));
}

void ChartView::ExportCrucialDays()
{
    const QString title = tr("Export Crucial Days");
    bool accepted = false;
    const int months = QInputDialog::getInt(
        this, title,
        tr("Crucial days for how many months, from %1?").arg(QString::fromStdString(LongDateText(chartDate_))),
        monthsAhead_, 1, 60, 1, &accepted);
    if (!accepted)
        return;
    monthsAhead_ = months;
    QFileDialog dialog(this, title, QDir(FolderOrHome(QStandardPaths::DocumentsLocation)).filePath(QString::fromLatin1(kCrucialCalendarName)),
                       tr("iCalendar files (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    const std::string calendar = CrucialDaysCalendar(birthDate_, chartDate_, months, CalendarStampNow());
    QString error;
    if (!WholeFile::Write(file, QByteArray::fromStdString(calendar), &error))
        QMessageBox::warning(this, title,
                             tr("The crucial days could not be saved as %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(file), error));
}

void ChartView::PrintChart()
{
    ondrix::PrintChart(this, ChartImage(), legend_);
}

void ChartView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Copy Chart"), this, &ChartView::CopyChart);
    menu.addAction(tr("Save Chart As…"), this, &ChartView::SaveChartAs);
    menu.addAction(tr("Print…"), this, &ChartView::PrintChart);
    menu.addAction(tr("Export Crucial Days…"), this, &ChartView::ExportCrucialDays);
    menu.exec(event->globalPos());
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(QPoint(1, 1), surface_->Image());
    if (hasFocus())
        DrawFocusMark(painter, this, rect());  // over the border, so the picture stays whole
}

}  // namespace ondrix
