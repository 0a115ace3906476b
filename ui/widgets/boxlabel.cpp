// SPDX-License-Identifier: MIT
#include "ui/widgets/boxlabel.h"

#include <QPainter>

namespace ondrix {

BoxLabel::BoxLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // One-pixel margins keep the text clear of the border line.
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void BoxLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Shrunk by one so the right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ondrix
