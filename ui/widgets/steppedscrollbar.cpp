// SPDX-License-Identifier: MIT
#include "ui/widgets/steppedscrollbar.h"

#include <QKeyEvent>

namespace ondrix {

SteppedScrollBar::SteppedScrollBar(Qt::Orientation orientation, const Steps &steps, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    // The range is set before the value, so the initial value is clamped into it: a range of 0 to
    // 10 with an initial value of 15 starts at 10.
    setRange(steps.minimum, steps.maximum);
    setSingleStep(steps.single);
    setPageStep(steps.page);
    setValue(steps.initial);
    setFocusPolicy(Qt::StrongFocus);
    // valueChanged fires only when the value really moves. A move made while the thumb is held
    // down raises Scroll; a click, a key or a value set from code raises Change.
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
}

bool SteppedScrollBar::StepByArrowKey(QKeyEvent *event, bool upRaises)
{
    // Any key other than the four arrows returns false without touching the event, so the caller
    // can pass it on.
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Up:
        // With upRaises, Up subtracts a single step and Down adds one; without it the two are
        // swapped.
        action = upRaises ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        action = upRaises ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
        break;
    default:
        return false;
    }
    // triggerAction moves by singleStep within the range and emits valueChanged through the lambda
    // above only when the value changes.
    triggerAction(action);
    event->accept();
    return true;
}

}  // namespace ondrix
