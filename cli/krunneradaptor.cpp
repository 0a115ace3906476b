// SPDX-License-Identifier: MIT
#include "cli/krunneradaptor.h"

#include <QRegularExpression>

#include "cli/searchservice.h"

namespace ondrix {

namespace {

// The types are KRunner's QueryMatch values, 100 exact and 30 possible. Relevance goes with them
// below.
constexpr int kPossibleMatch = 30, kExactMatch = 100;
const QString kOpenAction = QStringLiteral("open");

}  // namespace

KRunnerAdaptor::KRunnerAdaptor(SearchService &service) : QDBusAbstractAdaptor(&service), service_(service) {}

QList<RunnerAction> KRunnerAdaptor::Actions()
{
    service_.Search();  // a call like any other: the service stays
    return {{kOpenAction, QStringLiteral("Show the chart"), QString::fromLatin1(SearchService::kIconName)}};
}

QList<RunnerMatch> KRunnerAdaptor::Match(const QString &query)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Runs of white space split the query and empty pieces are dropped, so "  anna  ben " gives
    // the two terms "anna" and "ben".
    const QStringList terms = query.split(space, Qt::SkipEmptyParts);
    const DesktopSearch search = service_.Search();
    QList<RunnerMatch> matches;
    for (const QString &id : search.Find(terms)) {
        const auto result = search.ResultOf(id);
        if (!result)
            continue;
        // The whole name typed is the match KRunner puts first.
        const bool whole = result->name.compare(query.trimmed(), Qt::CaseInsensitive) == 0;
        // A whole name gets the exact type with relevance 1.0; any other match gets the possible
        // type with 0.7.
        matches.append({result->id, result->name, QString::fromLatin1(SearchService::kIconName),
                        whole ? kExactMatch : kPossibleMatch, whole ? 1.0 : 0.7,
                        {{QStringLiteral("subtext"), result->reading}}});
    }
    return matches;
}

void KRunnerAdaptor::Run(const QString &matchId, const QString &) { service_.Open(matchId); }

// Nothing to release, because every call reads the list afresh through Search.
void KRunnerAdaptor::Teardown() {}

}  // namespace ondrix
