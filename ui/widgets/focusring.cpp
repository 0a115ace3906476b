// SPDX-License-Identifier: MIT
#include "ui/widgets/focusring.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QTabBar>

namespace ondrix {

namespace {

QPointer<FocusRing> g_ring;

// The style's own focus marks, a thin line that shows only after keys were used, would stand
// inside the ring; the ring alone marks the focus. In a list or a table the ring surrounds the
// whole view, and the line is all that shows which row is current before any is selected: kept.
class NoFocusRectStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameFocusRect || qobject_cast<const QAbstractItemView *>(widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

void FocusRing::Install(QStyle *style)
{
    static const bool installed = [style] {
        QApplication::setStyle(new NoFocusRectStyle(style));
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) { FocusChanged(now); });
        return true;
    }();
    (void)installed;
}

FocusRing::FocusRing(QWidget *window) : QFocusFrame(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FocusRing::FocusChanged(QWidget *now)
{
    // A window itself (a menu, a bare dialog) is not marked; its controls are.
    QWidget *window = now && !now->isWindow() ? now->window() : nullptr;
    if (!window) {
        if (g_ring)
            g_ring->Follow(nullptr);
        return;
    }
    if (!g_ring || g_ring->parentWidget() != window) {
        delete g_ring;
        g_ring = new FocusRing(window);
    }
    g_ring->Follow(now);
}

void FocusRing::Follow(QWidget *control)
{
    for (const QPointer<QWidget> &w : std::as_const(watched_))
        if (w)
            w->removeEventFilter(this);
    watched_.clear();
    if (auto *bar = qobject_cast<QTabBar *>(target_.data()))
        disconnect(bar, nullptr, this, nullptr);
    target_ = control;
    if (!control) {
        hide();
        return;
    }
    // The control and what holds it, up to the window: a move of any of them moves the ring.
    for (QWidget *w = control; w && w != parentWidget(); w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_ << w;
    }
    if (auto *bar = qobject_cast<QTabBar *>(control))
        connect(bar, &QTabBar::currentChanged, this, &FocusRing::Place);
    Place();
}

QRect FocusRing::MarkedArea(const QWidget *control)
{
    if (const auto *bar = qobject_cast<const QTabBar *>(control); bar && bar->currentIndex() >= 0)
        return bar->tabRect(bar->currentIndex());
    return control->rect();
}

void FocusRing::Place()
{
    if (!target_ || !target_->isVisible() || !target_->hasFocus()) {
        hide();
        return;
    }
    const QWidget *window = parentWidget();
    const QRect area = MarkedArea(target_);
    const QRect around(target_->mapTo(window, area.topLeft()), area.size());
    // Outside the control, so that nothing of it is hidden; moved in where the window ends.
    const int width = 2 * kToneWidth;
    QRect ring = around.adjusted(-width, -width, width, width);
    ring = ring.intersected(window->rect());
    setGeometry(ring);
    const QRect local = rect();
    setMask(QRegion(local).subtracted(QRegion(local.adjusted(width, width, -width, -width))));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // After the toolkit has settled the change.
        QMetaObject::invokeMethod(this, &FocusRing::Place, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, kLight);
    painter.fillRect(outer.adjusted(kToneWidth, kToneWidth, -kToneWidth, -kToneWidth), kDark);
}

}  // namespace ondrix
