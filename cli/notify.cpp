// SPDX-License-Identifier: MIT
#include "cli/notify.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <set>

namespace ondrix {

namespace {

void Print(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

// Hears what becomes of the notifications sent: clicked, or closed. Listening starts before the
// first is sent: a server may close one before it answers with its number, and tells that once.
class NotificationEvents : public QObject {
    Q_OBJECT
public:
    // A notification sent, by the number its server gave it, unless it has already been closed.
    void Expect(uint id)
    {
        if (settled_.erase(id) == 0)
            open_.insert(id);
    }
    bool Waiting() const { return !open_.empty(); }

public slots:
    void Closed(uint id, uint /*reason*/) { Done(id); }
    void Invoked(uint id, const QString &action)
    {
        // The default action, a click on the notification, opens the window.
        if (open_.count(id) && action == QLatin1String("default"))
            QProcess::startDetached(QCoreApplication::applicationDirPath() + QStringLiteral("/ondrix"), {});
        Done(id);
    }

private:
    void Done(uint id)
    {
        // Every listener hears of every notification: a number not yet known is kept until it is,
        // or until the program ends.
        if (open_.erase(id) == 0) {
            settled_.insert(id);
            return;
        }
        if (open_.empty())
            QCoreApplication::quit();
    }

    std::set<uint> open_;
    std::set<uint> settled_;
};

}  // namespace

// Through the desktop's notification service; a click on one opens the window. Without the
// service, the same words on standard output.
int Notify(const std::vector<Notice> &notices)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    const bool served = bus.isConnected() && bus.interface()
                        && (bus.interface()->isServiceRegistered(service).value()
                            || bus.interface()->activatableServiceNames().value().contains(service));
    if (!served) {
        for (const Notice &notice : notices)
            Print(notice.summary + QLatin1Char('\n') + notice.body + QLatin1Char('\n'));
        return 0;
    }
    // A server that owns the name but never answers is given a few seconds, not D-Bus's 25 for each
    // call; then the words are printed instead.
    constexpr int kAnswerWithin = 5000;  // milliseconds, enough for a server started on demand
    QDBusInterface notifications(service, QStringLiteral("/org/freedesktop/Notifications"), service, bus);
    notifications.setTimeout(kAnswerWithin);
    const QDBusReply<QStringList> capabilities = notifications.call(QStringLiteral("GetCapabilities"));
    if (!capabilities.isValid()) {
        for (const Notice &notice : notices)
            Print(notice.summary + QLatin1Char('\n') + notice.body + QLatin1Char('\n'));
        return 0;
    }
    // A server that reads markup in the body reads names as text only when escaped.
    const bool markup = capabilities.value().contains(QStringLiteral("body-markup"));
    // Waits for the notifications to be clicked or closed, so that a click can open the window;
    // a server that never tells is given up after half an hour. D-Bus signals are connected by
    // name: Qt offers no other way for them.
    NotificationEvents events;
    bus.connect(service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("NotificationClosed"),
                &events, SLOT(Closed(uint, uint)));
    bus.connect(service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("ActionInvoked"),
                &events, SLOT(Invoked(uint, QString)));
    for (const Notice &notice : notices) {
        const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("org.example.Ondrix")}};
        const QDBusReply<uint> id = notifications.call(
            QStringLiteral("Notify"), QStringLiteral("Ondrix"), uint(0), QStringLiteral("org.example.Ondrix"), notice.summary,
            markup ? notice.body.toHtmlEscaped() : notice.body,
            QStringList{QStringLiteral("default"), QStringLiteral("Open Ondrix")}, hints, -1);
        if (!id.isValid()) {
            Print(notice.summary + QLatin1Char('\n') + notice.body + QLatin1Char('\n'));
            continue;
        }
        events.Expect(id.value());
    }
    if (!events.Waiting())
        return 0;
    QTimer::singleShot(std::chrono::minutes(30), &QCoreApplication::quit);
    QCoreApplication::exec();
    return 0;
}

}  // namespace ondrix

#include "notify.moc"
