// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace ondrix {

// A tab bar as a page tab list named for the page shown, whose tabs (AccessibleTab) say which one
// is selected. Qt 6.4's counts its scroll arrows among the tabs; these are left out, as the keys
// and the pages reach every tab.
class AccessibleTabBar : public QAccessibleWidget {
public:
    explicit AccessibleTabBar(QTabBar *bar);
    ~AccessibleTabBar() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text which) const override;
    // The current tab holds the focus that the bar has, not the list as well.
    QAccessible::State state() const override;

private:
    QTabBar *Bar() const;

    mutable QHash<int, QAccessible::Id> tabs_;  // made when first asked for
};

}  // namespace ondrix
