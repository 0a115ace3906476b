// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <tuple>
#include <initializer_list>
#include <unistd.h>

#include "cli/calendartext.h"
#include "core/biorhythm.h"
#include "core/chartspan.h"
#include "core/compatibility.h"
#include "core/daystable.h"
#include "core/namekey.h"
#include "core/sweep.h"
#include "core/wavwriter.h"
#include "lifecycle/settingsfolder.h"
#include "lifecycle/userfolders.h"
#include "storage/crucialcalendar.h"
#include "storage/keptcalendar.h"
#include "storage/peoplefile.h"
#include "storage/settingsfile.h"
#include "storage/viewsettingsfile.h"
#include "storage/wholefile.h"

namespace ondrix {

namespace {

// Exit statuses: 2 for arguments that cannot be used, 1 when a file, a drawing or the output could
// not be made; success is 0.
constexpr int kUsage = 2, kFailedWrite = 1;

// A failure in one clear line, naming the argument; its exit status.
struct Failure {
    int status;
    // Shown after "ondrix: " on standard error, made printable by Tell.
    QString message;
};

// A drawing for --chart or --calendar that could not be made, with why when that can be told.
Failure NotDrawn(const QString &option, const QString &why)
{
    // The why follows after a colon only when it is not empty; otherwise the message ends at
    // "could not be made".
    return {kFailedWrite, option + QStringLiteral(": the drawing could not be made") + (why.isEmpty() ? QString() : QStringLiteral(": ") + why)};
}

// Why printing first failed (a full disk, a closed output); 0 while it has not.
int g_printFailure = 0;

// Only the first short write's errno is kept, so the report at the end names the earliest cause,
// not a later write into an output already broken.
void Print(const std::string &text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && g_printFailure == 0)
        g_printFailure = errno;
}

// What the terminal is given of a text the user typed: controls (a C1 CSI would start an escape
// sequence), format characters (but the joiners of Persian and Indic names) and line separators
// as \u{XXXX}, never raw.
QString Printable(const QString &text)
{
    QString out;
    // Works on code points, not UTF-16 units, so a surrogate pair making one character is judged
    // as that character.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category kind = QChar::category(c);
        if (kind == QChar::Other_Control || (kind == QChar::Other_Format && !IsJoiner(c)) || kind == QChar::Separator_Line
            || kind == QChar::Separator_Paragraph || kind == QChar::Other_Surrogate || kind == QChar::Other_NotAssigned)
            out += QStringLiteral("\\u{") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'))
                   + QLatin1Char('}');
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

// One line on standard error, with what the user typed made printable.
void Tell(const QString &message) { std::fprintf(stderr, "ondrix: %s\n", Printable(message).toLocal8Bit().constData()); }

// Goes through the file-system encoding, so a folder name in the user's locale reaches
// std::filesystem as the bytes the system uses.
std::filesystem::path PathOf(const QString &folder) { return std::filesystem::path(QFile::encodeName(folder).toStdString()); }

// Why text is no date the window's fields take, said as it is: not written YYYY-MM-DD, a month
// or a day the calendar does not have, or a year out of reach.
QString DateProblem(const QString &text)
{
    // Only the shape, four, two and two digits, is checked here; the digits are weighed against
    // the calendar below.
    static const QRegularExpression shape(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return QStringLiteral("is not a date written YYYY-MM-DD");
    const int year = match.captured(1).toInt(), month = match.captured(2).toInt(), day = match.captured(3).toInt();
    if (month < 1 || month > 12)
        return QStringLiteral("is not a day: there is no month %1").arg(match.captured(2));
    static const char *const kMonthNames[]{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    // The month's last day from <chrono>'s Gregorian calendar: February 1900 gives 28, February
    // 2000 gives 29.
    const unsigned last = static_cast<unsigned>(
        std::chrono::year_month_day_last{std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month(month)}}
            .day());
    // Day 0 or past the month's end. February 29 in a common year has its own wording; otherwise
    // the month's length is named, with the year only for February, whose length depends on it:
    // "February 2023 has 28 days", "April has 30 days".
    if (day < 1 || static_cast<unsigned>(day) > last) {
        if (month == 2 && day == 29)
            return QStringLiteral("is not a day: %1 has no February 29").arg(match.captured(1));
        return QStringLiteral("is not a day: %1%2 has %3 days")
            .arg(QLatin1String(kMonthNames[month - 1]), month == 2 ? QStringLiteral(" ") + match.captured(1) : QString())
            .arg(last);
    }
    // Reached once shape, month and day all pass, so any other refusal by DateFromIso or
    // IsAcceptedBirthDate is reported as a date out of range.
    return QStringLiteral("is outside the dates ondrix takes, 0100-01-01 to %1-12-31").arg(kLastFieldYear);
}

// A date as the window's fields accept it, written the ISO 8601 way and no other.
DateSerial DateArgument(const QString &option, const QString &text)
{
    // Parsed by DateFromIso, then held to the same bound as the birth-date field; DateProblem
    // builds the message only on failure.
    const auto date = DateFromIso(text.toStdString());
    if (!date || !IsAcceptedBirthDate(*date))
        throw Failure{kUsage, QStringLiteral("--%1: \"%2\" %3").arg(option, text, DateProblem(text))};
    return *date;
}

// Digits and dashes: meant as a date, whether or not it is one.
bool LooksLikeDate(const QString &text)
{
    // Any count of digits matches, so "2024-2-30" is treated as meant for a date and gets
    // DateArgument's message instead of a failed name search.
    static const QRegularExpression shape(QStringLiteral("^[0-9]+-[0-9]+-[0-9]+$"));
    return shape.match(text).hasMatch();
}

// The bounds are inclusive: with 1 and 3660, "0", "3661" and "90d" are all refused with the same
// message.
int NumberArgument(const QString &option, const QString &text, int least, int most)
{
    bool number = false;
    const int value = text.toInt(&number);
    if (!number || value < least || value > most)
        throw Failure{kUsage, QStringLiteral("--%1: \"%2\" is not a whole number from %3 to %4")
                                  .arg(option, text)
                                  .arg(least)
                                  .arg(most)};
    return value;
}

// Matched by SameName; when two names in the list compare as equal, the first wins. On no match
// this throws and never returns.
const Person &PersonArgument(const QString &option, const QString &name, const std::vector<Person> &people)
{
    for (const Person &person : people)
        if (SameName(person.name, name.toStdString()))
            return person;
    // A few names show what the list holds; a thousand would fill the terminal.
    constexpr std::size_t kNamesTold = 20;
    QStringList names;
    for (std::size_t i = 0; i < people.size() && i < kNamesTold; ++i)
        names << QString::fromStdString(people[i].name);
    // With 25 people the message names the first 20 and adds " and 5 more".
    const QString more = people.size() > kNamesTold
                             ? QStringLiteral(" and %1 more (--people lists them all)").arg(people.size() - kNamesTold)
                             : QString();
    // An empty list gets its own wording, so the message does not end in an empty list of names.
    throw Failure{kUsage, names.isEmpty() ? QStringLiteral("--%1: nobody is called \"%2\"; the list of people is empty").arg(option, name)
                                          : QStringLiteral("--%1: nobody is called \"%2\"; the people are: %3%4")
                                                .arg(option, name, names.join(QStringLiteral(", ")), more)};
}

// One of a few words, in any case.
template <typename Value>
Value ChoiceArgument(const QString &option, const QString &text, std::initializer_list<std::pair<const char *, Value>> choices)
{
    // Compared case-insensitively in the order given; the first match returns, and with none the
    // message lists every word in that order.
    QStringList words;
    for (const auto &[word, value] : choices) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return value;
        words << QLatin1String(word);
    }
    throw Failure{kUsage, QStringLiteral("--%1: \"%2\" is not one of %3").arg(option, text, words.join(QStringLiteral(", ")))};
}

// "-" is standard output, whatever it is; a FIFO or a terminal is written into, waiting for the
// FIFO's reader as the shell would; the program's own files are never a target.
void WriteWhole(const QString &option, const QString &file, const QByteArray &bytes, const std::filesystem::path &settingsFolder)
{
    // A view over the bytes, not a copy, so bytes must live until the write is done.
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    WholeFile::Options options;
    options.keptOff = WholeFile::ProgramsOwnFiles(settingsFolder);
    options.waitForReader = true;
    const WholeFile::Result written = file == QLatin1String("-") ? WholeFile::WriteInto(STDOUT_FILENO, content)
                                                                   : WholeFile::Write(PathOf(file), content, options);
    // The failure names the option and the target, with "standard output" said for "-", and ends
    // with WholeFile's reason.
    if (!written)
        throw Failure{kFailedWrite, QStringLiteral("--%1: %2 could not be written: %3")
                                        .arg(option, file == QLatin1String("-") ? QStringLiteral("standard output") : file,
                                             QString::fromStdString(WholeFile::Reason(written)))};
}

// "YYYY-MM" within the calendar: the year and month.
std::pair<int, int> MonthArgument(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // A failed match leaves year and month 0, which the checks below turn into the same message as
    // a bad month.
    const int year = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    // Years below 0100 are refused; four digits cannot go past 9999, so the message's range holds.
    if (year < 100 || month < 1 || month > 12)
        throw Failure{kUsage, QStringLiteral("--month: \"%1\" is not a month from 0100-01 to 9999-12 written YYYY-MM").arg(text)};
    return {year, month};
}

// One notice for everyone whose day is crucial, so that a long list gives one word at log-in, not
// one for each: a single person's names the cycles and gives the legend; several are named, the
// first few, and counted.
std::vector<Notice> CrucialNotices(const std::vector<std::pair<std::string, DateSerial>> &whom, DateSerial date)
{
    // A day asked for with --date is named; only today is "today".
    const QString when = date == Today() ? QStringLiteral("today")
                                         : QStringLiteral("on ") + QString::fromStdString(LongDateText(date));
    // At most three people are named in the summary and the body; the rest are only counted.
    constexpr int kNamed = 3;
    struct Crucial {
        QString name;
        QStringList cycles;
        std::int32_t dayNumber;
    };
    std::vector<Crucial> crucial;
    for (const auto &[name, birth] : whom) {
        // Days from birth to the date, judged by IsCrucialDay for each cycle in kCycles.
        const std::int32_t n = DayNumber(birth, date);
        QStringList cycles;
        for (const BiorhythmCycle &cycle : kCycles)
            if (IsCrucialDay(n, cycle))
                cycles << QString::fromLatin1(cycle.Name.data(), static_cast<qsizetype>(cycle.Name.size()));
        // People with no crucial cycle on the date are left out, so an empty result means nobody's
        // day is crucial.
        if (!cycles.isEmpty())
            crucial.push_back({QString::fromStdString(name), cycles, n});
    }
    // Nothing crucial: no notice at all, not an empty one.
    if (crucial.empty())
        return {};
    // One person: the cycles go in the summary and the legend's lines, each trimmed, make the
    // body; an unnamed person gets no " for".
    if (crucial.size() == 1) {
        const Crucial &one = crucial.front();
        QStringList legend;
        for (const std::string &line : LegendTextsOf(one.dayNumber))
            legend << QString::fromStdString(line).trimmed();
        const QString who = one.name.isEmpty() ? QString() : QStringLiteral(" for ") + one.name;
        return {{QStringLiteral("Crucial day %1%2: %3").arg(when, who, one.cycles.join(QStringLiteral(", "))),
                 legend.join(QLatin1Char('\n'))}};
    }
    QStringList named, lines;
    for (const Crucial &person : crucial) {
        // Stops after three names; the loop keeps the list's order, so the first three crucial
        // people are named.
        if (named.size() == kNamed)
            break;
        named << person.name;
        lines << person.name + QStringLiteral(": ") + person.cycles.join(QStringLiteral(", "));
    }
    // With five crucial people, three are named and others is 2.
    const qsizetype others = qsizetype(crucial.size()) - named.size();
    QString who = named.join(QStringLiteral(", "));
    // Four crucial people give "A, B, C and 1 other", and the body ends with the line "and 1
    // other".
    if (others > 0) {
        who += (others == 1 ? QStringLiteral(" and 1 other") : QStringLiteral(" and %1 others").arg(others));
        lines << (others == 1 ? QStringLiteral("and 1 other") : QStringLiteral("and %1 others").arg(others));
    } else {
        // Two or three named and nobody left: the last ", " becomes " and ", giving "A and B" or
        // "A, B and C". A separator is always there, since a single person returned above.
        const qsizetype last = who.lastIndexOf(QStringLiteral(", "));
        who.replace(last, 2, QStringLiteral(" and "));
    }
    return {{QStringLiteral("Crucial day %1 for %2").arg(when, who), lines.join(QLatin1Char('\n'))}};
}

int Run(const QStringList &arguments, const CommandLineHelpers &helpers, const std::optional<std::filesystem::path> &settingsFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Without arguments, ondrix opens its window. With them, it works without one: with no\n"
        "command it prints the legend of the day. Dates are written YYYY-MM-DD. Whose rhythms and\n"
        "the colours come from the window's settings unless given; nothing here changes them."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption birth(QStringLiteral("birth"), QStringLiteral("Whose rhythms: the birth date DATE."), QStringLiteral("DATE"));
    const QCommandLineOption person(QStringLiteral("person"),
                                    QStringLiteral("Whose rhythms: NAME from the list of people, in any case."), QStringLiteral("NAME"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("The day looked at (today when not given)."), QStringLiteral("DATE"));
    const QCommandLineOption legend(QStringLiteral("legend"), QStringLiteral("Print the legend's four lines as the window shows them."));
    const QCommandLineOption table(QStringLiteral("table"),
                                   QStringLiteral("Print DAYS days (33 when not given, 1 to 3660) from --date as CSV."));
    const QCommandLineOption moreCycles(QStringLiteral("more-cycles"), QStringLiteral("With --table: the intuitive, aesthetic and spiritual cycles too."));
    const QCommandLineOption crucialOnly(QStringLiteral("crucial-only"), QStringLiteral("With --table: only the crucial days."));
    const QCommandLineOption exportIcs(QStringLiteral("export-ics"),
                                       QStringLiteral("Write the crucial days from --date to FILE (- for standard output) as iCalendar."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption months(QStringLiteral("months"), QStringLiteral("With --export-ics: how many months, 1 to 60 (12 when not given)."),
                                    QStringLiteral("N"));
    const QCommandLineOption chart(QStringLiteral("chart"),
                                   QStringLiteral("Draw the chart centred on --date to FILE, as PNG, SVG or PDF by its suffix (- for a PNG on standard output)."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("With --chart to a PNG: 1 or 2 pixels to a point."), QStringLiteral("N"));
    const QCommandLineOption compare(QStringLiteral("compare"),
                                     QStringLiteral("How well the rhythms fit those of NAME from the list, or of the birth date DATE; "
                                                    "with --chart, their curves drawn dashed beside."),
                                     QStringLiteral("NAME|DATE"));
    const QCommandLineOption calendar(
        QStringLiteral("calendar"),
        QStringLiteral("Write the month of --date as a calendar with the crucial days marked to FILE, as PDF, SVG or PNG "
                       "by its suffix; - prints it as text."),
        QStringLiteral("FILE"));
    const QCommandLineOption month(QStringLiteral("month"), QStringLiteral("With --calendar: the month YYYY-MM instead of --date's."),
                                   QStringLiteral("YYYY-MM"));
    const QCommandLineOption year(QStringLiteral("year"), QStringLiteral("With --calendar: the twelve months of the year YYYY."),
                                  QStringLiteral("YYYY"));
    const QCommandLineOption notify(QStringLiteral("notify"),
                                    QStringLiteral("On a crucial day, say so through the desktop's notifications "
                                                   "(for everyone in the list when no one is chosen)."));
    const QCommandLineOption sonify(QStringLiteral("sonify"),
                                    QStringLiteral("Write the chart as sound to FILE (- for standard output), a WAV: one tone a day, its pitch the "
                                                   "day's value."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption cycle(QStringLiteral("cycle"),
                                   QStringLiteral("With --sonify: physical, emotional, intellectual or all (the three in turn, "
                                                  "the default)."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption speed(QStringLiteral("speed"), QStringLiteral("With --sonify: slow, normal or fast."), QStringLiteral("SPEED"));
    const QCommandLineOption peopleNames(QStringLiteral("people"),
                                         QStringLiteral("Print the names in the list of people, one a line, as --person and "
                                                        "--compare take them."));
    // Listed here for the help; the launcher hands both to programs of their own.
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open the window on --person and --date, as the desktop's search does."));
    const QCommandLineOption searchProvider(QStringLiteral("search-provider"),
                                            QStringLiteral("Answer the desktop's search (GNOME Shell, KRunner) on the session bus; "
                                                           "the bus starts it."));
    // Each option is added here; those not added cannot be read back as set below.
    for (const QCommandLineOption &option : {birth, person, date, legend, table, moreCycles, crucialOnly, exportIcs, months, chart,
                                             scale, calendar, month, year, compare, notify, sonify, cycle, speed, peopleNames,
                                             open, searchProvider})
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("DAYS"), QStringLiteral("With --table: how many days."), QStringLiteral("[DAYS]"));

    // --table's count may be glued on as other options' values are: --table=90.
    QStringList split;
    // Only --table= is split, since --table takes no value: "--table=90" becomes "--table" and
    // "90", and 90 is then read as the positional DAYS.
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--table=")))
            split << QStringLiteral("--table") << argument.mid(8);
        else
            split << argument;
    }
    if (!parser.parse(split)) {
        // "-5" reads as an option named 5 to the parser; to the user it is a number of days.
        for (const QString &argument : split) {
            static const QRegularExpression negative(QStringLiteral("^-[0-9]+$"));
            // Only a negative number the parser refused as an unknown option is told this way:
            // "-5" with --table is blamed on --table's range, without it on being unexpected.
            if (negative.match(argument).hasMatch() && parser.unknownOptionNames().contains(argument.mid(1)))
                throw Failure{kUsage, split.contains(QLatin1String("--table"))
                                          ? QStringLiteral("--table: \"%1\" is not a whole number from 1 to 3660").arg(argument)
                                          : QStringLiteral("\"%1\": unexpected argument").arg(argument)};
        }
        // Any other parse failure is passed on in the parser's own words, as a usage error.
        throw Failure{kUsage, parser.errorText()};
    }
    // --help-all is the toolkit's help with its own options too; those are the window's, so the
    // program's help serves for both.
    // Printed here, not by the parser, which would exit before a failed write could be told.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Printed through Print, so a failed write is caught by the flush check in RunCommandLine.
        Print(parser.helpText().toStdString());
        return 0;
    }
    if (parser.isSet(version)) {
        Print((QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n')).toStdString());
        return 0;
    }

    // Either option reaching here is refused with the form to run it in, e.g. "--open is run as
    // "ondrix --open"".
    for (const QCommandLineOption &elsewhere : {open, searchProvider})
        if (parser.isSet(elsewhere))
            throw Failure{kUsage, QStringLiteral("--%1 is run as \"ondrix --%1\"").arg(elsewhere.names().constFirst())};
    // The options that choose what is printed or written; with none set, the legend of the day is
    // printed at the end.
    const QList<QCommandLineOption> commands{legend, table, exportIcs, chart, calendar, compare, notify, sonify, peopleNames};
    int given = 0;
    for (const QCommandLineOption &command : commands)
        given += parser.isSet(command) ? 1 : 0;
    // With --chart, --compare draws the other's curves beside, dashed.
    if (parser.isSet(chart) && parser.isSet(compare))
        --given;
    // --chart with --compare counts once; any other two, such as --legend with --table, are
    // refused.
    if (given > 1)
        throw Failure{kUsage, QStringLiteral("--legend, --table, --export-ics, --chart, --calendar, --compare, --notify, --sonify and --people go one at a time")};
    if (parser.isSet(birth) && parser.isSet(person))
        throw Failure{kUsage, QStringLiteral("--birth and --person: give one or the other")};
    const QStringList positional = parser.positionalArguments();
    // A positional argument is allowed only as --table's single DAYS: "--table 90" passes,
    // "--legend 90" and "--table 90 10" fail with all the extras quoted.
    if (!positional.isEmpty() && !(parser.isSet(table) && positional.size() == 1))
        throw Failure{kUsage, QStringLiteral("\"%1\": unexpected argument").arg(positional.join(QLatin1Char(' ')))};
    // A modifier without its command is refused, --months without --export-ics for one, rather
    // than ignored.
    for (const auto &[option, needs] : {std::pair{moreCycles, table}, {crucialOnly, table}, {months, exportIcs}, {scale, chart},
                                          {month, calendar}, {year, calendar},
                                          {cycle, sonify}, {speed, sonify}})
        if (parser.isSet(option) && !parser.isSet(needs))
            throw Failure{kUsage, QStringLiteral("--%1 goes with --%2").arg(option.names().constFirst(), needs.names().constFirst())};

    // All three choose the day or month looked at, so at most one may be given.
    if (int(parser.isSet(date)) + int(parser.isSet(month)) + int(parser.isSet(year)) > 1)
        throw Failure{kUsage, QStringLiteral("--date, --month and --year: give one of them")};

    // What the window would read, read only.
    const std::filesystem::path folder =
        settingsFolder ? *settingsFolder
                       : FindSettingsFolder(PathOf(QCoreApplication::applicationDirPath()),
                                            PathOf(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    // An unreadable record does not stop the run: it is told on standard error and the record read
    // is used as it came back.
    bool recordUnreadable = false;
    const SettingsRecord record = ReadSettings(folder, &recordUnreadable);
    if (recordUnreadable)
        Tell(QStringLiteral("the settings in %1 could not be read; the defaults are used")
                 .arg(QFile::decodeName((folder / kSettingsFileName).c_str())));
    // A damaged list still yields the people read from it; the warning below is given only for the
    // options that use the list.
    bool peopleDamaged = false;
    const std::vector<Person> people = ReadPeople(folder, &peopleDamaged);
    // Said where the list is used, so that "nobody is called" is not taken for the whole truth.
    if (peopleDamaged && (parser.isSet(person) || parser.isSet(compare) || parser.isSet(peopleNames) || parser.isSet(notify)))
        Tell(QStringLiteral("the list of people in %1 could not be read whole; people read from it: %2")
                 .arg(QFile::decodeName((folder / kPeopleFileName).c_str()))
                 .arg(people.size()));

    AppState state;
    state.Colors = record.Colors;
    state.People = people;
    // The stored birth date, held to the fields' years by WithinFieldYears; --birth or --person
    // replaces it, never both, as checked above.
    state.BirthDate = WithinFieldYears(record.BirthDate);
    if (parser.isSet(birth))
        state.BirthDate = DateArgument(QStringLiteral("birth"), parser.value(birth));
    // The person's birth date replaces the stored one, and the name is kept in ChosenPerson.
    if (parser.isSet(person)) {
        const Person &chosen = PersonArgument(QStringLiteral("person"), parser.value(person), people);
        state.BirthDate = chosen.birth;
        state.ChosenPerson = chosen.name;
    }
    // Without --date the day is today; --month and --year leave it alone and only change the
    // calendar's shown month.
    state.CurrentDate = parser.isSet(date) ? DateArgument(QStringLiteral("date"), parser.value(date)) : Today();
    // The day number for the legend printed when no command is given.
    const std::int32_t n = DayNumber(state.BirthDate, state.CurrentDate);
    // Someone in the list may be called anything; failing that, digits and dashes are a date, someone
    // unnamed whom the chart's key calls by that date.
    std::optional<Person> compared;
    if (parser.isSet(compare)) {
        const QString other = parser.value(compare);
        const auto named = std::find_if(people.begin(), people.end(),
                                        [&](const Person &p) { return SameName(p.name, other.toStdString()); });
        // A name in the list wins over a date, so someone named "2000-01-01" is found as a person;
        // when neither fits, PersonArgument throws, listing the people.
        if (named != people.end())
            compared = *named;
        else if (LooksLikeDate(other))
            compared = Person{std::string(), DateArgument(QStringLiteral("compare"), other)};
        else
            compared = PersonArgument(QStringLiteral("compare"), other, people);
    }

    if (parser.isSet(peopleNames)) {
        // One name a line, in the list's order.
        for (const Person &p : people)
            Print(p.name + "\n");
        return 0;
    }
    if (parser.isSet(table)) {
        // Without DAYS the table takes kChartDays days; with it, 1 to 3660, counted from --date.
        const int days = positional.isEmpty() ? kChartDays : NumberArgument(QStringLiteral("table"), positional.constFirst(), 1, 3660);
        Print(DaysText(DaysTable(state.BirthDate, state.CurrentDate, days, parser.isSet(crucialOnly), parser.isSet(moreCycles)), parser.isSet(moreCycles),
                       DaysFormat::Csv));
        return 0;
    }
    if (parser.isSet(exportIcs)) {
        // Twelve months ahead unless --months gives 1 to 60.
        const int ahead = parser.isSet(months) ? NumberArgument(QStringLiteral("months"), parser.value(months), 1, 60) : 12;
        const std::string shown = ShownName(state);
        // The calendar's title gets the shown name after a comma when there is one, and is the
        // bare title otherwise.
        const std::string name = shown.empty() ? kCrucialCalendarTitle : std::string(kCrucialCalendarTitle) + ", " + shown;
        WriteWhole(QStringLiteral("export-ics"), parser.value(exportIcs),
                   QByteArray::fromStdString(
                       CrucialDaysCalendar(state.BirthDate, state.CurrentDate, ahead, CalendarStampNow(), name)),
                   folder);
        return 0;
    }
    if (parser.isSet(chart)) {
        if (compared) {
            // Curves of the same birth date lie on each other: a comparison that shows nothing.
            if (compared->birth == state.BirthDate)
                throw Failure{kUsage, QStringLiteral("--compare: \"%1\" has the birth date whose chart it is; there is "
                                                     "nothing to compare")
                                          .arg(parser.value(compare))};
            // Set only for the chart; --compare alone prints the compatibility lines below
            // instead.
            state.ComparedPerson = compared;
        }
        const QString file = parser.value(chart);
        // Standard output gets a PNG, the window's own choice when nothing says otherwise.
        const QString suffix = file == QLatin1String("-") ? QStringLiteral("png") : file.section(QLatin1Char('.'), -1).toLower();
        // section(-1) takes the text after the last dot, lower-cased: "out.PNG" gives "png". A
        // name with no dot is refused, since its whole name would otherwise be taken for the
        // suffix.
        if (file != QLatin1String("-") && (!file.contains(QLatin1Char('.')) || !QStringList{"png", "svg", "pdf"}.contains(suffix)))
            throw Failure{kUsage, QStringLiteral("--chart: \"%1\" must end in .png, .svg or .pdf").arg(file)};
        // --scale 2 is refused for SVG and PDF; --scale 1 passes for any type.
        const int ratio = parser.isSet(scale) ? NumberArgument(QStringLiteral("scale"), parser.value(scale), 1, 2) : 1;
        if (ratio != 1 && suffix != QLatin1String("png"))
            throw Failure{kUsage, QStringLiteral("--scale: only a PNG has pixels to scale")};
        QString why;
        // Drawing is left to the caller's helper; with no helper the bytes are empty and the
        // failure says only that the drawing could not be made.
        const QByteArray bytes = helpers.writeChart ? helpers.writeChart(state, suffix, ratio, &why) : QByteArray();
        if (bytes.isEmpty())
            throw NotDrawn(QStringLiteral("--chart"), why);
        WriteWhole(QStringLiteral("chart"), file, bytes, folder);
        return 0;
    }
    if (parser.isSet(calendar)) {
        const QString file = parser.value(calendar);
        const QString suffix = file.section(QLatin1Char('.'), -1).toLower();
        const bool text = file == QLatin1String("-");
        if (!text && (!file.contains(QLatin1Char('.')) || !QStringList{"png", "svg", "pdf"}.contains(suffix)))
            throw Failure{kUsage, QStringLiteral("--calendar: \"%1\" must be - or end in .png, .svg or .pdf").arg(file)};
        // The month of --date or today by default; --month replaces both, and --year sets month 0,
        // meaning all twelve.
        int shownYear = YearOf(state.CurrentDate), shownMonth = MonthOf(state.CurrentDate);
        if (parser.isSet(month))
            std::tie(shownYear, shownMonth) = MonthArgument(parser.value(month));
        if (parser.isSet(year)) {
            shownYear = NumberArgument(QStringLiteral("year"), parser.value(year), 100, 9999);
            shownMonth = 0;
        }
        // A file is drawn by the caller's helper, as the chart is; "-" goes on to the text
        // calendar below.
        if (!text) {
            QString why;
            const QByteArray bytes =
                helpers.writeCalendar ? helpers.writeCalendar(state, shownYear, shownMonth, suffix, &why) : QByteArray();
            if (bytes.isEmpty())
                throw NotDrawn(QStringLiteral("--calendar"), why);
            WriteWhole(QStringLiteral("calendar"), file, bytes, folder);
            return 0;
        }
        // The text uses the system locale for names and its first day of the week to order the
        // columns.
        const QLocale locale = QLocale::system();
        const int firstWeekday = static_cast<int>(locale.firstDayOfWeek());
        QStringList months;
        // Month 0 runs 1 to 12, any other month just itself; each month's text ends in a newline,
        // so joining with another leaves a blank line between months and before the key.
        for (int m = shownMonth == 0 ? 1 : shownMonth; m <= (shownMonth == 0 ? 12 : shownMonth); ++m)
            months << CalendarMonthText(*CalendarMonthOf(state.BirthDate, shownYear, m, firstWeekday), locale);
        Print((months.join(QLatin1Char('\n')) + QLatin1Char('\n') + CalendarKeyText()).toStdString());
        return 0;
    }
    // Reached only without --chart, which returned above; compared is set here, since a failed
    // lookup has thrown.
    if (parser.isSet(compare)) {
        for (const std::string &line : CompatibilityLines(CompatibilityOf(state.BirthDate, compared->birth)))
            Print(line + "\n");
        return 0;
    }
    if (parser.isSet(sonify)) {
        // The speed and pitch range the window plays with, unless given.
        const ViewSettings view = ReadViewSettings(folder);
        // All three cycles by default; --cycle and --speed replace those choices, and the pitch
        // stays as the window's settings give it.
        SweepRequest request{state.BirthDate, state.CurrentDate, SweepCycles::All, view.sweepSpeed, view.sweepPitch};
        if (parser.isSet(cycle))
            request.cycles = ChoiceArgument<SweepCycles>(QStringLiteral("cycle"), parser.value(cycle),
                                                         {{"physical", SweepCycles::Physical}, {"emotional", SweepCycles::Emotional},
                                                          {"intellectual", SweepCycles::Intellectual}, {"all", SweepCycles::All}});
        if (parser.isSet(speed))
            request.speed = ChoiceArgument<SweepSpeed>(QStringLiteral("speed"), parser.value(speed),
                                                       {{"slow", SweepSpeed::Slow}, {"normal", SweepSpeed::Normal}, {"fast", SweepSpeed::Fast}});
        // The sweep's samples are written as a WAV with the sweep's channel count and frame rate.
        const Sweep sweep = SynthesizeSweep(request);
        WriteWhole(QStringLiteral("sonify"), parser.value(sonify),
                   QByteArray::fromStdString(WavBytes(sweep.samples, kSweepChannels, kSweepFrameRate)), folder);
        return 0;
    }
    if (parser.isSet(notify)) {
        std::vector<std::pair<std::string, DateSerial>> whom;
        // Without --birth or --person, everyone in the list is checked; otherwise, or with an
        // empty list, only the chosen birth date, unnamed when the list is empty.
        if (!parser.isSet(birth) && !parser.isSet(person) && !people.empty())
            for (const Person &p : people)
                whom.emplace_back(p.name, p.birth);
        else
            whom.emplace_back(people.empty() ? std::string() : ShownName(state), state.BirthDate);
        // The reminder's run at log-in keeps the calendar current too, when the window is never opened.
        if (const std::filesystem::path kept = KeptCalendarFile(); std::filesystem::exists(kept)) {
            // With nobody in the list the calendar is kept for the settings' birth date alone,
            // unnamed.
            const std::vector<Person> keptPeople =
                people.empty() ? std::vector<Person>{Person{std::string(), WithinFieldYears(record.BirthDate)}} : people;
            // A calendar that could not be kept current is only reported; the notices still go out
            // and the exit status is not changed by it.
            if (const WholeFile::Result written = KeepCalendarCurrent(kept, keptPeople, Today(), CalendarStampNow()); !written)
                std::fprintf(stderr, "ondrix: --notify: %s could not be kept current: %s\n",
                             Printable(QFile::decodeName(kept.c_str())).toLocal8Bit().constData(), WholeFile::Reason(written).c_str());
        }
        const std::vector<Notice> notices = CrucialNotices(whom, state.CurrentDate);
        // Nothing crucial: exit 0 with no output.
        if (notices.empty())
            return 0;
        // The helper's status becomes the exit status; without a helper each notice is printed,
        // summary then body.
        if (helpers.notify)
            return helpers.notify(notices);
        for (const Notice &notice : notices)
            Print((notice.summary + QLatin1Char('\n') + notice.body + QLatin1Char('\n')).toStdString());
        return 0;
    }
    // No command given: the legend for the day number n, a line each.
    for (const std::string &line : LegendTextsOf(n))
        Print(line + "\n");
    return 0;
}

}  // namespace

int RunCommandLine(const QStringList &arguments, const CommandLineHelpers &helpers,
                   const std::optional<std::filesystem::path> &settingsFolder)
{
    // Set before Run, so the help and --version read them.
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDRIX_VERSION));
    int status = 0;
    try {
        status = Run(arguments, helpers, settingsFolder);
    } catch (const Failure &failure) {
        // A Failure is told on standard error with its own status; whatever was printed before it
        // stays printed.
        Tell(failure.message);
        return failure.status;
    }
    // A table cut short on a full disk, or a legend sent nowhere, is no success.
    errno = 0;
    // The flush pushes out buffered text; a failed flush, or an error flag left by an earlier
    // write, turns success into kFailedWrite, while a status already non-zero is kept.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // Print's first errno is preferred to the flush's; when neither is known the message ends
        // without a reason.
        const int why = g_printFailure != 0 ? g_printFailure : errno;
        std::fprintf(stderr, "ondrix: the output could not be written%s%s\n", why ? ": " : "", why ? std::strerror(why) : "");
        return status == 0 ? kFailedWrite : status;
    }
    return status;
}

// Uses the process's own arguments and no settings folder, so Run finds the folder by
// FindSettingsFolder.
int RunCommandLine(const CommandLineHelpers &helpers) { return RunCommandLine(QCoreApplication::arguments(), helpers, std::nullopt); }

}  // namespace ondrix
