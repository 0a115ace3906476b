// SPDX-License-Identifier: MIT
#include "ui/graph/chartview.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QFontMetrics>
#include <QToolTip>
#include <algorithm>

#include "core/chartspan.h"
#include "ui/widgets/focusring.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/widgets/widgetcolors.h"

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
    // One menu for the view's life. A menu made anew at each opening left Qt 6.4's AT-SPI bridge
    // with the items of the first one: from the second opening their focus reached the bus with
    // no source, and a screen reader heard nothing.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("chartMenu"));
    menu_->setAccessibleName(tr("Chart"));
}

ChartView::~ChartView() = default;

namespace {

constexpr int kFirstOffset = -kDaysEachSide, kLastOffset = kDaysEachSide;  // the days about the centred one
constexpr double kColumns = kChartColumns, kCentreColumn = kChartDateColumn;

}  // namespace

void ChartView::SetNameAndSummary(const QString &name, const QString &summary)
{
    if (accessibleName() != name)
        setAccessibleName(name);
    summary_ = summary;
    cursor_ = 0;
    walked_ = false;
    status_.clear();
    SetDescription(summary_);
    update();
}

void ChartView::SetReadings(std::function<QString(int)> reading) { reading_ = std::move(reading); }

void ChartView::SetDescription(const QString &description, Telling telling)
{
    shown_ = description;
    // Told to assistive tools, so that a screen reader on the chart reads the new day.
    const QString told = status_.isEmpty() ? description : status_ + QStringLiteral(" ") + description;
    // Qt raises the change event at every setting: a key's answer is heard at every press, even
    // when it is the same, where a redraw that changes nothing stays silent.
    if (telling == Telling::EveryTime)
        setAccessibleDescription(told);
    else
        TellDescription(this, told);
}

void ChartView::TellStatus(const QString &status)
{
    status_ = status;
    SetDescription(shown_, Telling::EveryTime);
}

void ChartView::SetCursor(int offset, const QString &sayFirst)
{
    cursor_ = std::clamp(offset, kFirstOffset, kLastOffset);
    walked_ = true;
    status_ = sayFirst;
    if (reading_)
        SetDescription(reading_(cursor_), Telling::EveryTime);
    update();
}

void ChartView::FollowCursor(int offset)
{
    cursor_ = std::clamp(offset, kFirstOffset, kLastOffset);
    walked_ = true;
    update();
}

void ChartView::Announce(const QString &text)
{
    status_ = text;
    SetDescription(walked_ && reading_ ? reading_(cursor_) : summary_, Telling::EveryTime);
}

int ChartView::ColumnX(int offset) const
{
    return 1 + qRound((kCentreColumn + offset) * (width() - 2) / kColumns);
}

std::optional<int> ChartView::OffsetAt(int x) const
{
    const int offset = qRound((x - 1) * kColumns / (width() - 2) - kCentreColumn);
    if (offset < kFirstOffset || offset > kLastOffset)
        return std::nullopt;
    return offset;
}

QString ChartView::WithinWindow(const QString &text) const
{
    // A reading on one line runs far past the window; as rich text in a table of the window's
    // width, the tooltip wraps within it. A short one stays plain.
    const int room = std::max(120, window()->width() - 24);
    if (QFontMetrics(QToolTip::font()).horizontalAdvance(text) <= room)
        return text;
    return QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>").arg(room).arg(text.toHtmlEscaped());
}

bool ChartView::event(QEvent *event)
{
    // The mouse's pointer reads the day under it, as the cursor does.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const auto offset = OffsetAt(help->pos().x());
        if (offset && reading_)
            QToolTip::showText(help->globalPos(), WithinWindow(reading_(*offset)), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Left: SetCursor(cursor_ - 1); return;
        case Qt::Key_Right: SetCursor(cursor_ + 1); return;
        case Qt::Key_Home: SetCursor(kFirstOffset); return;
        case Qt::Key_End: SetCursor(kLastOffset); return;
        default: break;
        }
    }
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
    // Coming back, the walk starts again at the centred day, with the summary. A dialog opened
    // from the chart's menu takes the focus too: the status it leaves behind is told after it.
    cursor_ = 0;
    walked_ = false;
    status_.clear();
    SetDescription(summary_);
    update();
}

void ChartView::UsePixelRatio(qreal devicePixelRatio)
{
    // The single-line border takes one pixel on every side.
    surface_ = std::make_unique<PainterPlotSurface>(size() - QSize(2, 2), devicePixelRatio, font_);
}

QImage ChartView::Image() const { return surface_->Image(); }

void ChartView::contextMenuEvent(QContextMenuEvent *event)
{
    if (actions().isEmpty())
        return;
    emit MenuOpening();
    if (menu_->actions() != actions()) {
        menu_->clear();  // the actions are the window's: cleared from the menu, never deleted
        menu_->addActions(actions());
    }
    // The menu reads in the direction of the words it shows, as a whole: under a right-to-left
    // language the program has no words for, its English items stay left to right, and never
    // read "…Save Chart As".
    menu_->setLayoutDirection(actions().constFirst()->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // From the keys, the first item is chosen as the menu opens: the focus lands in the menu, so
    // a screen reader tells it ("Chart menu, Copy Chart") instead of a silent popup.
    if (event->reason() == QContextMenuEvent::Keyboard)
        QMetaObject::invokeMethod(
            menu_, [this] { menu_->setActiveAction(actions().constFirst()); }, Qt::QueuedConnection);
    menu_->exec(event->globalPos());
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(QPoint(1, 1), surface_->Image());
    // The day cursor: only while walked by the keys, never in the picture that is saved.
    if (hasFocus() && walked_) {
        // Two pixels in two tones, light beside dark, as the focus ring: one of them stands out
        // on any colour of curve or background the user chooses.
        const int x = ColumnX(cursor_);
        painter.setPen(QPen(FocusRing::kLight, 1));
        painter.drawLine(x - 1, 1, x - 1, height() - 2);
        painter.setPen(QPen(FocusRing::kDark, 1));
        painter.drawLine(x, 1, x, height() - 2);
    }
}

}  // namespace ondrix
