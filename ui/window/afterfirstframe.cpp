// SPDX-License-Identifier: MIT
#include "ui/window/afterfirstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ondrix {

AfterFirstFrame::AfterFirstFrame(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

void AfterFirstFrame::Add(std::function<void()> job)
{
    jobs_.push_back(std::move(job));
    if (painted_)
        RunQueued();
}

void AfterFirstFrame::RunNow()
{
    // A job may add another; each runs once, in order.
    while (!jobs_.empty()) {
        std::function<void()> job = std::move(jobs_.front());
        jobs_.erase(jobs_.begin());
        job();
    }
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        window_->removeEventFilter(this);
        RunQueued();  // queued: the paint that starts now is finished and shown first
    }
    return false;
}

void AfterFirstFrame::RunQueued()
{
    if (queued_)
        return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        RunNow();
    });
}

}  // namespace ondrix
