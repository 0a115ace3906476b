// SPDX-License-Identifier: MIT
#include "ui/widgets/colorbox.h"

#include <QPainter>

namespace ondrix {

ColorBox::ColorBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ColorBox::SetColor(QColor color)
{
    color_ = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent *event)
{
    // The fill covers the whole widget first; QFrame's paint then draws the plain box border over
    // its edge, so the frame stays visible.
    QPainter(this).fillRect(rect(), color_);
    QFrame::paintEvent(event);
}

}  // namespace ondrix
