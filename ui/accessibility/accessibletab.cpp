// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessibletab.h"

#include <QTabBar>
#include <QWidget>
#include <QWindow>

namespace ondrix {

AccessibleTab::AccessibleTab(QTabBar *bar, int index) : bar_(bar), index_(index) {}

// An index at or past count, for example after tabs are removed, makes the tab invalid, and so
// does a null bar.
bool AccessibleTab::isValid() const { return bar_ && index_ < bar_->count(); }

QWindow *AccessibleTab::window() const { return bar_ ? bar_->window()->windowHandle() : nullptr; }

QAccessibleInterface *AccessibleTab::parent() const { return QAccessible::queryAccessibleInterface(bar_.data()); }

QString AccessibleTab::text(QAccessible::Text which) const
{
    if (!isValid() || which != QAccessible::Name)
        return {};
    const QString name = bar_->accessibleTabName(index_);
    // An explicit accessible name wins. Otherwise the tab text is used with its mnemonic marker
    // removed, so "&Graph" becomes "Graph".
    return name.isEmpty() ? bar_->tabText(index_).remove(QLatin1Char('&')) : name;
}

QRect AccessibleTab::rect() const
{
    if (!isValid())
        return {};
    const QRect tab = bar_->tabRect(index_);
    // tabRect is in bar coordinates; it is mapped to global screen coordinates.
    return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
}

QAccessible::State AccessibleTab::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.disabled = !bar_->isTabEnabled(index_);
    state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
    state.selected = index_ == bar_->currentIndex();
    // The tab is reported focused only when it is current, its bar holds the focus and its window
    // is active.
    state.focused = state.selected && bar_->hasFocus() && bar_->window()->isActiveWindow();
    return state;
}

void *AccessibleTab::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other kind returns null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

void AccessibleTab::doAction(const QString &name)
{
    // Pressing the tab makes it the current one; other action names are ignored.
    if (name == pressAction() && isValid())
        bar_->setCurrentIndex(index_);
}

}  // namespace ondrix
