// SPDX-License-Identifier: MIT
#include "ui/days/daystableview.h"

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
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus() && currentIndex().isValid())
            QTableView::currentChanged(currentIndex(), currentIndex());
    }, Qt::QueuedConnection);
}

}  // namespace ondrix
