// SPDX-License-Identifier: MIT
#include "cli/gnomesearchadaptor.h"

#include <algorithm>

#include "cli/searchservice.h"
#include "core/people.h"

namespace ondrix {

GnomeSearchAdaptor::GnomeSearchAdaptor(SearchService &service) : QDBusAbstractAdaptor(&service), service_(service) {}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList &terms) { return service_.Search().Find(terms); }

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList &previousResults, const QStringList &terms)
{
    return service_.Search().Narrow(previousResults, terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList &identifiers)
{
    const DesktopSearch search = service_.Search();
    QList<QVariantMap> metas;
    // The desktop asks for results it was given, at most one a person, and a list holds at most
    // kMostPeople: the ids past that many are passed by, so that no caller can make the answer
    // grow past the bus's limit and take the service off the bus.
    const auto asked = std::min<qsizetype>(identifiers.size(), static_cast<qsizetype>(kMostPeople));
    for (const QString &id : identifiers.first(asked))
        if (const auto result = search.ResultOf(id))
            metas.append({{QStringLiteral("id"), result->id},
                          {QStringLiteral("name"), result->name},
                          {QStringLiteral("description"), result->reading},
                          {QStringLiteral("gicon"), QString::fromLatin1(SearchService::kIconName)}});
    return metas;
}

void GnomeSearchAdaptor::ActivateResult(const QString &identifier, const QStringList &, uint) { service_.Open(identifier); }

void GnomeSearchAdaptor::LaunchSearch(const QStringList &, uint) { service_.Open(std::nullopt); }

}  // namespace ondrix
