#include "ui/chartview.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>

#include "ui/chart/rasterplotsurface.h"
#include "ui/chartprinting.h"

namespace ondrix {

ChartView::ChartView(const QRect &geometry, const QFont &font, QWidget *parent) : QWidget(parent)
{
    setGeometry(geometry);
    // The single-line border takes one pixel on every side.
    surface_ = std::make_unique<RasterPlotSurface>(geometry.size() - QSize(2, 2), devicePixelRatioF(), font);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartView::~ChartView() = default;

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

bool ChartView::SaveChart(const QString &file) { return ChartImage().save(file, "PNG"); }

void ChartView::SaveChartAs()
{
    const QString proposed =
        QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(ProposedFileName());
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Save Chart As"), proposed,
                                                      QStringLiteral("PNG images (*.png)"));
    if (!file.isEmpty() && !SaveChart(file))
        QMessageBox::warning(this, QStringLiteral("Save Chart As"),
                             QStringLiteral("The chart could not be saved as %1.").arg(QDir::toNativeSeparators(file)));
}

void ChartView::PrintChart()
{
    ondrix::PrintChart(this, ChartImage(), legend_);
}

void ChartView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy Chart"), this, &ChartView::CopyChart);
    menu.addAction(QStringLiteral("Save Chart As…"), this, &ChartView::SaveChartAs);
    menu.addAction(QStringLiteral("Print…"), this, &ChartView::PrintChart);
    menu.exec(event->globalPos());
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(QPoint(1, 1), surface_->Image());
}

}  // namespace ondrix
