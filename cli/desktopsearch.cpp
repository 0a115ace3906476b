// SPDX-License-Identifier: MIT
#include "cli/desktopsearch.h"

#include <array>

#include "core/biorhythm.h"
#include "storage/peoplefile.h"

namespace ondrix {

namespace {

// In the order a reader expects, as the chart's reading gives them.
const std::array<const BiorhythmCycle *, 3> kReadingOrder{&kPhysical, &kEmotional, &kIntellectual};

// Words that ask for everyone: what the program is and what it is called.
const std::array<QLatin1String, 3> kKeywords{QLatin1String("biorhythm"), QLatin1String("biorhythms"), QLatin1String("ondrix")};
// Terms shorter than three letters never count as keywords, so "b" or "on" stay name words, while
// "bio" or "ond" already ask for everyone.
constexpr qsizetype kShortestKeyword = 3;

// Built from the cycle's name by its data and length, read as Latin-1, so the name needs no
// terminating null.
QString CycleWord(const BiorhythmCycle &cycle) { return QString::fromLatin1(cycle.Name.data(), qsizetype(cycle.Name.size())); }

// The term must be the start of a keyword, not the other way round: "Bio" and "ONDR" match in any
// case, but "biorhythmic" does not.
bool IsKeyword(const QString &term)
{
    if (term.size() < kShortestKeyword)
        return false;
    for (const QLatin1String keyword : kKeywords)
        if (keyword.startsWith(term, Qt::CaseInsensitive))
            return true;
    return false;
}

// The term is trimmed before it is read; a date that parses but falls outside the accepted birth
// dates counts as no date, so it becomes a keyword or a name word.
std::optional<DateSerial> TermDate(const QString &term)
{
    const auto date = DateFromIso(term.trimmed().toStdString());
    return date && IsAcceptedBirthDate(*date) ? date : std::nullopt;
}

}  // namespace

DesktopSearch::DesktopSearch(std::vector<Person> people, DateSerial shownBirth, DateSerial today)
    : people_(std::move(people)), shownBirth_(shownBirth), today_(today)
{
}

// The day number n from birth to day drives every cycle's percent, direction and crucial test, in
// the fixed physical, emotional, intellectual order, and the average comes last.
QString DesktopSearch::Reading(DateSerial birth, DateSerial day, DateSerial today)
{
    const std::int32_t n = DayNumber(birth, day);
    QStringList cycles, crucial;
    for (const BiorhythmCycle *cycle : kReadingOrder) {
        cycles << QStringLiteral("%1 %2 %3")
                      .arg(CycleWord(*cycle), QString::fromStdString(ReadingPercentText(PercentValue(n, *cycle))),
                           DirectionOf(n, *cycle) == Direction::Rising ? QStringLiteral("rising") : QStringLiteral("falling"));
        if (IsCrucialDay(n, *cycle))
            crucial << CycleWord(*cycle);
    }
    QString reading = cycles.join(QStringLiteral(", ")) + QStringLiteral(", average ") +
                      QString::fromStdString(ReadingPercentText(AverageValue(n)));
    if (!crucial.isEmpty())
        reading += QStringLiteral(" \u00B7 crucial day: ") + crucial.join(QStringLiteral(", "));
    // Only a day other than today gets its long date in front, so today's reading starts with the
    // first cycle.
    if (day != today)
        reading = QString::fromStdString(LongDateText(day)) + QStringLiteral(": ") + reading;
    return reading;
}

// Only the first accepted date sets the day; a second date falls through to the keyword test and,
// failing that, becomes a word that names must contain.
QStringList DesktopSearch::Find(const QStringList &terms) const
{
    std::optional<DateSerial> day;
    bool everyone = false;
    QStringList words;
    for (const QString &term : terms) {
        if (term.trimmed().isEmpty())
            continue;
        if (const auto date = TermDate(term); date && !day)
            day = date;
        else if (IsKeyword(term))
            everyone = true;
        else
            words << term.trimmed();
    }
    // A date typed alone asks for everyone, just as a keyword does.
    everyone = everyone || day.has_value();
    QStringList found;
    // With an empty list, the one result is the shown birth date, and only when no name words are
    // typed: "ondrix anna" finds nothing.
    if (people_.empty()) {
        if (everyone && words.isEmpty())
            found << IdOf(day.value_or(today_), std::nullopt);
        return found;
    }
    // Neither a word, a keyword nor a date: nothing is found, not every person.
    if (words.isEmpty() && !everyone)
        return found;
    for (const Person &person : people_) {
        const QString name = QString::fromStdString(person.name);
        // Every word must appear somewhere in the name, in any case: "an" and "N" both hold for
        // "Anna". With no words, everyone matches.
        bool all = true;
        for (const QString &word : words)
            all = all && name.contains(word, Qt::CaseInsensitive);
        if (all)
            found << IdOf(day.value_or(today_), name);
    }
    return found;
}

// Runs Find on the new terms and keeps only the earlier ids it still finds, in their earlier
// order; an id that only the new terms find is not added.
QStringList DesktopSearch::Narrow(const QStringList &previous, const QStringList &terms) const
{
    const QStringList now = Find(terms);
    QStringList kept;
    for (const QString &id : previous)
        if (now.contains(id))
            kept << id;
    return kept;
}

// The name in an id must equal a person's name exactly, case included, and the first such person
// in the list gives the birth date; a name since removed or renamed gives nothing.
std::optional<DesktopSearch::Result> DesktopSearch::ResultOf(const QString &id) const
{
    const auto parsed = Parse(id);
    if (!parsed)
        return std::nullopt;
    if (!parsed->name)
        return Result{id, QString::fromStdString(IsoDate(shownBirth_)), Reading(shownBirth_, parsed->day, today_)};
    const std::string name = parsed->name->toStdString();
    for (const Person &person : people_)
        if (person.name == name)
            return Result{id, *parsed->name, Reading(person.birth, parsed->day, today_)};
    return std::nullopt;
}

std::optional<QStringList> DesktopSearch::OpenArguments(const QString &id)
{
    const auto parsed = Parse(id);
    if (!parsed)
        return std::nullopt;
    // Each value joined to its option: a name standing alone that looks like an option ("-platform",
    // "--search-provider") would be taken for one, by the toolkit or by the launcher.
    QStringList arguments{QStringLiteral("--open")};
    if (parsed->name)
        arguments << QStringLiteral("--person=") + *parsed->name;
    // The date is always passed, even when it is today, so the window shows the day the result was
    // read for.
    arguments << QStringLiteral("--date=") + QString::fromStdString(IsoDate(parsed->day));
    return arguments;
}

// "YYYY-MM-DD" for the shown birth date of an empty list, "YYYY-MM-DD name" for a person: the
// date first, as it has a fixed length and no spaces.
QString DesktopSearch::IdOf(DateSerial day, const std::optional<QString> &name)
{
    const QString date = QString::fromStdString(IsoDate(day));
    return name ? date + QLatin1Char(' ') + *name : date;
}

// The first ten characters must be an accepted date. Exactly ten characters means the shown birth
// date. Otherwise the eleventh must be a space with at least one character after it, so a date
// followed by only a space is refused. The length check turns away ids shorter than a date.
std::optional<DesktopSearch::Parsed> DesktopSearch::Parse(const QString &id)
{
    constexpr qsizetype kDateLength = 10;
    const auto day = TermDate(id.left(kDateLength));
    if (!day || id.left(kDateLength).size() != kDateLength)
        return std::nullopt;
    if (id.size() == kDateLength)
        return Parsed{*day, std::nullopt};
    if (id.at(kDateLength) != QLatin1Char(' ') || id.size() == kDateLength + 1)
        return std::nullopt;
    return Parsed{*day, id.mid(kDateLength + 1)};
}

}  // namespace ondrix
