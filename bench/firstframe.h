// SPDX-License-Identifier: MIT
// Ends the event loop once a window's first frame has been painted.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "phases.h"

class QuitAfterFirstFrame : public QObject {
public:
    explicit QuitAfterFirstFrame(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Queued, so the paint that is starting now completes and is flushed first.
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            MarkPhase("paint");
            QMetaObject::invokeMethod(
                qApp, [] {
                    MarkPhase("painted");
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool quitting_ = false;
};
