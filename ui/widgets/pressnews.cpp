// SPDX-License-Identifier: MIT
#include "ui/widgets/pressnews.h"

#include <QEvent>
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
    if (watched == button_ && event->type() == QEvent::FocusOut && button_->accessibleDescription() != purpose_)
        button_->setAccessibleDescription(purpose_);
    return QObject::eventFilter(watched, event);
}

}  // namespace ondrix
