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

}  // namespace ondrix
