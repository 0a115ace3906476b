// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessibletabbar.h"

#include <QTabBar>

#include "ui/accessibility/accessibletab.h"

namespace ondrix {

AccessibleTabBar::AccessibleTabBar(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

// Unregisters every tab interface that child() registered. The ids are held only in tabs_.
AccessibleTabBar::~AccessibleTabBar()
{
    for (const QAccessible::Id id : std::as_const(tabs_))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *AccessibleTabBar::Bar() const { return static_cast<QTabBar *>(widget()); }

int AccessibleTabBar::childCount() const { return Bar()->count(); }

QAccessibleInterface *AccessibleTabBar::child(int index) const
{
    if (index < 0 || index >= Bar()->count())
        return nullptr;
    // A tab's interface is made on first request and kept under its index. Later calls therefore
    // return the same interface, and indexOfChild can find it by comparing pointers.
    if (!tabs_.contains(index))
        tabs_.insert(index, QAccessible::registerAccessibleInterface(new AccessibleTab(Bar(), index)));
    return QAccessible::accessibleInterface(tabs_.value(index));
}

int AccessibleTabBar::indexOfChild(const QAccessibleInterface *child) const
{
    // Searches only the tabs made so far. A child that child() never handed out gives -1.
    for (auto tab = tabs_.cbegin(); tab != tabs_.cend(); ++tab)
        if (QAccessible::accessibleInterface(tab.value()) == child)
            return tab.key();
    return -1;
}

QAccessible::State AccessibleTabBar::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // While a tab is current, that tab carries the bar's focus, so the list itself is not reported
    // as focused. With no tabs, currentIndex is -1 and the bar keeps its own state.
    if (Bar()->currentIndex() >= 0)
        state.focused = false;
    return state;
}

QString AccessibleTabBar::text(QAccessible::Text which) const
{
    // Named for the page shown; the window tells of a change with a name-changed event.
    if (which == QAccessible::Name) {
        const QString name = Bar()->accessibleTabName(Bar()->currentIndex());
        // With no accessible name set for the tab, its text is used with every '&' removed;
        // "&Calendar" reads "Calendar".
        return name.isEmpty() ? Bar()->tabText(Bar()->currentIndex()).remove(QLatin1Char('&')) : name;
    }
    return QAccessibleWidget::text(which);
}

}  // namespace ondrix
