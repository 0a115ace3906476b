// SPDX-License-Identifier: MIT
// KRunner's D-Bus runner interface on the search service's object.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QString>

#include "cli/runneraction.h"
#include "cli/runnermatch.h"

namespace ondrix {

class SearchService;

class KRunnerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerAdaptor(SearchService &service);

public Q_SLOTS:
    QList<RunnerAction> Actions();
    // The query split at white space, found as GNOME's words are; the text is the name, plain.
    QList<RunnerMatch> Match(const QString &query);
    void Run(const QString &matchId, const QString &actionId);
    void Teardown();

private:
    SearchService &service_;
};

}  // namespace ondrix
