// SPDX-License-Identifier: MIT
#include "cli/gnomesearchadaptor.h"

#include "cli/searchservice.h"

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
    for (const QString &id : identifiers)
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
