// SPDX-License-Identifier: MIT
// Answering the modal dialogs that an action opens, from the test that starts the action.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ondrix::testing {

// Runs work on the next modal dialog that opens over the one now active (or the window); the
// watch ends with the timer given back.
inline QTimer *OnNextDialog(std::function<void(QWidget *)> work)
{
    QWidget *before = QApplication::activeModalWidget();
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, before, work] {
        QWidget *now = QApplication::activeModalWidget();
        if (!now || now == before)
            return;
        timer->stop();
        timer->deleteLater();
        work(now);
    });
    timer->start();
    return timer;
}

}  // namespace ondrix::testing
