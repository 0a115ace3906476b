// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

namespace ondrix {

// The Days window's table. Qt 6.4's QTableView tells assistive tools that its current cell has
// the focus whenever the current cell changes, focused or not: refilled after a change of the
// span or a switch, the table was announced while the keys still acted on that control. Here the
// current cell is told only while the table has the focus. Remove when Qt checks it itself.
// Taking the focus, the table is told by Qt after its focus event: the current cell is told after
// that, so that a screen reader ends on the day, not on the table's name.
class DaysTableView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
};

}  // namespace ondrix
