// SPDX-License-Identifier: MIT
// One action a KRunner D-Bus runner offers on its matches, as org.kde.krunner1 lays it out: (sss).
#pragma once

#include <QDBusArgument>
#include <QString>

namespace ondrix {

struct RunnerAction {
    QString id;
    QString text;
    QString iconName;
};

inline QDBusArgument &operator<<(QDBusArgument &argument, const RunnerAction &action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerAction &action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

}  // namespace ondrix

Q_DECLARE_METATYPE(ondrix::RunnerAction)
