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
    explicit SignalClose(QWidget *window);
    ~SignalClose() override;

private:
    void Closing();

    QWidget *window_;
    QSocketNotifier *notifier_ = nullptr;
};

}  // namespace ondrix
