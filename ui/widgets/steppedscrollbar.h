// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollBar>

class QKeyEvent;

namespace ondrix {

// A scroll bar that raises Change for clicks, keys and values set from code, and Scroll while
// its thumb is dragged; both only when the value really changes.
class SteppedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    struct Steps {
        int minimum, maximum, single, page, initial;
    };
    SteppedScrollBar(Qt::Orientation orientation, const Steps &steps, QWidget *parent);

signals:
    void Change();
    void Scroll();

protected:
    // The toolkit's scroll bars leave the arrow keys alone; these controls are moved with them.
    // upRaises: the up arrow raises the value held (true) or the one shown on a negated bar.
    bool StepByArrowKey(QKeyEvent *event, bool upRaises);
};

}  // namespace ondrix
