// SPDX-License-Identifier: MIT
#include "ui/widgets/optionbutton.h"

#include <QKeyEvent>

namespace ondrix {

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    // Up and Left ask for the previous option, Down and Right for the next.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit Step(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit Step(1);
        break;
    default:
        // Other keys, Space included, keep the push button's own handling.
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
}

}  // namespace ondrix
