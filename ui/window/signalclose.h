// SPDX-License-Identifier: MIT
// Closes a window, as its close box would, when the process gets SIGTERM, SIGINT or SIGHUP.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace ondrix {

// The handler only writes a byte to a socket; the event loop reads it and closes the window,
// so no toolkit call ever runs inside a signal handler.
class SignalClose : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on; run first thing in main, so that a signal during
    // start-up still ends in an orderly close once the window exists.
    static bool CatchSignals();

    explicit SignalClose(QWidget *window);
    ~SignalClose() override;

signals:
    // A signal arrived; the window is closed right after, with nobody at the screen to answer.
    void signalled();

private:
    void Closing();

    QWidget *window_;
    QSocketNotifier *notifier_ = nullptr;
};

}  // namespace ondrix
