// SPDX-License-Identifier: MIT
#include "ui/widgets/spinbutton.h"

#include <QAccessible>
#include <QKeyEvent>

namespace ondrix {

// Held negated, so the toolkit's upper arrow (which lowers a scroll bar) raises the value.
SpinButton::SpinButton(int bottom, int top, int initial, QWidget *parent)
    : SteppedScrollBar(Qt::Vertical, {-top, -bottom, 1, 1, -initial}, parent), lowest_(bottom), highest_(top)
{
    // A named value is part of the name told (Qt 6.4's bridge exports no value text): a new one
    // is a new name.
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!valueNames_.isEmpty()) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    });
}

void SpinButton::SetAccepted(int lowest, int highest)
{
    lowest_ = lowest;
    highest_ = highest;
}

QString SpinButton::ValueText() const
{
    const qsizetype named = ShownValue() - firstNamed_;
    return named >= 0 && named < valueNames_.size() ? valueNames_[named] : QString::number(ShownValue());
}

void SpinButton::AskValue(int v)
{
    if (v >= -maximum() && v <= -minimum())
        SetShownValue(v);
    else
        emit ValueRefused(v);
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    // Held negated: stepping the scroll bar down raises the shown value.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepByArrowKey(event, true);
        return;
    }
    // Home and End: the lowest and the highest value the field accepts, as in any spin box.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        SetShownValue(event->key() == Qt::Key_Home ? lowest_ : highest_);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

}  // namespace ondrix
