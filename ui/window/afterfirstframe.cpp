// SPDX-License-Identifier: MIT
#include "ui/window/afterfirstframe.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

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
        // The jobs of now, in order; one added meanwhile waits for the loop's next turn, and a job
        // that ends the window ends the rest with it.
        const QPointer<AfterFirstFrame> alive(this);
        for (std::function<void()> &job : std::exchange(jobs_, {})) {
            job();
            if (!alive)
                return;
        }
    });
}

}  // namespace ondrix
