// SPDX-License-Identifier: MIT
#include "cli/windowbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

#include "ui/window/frmmain.h"

namespace ondrix {

WindowBus::WindowBus(frmMain &window) : QObject(&window), window_(window)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Registered under the name only when the object is there, so no call finds one without the other.
    if (bus.registerObject(QLatin1String(kObjectPath), this, QDBusConnection::ExportScriptableSlots)
        && !bus.registerService(QLatin1String(kBusName)))
        bus.unregisterObject(QLatin1String(kObjectPath));  // another window serves
}

bool WindowBus::HandToOpenWindow(const QStringList &openArguments)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Never started by the bus: with no window on it, the call fails at once.
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kBusName), QLatin1String(kObjectPath),
                                                      QStringLiteral("org.example.Ondrix.Window"), QStringLiteral("Open"));
    call << openArguments;
    call.setAutoStartService(false);
    // A window that hangs is no window to hand over to; a few seconds, then one of our own.
    const QDBusReply<bool> taken = bus.call(call, QDBus::Block, 5000);
    return taken.isValid() && taken.value();
}

bool WindowBus::Open(const QStringList &arguments)
{
    // A window that is closing has saved its record: the caller opens one of its own.
    if (window_.Unloaded())
        return false;
    const auto request = OpenRequestOf(QStringList{QStringLiteral("ondrix")} + arguments);
    const auto *asked = std::get_if<OpenRequest>(&request);
    if (!asked)
        return false;
    window_.ShowPersonOnDay(asked->person, asked->day);
    // Where the desktop allows it without an activation token, which the search does not pass on.
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
    return true;
}

}  // namespace ondrix
