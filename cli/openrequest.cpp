// SPDX-License-Identifier: MIT
#include "cli/openrequest.h"

#include <QCommandLineParser>

#include "core/people.h"
#include "storage/peoplefile.h"

namespace ondrix {

// The parser knows only --open, --person and --date, so any other option fails the parse and its
// error is returned after "--open: ". A positional argument is refused as well. The person is kept
// as typed, and the date must parse and be an accepted birth date.
std::variant<OpenRequest, QString> OpenRequestOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption open(QStringLiteral("open"));
    const QCommandLineOption person(QStringLiteral("person"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("DATE"));
    parser.addOptions({open, person, date});
    if (!parser.parse(arguments))
        return QStringLiteral("--open: ") + parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("--open: \"%1\": unexpected argument").arg(parser.positionalArguments().constFirst());
    OpenRequest request;
    // "--person=" with an empty value still counts as set, so the request carries an empty name.
    if (parser.isSet(person))
        request.person = parser.value(person).toStdString();
    if (parser.isSet(date)) {
        const auto day = DateFromIso(parser.value(date).toStdString());
        if (!day || !IsAcceptedBirthDate(*day))
            return QStringLiteral("--date: \"%1\" is not a date from 0100-01-01 to %2-12-31 written YYYY-MM-DD")
                .arg(parser.value(date))
                .arg(kLastFieldYear);
        request.day = day;
    }
    return request;
}

}  // namespace ondrix
