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

// Hears what becomes of the notifications sent: clicked, or closed.
class NotificationEvents : public QObject {
    Q_OBJECT
public:
    explicit NotificationEvents(std::set<uint> open) : open_(std::move(open)) {}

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
        open_.erase(id);
        if (open_.empty())
            QCoreApplication::quit();
    }

    std::set<uint> open_;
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
    std::set<uint> open;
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
        open.insert(id.value());
    }
    if (open.empty())
        return 0;
    // Waits for the notifications to be clicked or closed, so that a click can open the window;
    // a server that never tells is given up after half an hour. D-Bus signals are connected by
    // name: Qt offers no other way for them.
    NotificationEvents events(open);
    bus.connect(service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("NotificationClosed"),
                &events, SLOT(Closed(uint, uint)));
    bus.connect(service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("ActionInvoked"),
                &events, SLOT(Invoked(uint, QString)));
    QTimer::singleShot(std::chrono::minutes(30), &QCoreApplication::quit);
    QCoreApplication::exec();
    return 0;
}

}  // namespace ondrix

#include "notify.moc"
