#include "ui/chartview.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "ui/chart/painterplotsurface.h"
#include "ui/controls.h"

namespace ondrix {

ChartView::ChartView(const QRect &geometry, const QFont &font, QWidget *parent) : QWidget(parent), font_(font)
{
    setObjectName(QStringLiteral("picGraph"));
    setGeometry(geometry);
    UsePixelRatio(devicePixelRatioF());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by Tab, so that its context menu opens from the keyboard too.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Biorhythm chart"));
}

ChartView::~ChartView() = default;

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

void ChartView::UsePixelRatio(qreal devicePixelRatio)
{
    // The single-line border takes one pixel on every side.
    surface_ = std::make_unique<PainterPlotSurface>(size() - QSize(2, 2), devicePixelRatio, font_);
}

QImage ChartView::Image() const { return surface_->Image(); }

void ChartView::SetPeople(const QString &names)
{
    const QString name = names.isEmpty() ? tr("Biorhythm chart") : tr("%1: Biorhythm chart").arg(names);
    if (accessibleName() != name)
        setAccessibleName(name);
}

void ChartView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!actions().isEmpty())
        QMenu::exec(actions(), event->globalPos(), nullptr, this);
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
