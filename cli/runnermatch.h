// SPDX-License-Identifier: MIT
// One answer of a KRunner D-Bus runner to Match, as org.kde.krunner1 lays it out: (sssida{sv}).
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace ondrix {

struct RunnerMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;  // KRunner's QueryMatch type: 100 exact, 30 possible
    double relevance = 0;
    QVariantMap properties;  // "subtext" is the line beneath the text
};

inline QDBusArgument &operator<<(QDBusArgument &argument, const RunnerMatch &match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, RunnerMatch &match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

}  // namespace ondrix

Q_DECLARE_METATYPE(ondrix::RunnerMatch)
