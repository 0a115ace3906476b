// SPDX-License-Identifier: MIT
#include "ui/widgets/colorslider.h"

#include <QKeyEvent>

namespace ondrix {

ColorSlider::ColorSlider(int initial, QWidget *parent)
    : SteppedScrollBar(Qt::Horizontal, {0, 255, 1, 10, initial}, parent)
{
}

void ColorSlider::keyPressEvent(QKeyEvent *event)
{
    if (StepByArrowKey(event, false))
        return;
    // A scroll bar's Page Up lowers its value (the page goes up); here Up raises it, and so
    // does Page Up.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        triggerAction(event->key() == Qt::Key_PageUp ? SliderPageStepAdd : SliderPageStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

}  // namespace ondrix
