// SPDX-License-Identifier: MIT
#include "ui/window/signalclose.h"

#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ondrix {

namespace {

int g_sockets[2] = {-1, -1};  // [0] written by the handler, [1] read by the event loop

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_sockets[0], &byte, 1);
    errno = saved;
}

}  // namespace

bool SignalClose::CatchSignals()
{
    if (g_sockets[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

SignalClose::SignalClose(QWidget *window) : QObject(window), window_(window)
{
    if (!CatchSignals())
        return;
    // A signal that came before the event loop ran waits in the socket and is seen at once.
    notifier_ = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalClose::Closing);
}

SignalClose::~SignalClose()
{
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    for (int &socket : g_sockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void SignalClose::Closing()
{
    char drained[64];
    while (::read(g_sockets[1], drained, sizeof drained) > 0) {
    }
    emit signalled();
    window_->close();
}

}  // namespace ondrix
