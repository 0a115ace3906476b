// SPDX-License-Identifier: MIT
#include "ui/days/daystableview.h"

#include <QAccessible>

namespace ondrix {

void DaysTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);  // all but the announcement
}

void DaysTableView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // The event alone: the view's own handling of a new current cell would scroll back to it.
    QMetaObject::invokeMethod(this, [this] {
        const QModelIndex current = currentIndex();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
        if (!hasFocus() || !current.isValid() || !QAccessible::isActive() || !table || !table->tableInterface())
            return;
        if (QAccessibleInterface *cell = table->tableInterface()->cellAt(current.row(), current.column())) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(table->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        }
    }, Qt::QueuedConnection);
}

}  // namespace ondrix
