// SPDX-License-Identifier: MIT
// What assistive tools are told while a test listens: the focus and description events, in order.
#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>

// The platform's accessibility switch, as Qt's own accessibility tests turn it on: without an
// assistive tool listening, the toolkit drops every event before any handler sees it.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace ondrix::testing {

// Turns the platform's accessibility on and records what it is told, while it lives.
class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (platform_)
            platform_->setActive(true);
        Told().clear();
        QAccessible::installUpdateHandler(Record);
    }
    ~AccessibilityEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        if (platform_)
            platform_->setActive(false);
    }
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    bool Active() const { return platform_ != nullptr; }

    // The objects told to have the focus, in order.
    QList<QObject *> FocusTold() const
    {
        QList<QObject *> objects;
        for (const Event &told : std::as_const(Told()))
            if (told.type == QAccessible::Focus)
                objects << told.object;
        return objects;
    }

    // The children of object told to have the focus (a table's cells), by index, in order.
    QList<int> FocusedChildrenTold(const QObject *object) const
    {
        QList<int> children;
        for (const Event &told : std::as_const(Told()))
            if (told.type == QAccessible::Focus && told.object == object && told.child >= 0)
                children << told.child;
        return children;
    }

    // The descriptions told of object, in order.
    QStringList DescriptionsTold(const QObject *object) const
    {
        QStringList descriptions;
        for (const Event &told : std::as_const(Told()))
            if (told.type == QAccessible::DescriptionChanged && told.object == object)
                descriptions << told.description;
        return descriptions;
    }

private:
    struct Event {
        QAccessible::Event type;
        QObject *object;
        QString description;
        int child;
    };

    static QList<Event> &Told()
    {
        static QList<Event> told;
        return told;
    }

    static void Record(QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::Focus && event->type() != QAccessible::DescriptionChanged)
            return;
        QAccessibleInterface *face = event->accessibleInterface();
        Told().append({event->type(), event->object(), face ? face->text(QAccessible::Description) : QString(), event->child()});
    }

    QPlatformAccessibility *platform_ = nullptr;
};

}  // namespace ondrix::testing
