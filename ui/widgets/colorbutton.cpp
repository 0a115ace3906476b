// SPDX-License-Identifier: MIT
#include "ui/widgets/colorbutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace ondrix {

ColorButton::ColorButton(const QString &text, QColor face, QWidget *parent)
    : QPushButton(text, parent), face_(face)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunk = isDown() || isChecked();
    const QBrush face(face_);
    qDrawWinButton(&painter, rect(), palette(), sunk, &face);
    // The caption moves with the face, one pixel down and right while it is pressed.
    const QRect caption = rect().adjusted(3, 3, -3, -3).translated(sunk ? QPoint(1, 1) : QPoint());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // In the window's direction, whatever the language's: the step arrows ("<---") read as they
    // point and step, where a right-to-left language would mirror them.
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace ondrix
