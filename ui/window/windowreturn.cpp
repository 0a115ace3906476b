// SPDX-License-Identifier: MIT
#include "ui/window/windowreturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ondrix {

namespace {

// Filters events for the whole application: each time a parented top-level widget other than a
// popup or tooltip is hidden, activation goes back to its parent's window.
class WindowReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hide arrives whether the dialog was closed or only hidden.
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto *closed = static_cast<QWidget *>(watched);
            if (closed->isWindow() && closed->parentWidget() && !(closed->windowType() == Qt::Popup ||
                                                                  closed->windowType() == Qt::ToolTip))
                Return(closed->parentWidget()->window());
        }
        // The event is never consumed, so the widget itself still gets it.
        return QObject::eventFilter(watched, event);
    }

private:
    static void Return(QWidget *owner)
    {
        // Once the closing is done; by then the next dialog of a chain may be open, and it keeps
        // the keys.
        QTimer::singleShot(0, owner, [owner = QPointer<QWidget>(owner)] {
            // If a visible window already holds activation, such as the next dialog of a chain, it
            // keeps it.
            QWidget *active = QApplication::activeWindow();
            if (active && active->isVisible())
                return;
            // A modal dialog still open takes precedence over the owner, because the owner cannot
            // take keys while it is blocked.
            QWidget *target = QApplication::activeModalWidget();
            // If the owner was deleted before the timer ran, the QPointer yields null and nothing
            // is activated.
            if (!target)
                target = owner;
            if (target && target->isVisible())
                target->activateWindow();
        });
    }
};

}  // namespace

void InstallWindowReturn()
{
    // The static initialiser runs only once, so repeated calls install a single filter; qApp must
    // already exist and owns the filter.
    static const bool installed = [] {
        qApp->installEventFilter(new WindowReturn(qApp));
        return true;
    }();
    (void)installed;
}

}  // namespace ondrix
