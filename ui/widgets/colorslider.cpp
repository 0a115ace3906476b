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
    if (!StepByArrowKey(event, false))
        QScrollBar::keyPressEvent(event);
}

}  // namespace ondrix
