// SPDX-License-Identifier: MIT
#include "ui/widgets/pressnews.h"

#include <QEvent>
#include <QShortcutEvent>
#include <QWidget>

namespace ondrix {

PressNews::PressNews(QWidget *button, QString purpose) : QObject(button), button_(button), purpose_(std::move(purpose))
{
    button_->setAccessibleDescription(purpose_);
    button_->installEventFilter(this);
}

void PressNews::Tell(const QString &news)
{
    // Set even when unchanged: Qt raises the change event at every setting, and a screen reader
    // hears each press.
    button_->setAccessibleDescription(news);
}

PressNews *PressNews::Of(QWidget *button) { return button->findChild<PressNews *>(QString(), Qt::FindDirectChildrenOnly); }

bool PressNews::eventFilter(QObject *watched, QEvent *event)
{
    // Pressed by its mnemonic, the button clicks without the focus, and its news would be told
    // where no screen reader listens: it takes the focus first, as Qt does for a mnemonic that
    // two buttons share.
    if (watched == button_ && event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()
        && button_->focusPolicy() != Qt::NoFocus)
        button_->setFocus(Qt::ShortcutFocusReason);
    if (watched == button_ && event->type() == QEvent::FocusOut && button_->accessibleDescription() != purpose_)
        button_->setAccessibleDescription(purpose_);
    return QObject::eventFilter(watched, event);
}

}  // namespace ondrix
