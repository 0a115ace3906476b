// SPDX-License-Identifier: MIT
#include "ui/widgets/returnpress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace ondrix {

namespace {

class ReturnPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter carries the keypad modifier, so it counts as plain too.
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        // Auto-repeats are ignored: holding the key down clicks once.
        if (!plain || key->isAutoRepeat() || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return QObject::eventFilter(watched, event);
        // The key goes to the focused widget; only a push button there is pressed.
        auto *button = qobject_cast<QPushButton *>(watched);
        // Clicks only when the receiver is the focus widget, enabled and visible; otherwise the
        // key goes on unchanged.
        if (!button || button != QApplication::focusWidget() || !button->isEnabled() || !button->isVisible())
            return QObject::eventFilter(watched, event);
        button->click();
        // Returning true consumes the key, so a dialog's default button is not pressed too.
        return true;
    }
};

}  // namespace

void InstallReturnPress()
{
    // The static initialiser runs once, so repeated calls add no second filter.
    static const bool installed = [] {
        qApp->installEventFilter(new ReturnPress(qApp));
        return true;
    }();
    (void)installed;
}

}  // namespace ondrix
