/*
 * Carries out the chart's menu: copying, saving and printing the chart, exporting crucial days,
 * opening the days, calendar and people windows, ending a comparison, and turning the crucial-day
 * reminder on or off. Every action reads and changes the shared AppState, then calls Redraw, which
 * updates the Hide Comparison item and draws the graph page when it is visible. Chart, calendar
 * and crucial-day files all take one path: a file dialog, ConfirmTarget's question and write mode,
 * then WriteFile, which keeps the program's own files in the settings folder from being written
 * over and turns each failure into a sentence. The people list is read again from the settings
 * folder before the people dialog opens, and each change to it is saved there at once. The days
 * and calendar windows are made at first use, kept, and refreshed each time the graph page is
 * drawn.
 */
#include "ui/graph/chartactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QMessageBox>
#include <algorithm>
#include <array>

#include "core/biorhythm.h"
#include "core/filenames.h"
#include "storage/crucialcalendar.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/export/chartexport.h"
#include "ui/chart/chartdrawing.h"
#include "ui/export/chartprinting.h"
#include "ui/chart/chartreadings.h"
#include "ui/graph/chartview.h"
#include "storage/peoplefile.h"
#include "ui/graph/graphpage.h"
#include "ui/calendar/calendarwindow.h"
#include "ui/days/dayswindow.h"
#include "ui/people/peopledialog.h"
#include "ui/export/filenames.h"
#include "storage/reminderentry.h"
#include "storage/wholefile.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

// Builds the menu in order: four file actions, a separator, three windows, Hide Comparison (hidden
// at first) and the checkable reminder; each action is a child of this object, which is itself a
// child of window.
ChartActions::ChartActions(AppState &state, GraphPage &graph, DateNames names,
                           std::function<void(DateSerial)> showBirthDate, std::filesystem::path settingsFolder,
                           QWidget *window)
    : QObject(window), state_(state), graph_(graph), names_(std::move(names)),
      showBirthDate_(std::move(showBirthDate)), settingsFolder_(std::move(settingsFolder)), window_(window)
{
    // Each action made here is appended to actions_ in call order, so the calls below set the
    // menu's order, and it runs its member function when triggered.
    const auto add = [this](const QString &text, void (ChartActions::*work)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, work);
        actions_.append(action);
        return action;
    };
    add(tr("Copy Chart"), &ChartActions::CopyChart);
    add(tr("Save Chart As…"), &ChartActions::SaveChartAs);
    add(tr("Print…"), &ChartActions::PrintChart);
    add(tr("Export Crucial Days…"), &ChartActions::ExportCrucialDays);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    actions_.append(separator);
    add(tr("Days…"), &ChartActions::ShowDays);
    add(tr("Calendar…"), &ChartActions::ShowCalendar);
    add(tr("People…"), &ChartActions::ShowPeople);
    hideComparison_ = add(tr("Hide Comparison"), &ChartActions::HideComparison);
    hideComparison_->setVisible(false);
    // A date set on the Settings page can end a comparison's drawing (the compared birth date
    // shown): the menu follows what is drawn.
    connect(&graph_, &GraphPage::Drawn, this, [this] { hideComparison_->setVisible(ComparedOnChart(state_) != nullptr); });
    remind_ = new QAction(tr("Remind Me on Crucial Days"), this);
    remind_->setCheckable(true);
    connect(remind_, &QAction::toggled, this, &ChartActions::RemindOnCrucialDays);
    actions_.append(remind_);
    // Whether the entry is there, looked at each time the menu opens (another copy, or the user,
    // may have changed it), not at start-up.
    connect(&graph_.Chart(), &ChartView::MenuOpening, this, [this] {
        // The blocker keeps setChecked from emitting toggled, which would run RemindOnCrucialDays
        // and write or remove the entry merely because the menu opened.
        const QSignalBlocker quiet(remind_);
        remind_->setChecked(QFileInfo::exists(ReminderEntryPath()));
    });
}

QString ChartActions::ReminderEntryPath()
{
    // The entry sits in the autostart folder under the user's generic configuration location,
    // where a desktop session starts the listed program at login.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/org.example.Ondrix-reminder.desktop");
}

void ChartActions::RemindOnCrucialDays(bool remind)
{
    // Turning on writes the entry through WriteFile; turning off removes it, and an entry already
    // gone counts as off. Success is told on the chart; a failure is shown and the tick is put
    // back to what the disk holds.
    const QString entry = ReminderEntryPath();
    QString error;
    bool done = true;
    if (remind) {
        // A folder that cannot be made shows up below as WriteFile's error.
        QDir().mkpath(QFileInfo(entry).path());
        // The program the user runs: the launcher beside this one.
        const auto text =
            ReminderEntryText(QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/ondrix")).toStdString());
        // No text comes back when the program's path cannot go into a desktop entry, the case the
        // message below names.
        if (text)
            done = WriteFile(entry, QByteArray::fromStdString(*text), settingsFolder_, &error);
        else {
            done = false;
            error = tr("The program's folder has a line break or a control character in its name, which a desktop entry "
                       "cannot hold.");
        }
    } else if (QFileInfo::exists(entry) && !QFile::remove(entry)) {
        done = false;
        error = tr("It could not be removed.");
    }
    // The tick changes in a menu already closed: the chart, where the focus returns, tells it.
    if (done)
        graph_.Chart().TellStatus(remind ? tr("Remind Me on Crucial Days: on.") : tr("Remind Me on Crucial Days: off."));
    else {
        WarnPlain(window_, tr("Remind Me on Crucial Days"),
                             tr("The reminder could not be changed in %1.\n\n%2").arg(QDir::toNativeSeparators(entry), error));
        // Without toggled firing again, the tick is set to whether the entry exists, so the menu
        // shows the reminder as it really stands after the failure.
        const QSignalBlocker quiet(remind_);
        remind_->setChecked(QFileInfo::exists(entry));
    }
}

void ChartActions::Redraw()
{
    // Set here as well as on Drawn, so the item follows the state even while the page is hidden
    // and not drawn.
    hideComparison_->setVisible(ComparedOnChart(state_) != nullptr);
    if (graph_.isVisible())
        graph_.DrawGraph();
}

void ChartActions::LoadPeople()
{
    // The people read, whole or in part, become the state's list first; a read with nothing set
    // aside and nothing damaged returns with no message.
    PeopleRead read = ondrix::LoadPeople(settingsFolder_);
    state_.People = std::move(read.people);
    if (!read.setAside && !read.damagedInPlace)
        return;
    const QString file = QDir::toNativeSeparators(QString::fromStdString((settingsFolder_ / kPeopleFileName).string()));
    // %n is the count of people read, so the translation picks the plural; when the damaged file
    // was kept aside its new name is shown, else the file itself is named.
    const QString text =
        read.setAside ? tr("The list of people could not be read whole. It was kept as %1, and the "
                           "list starts from the %n people that could be read.",
                           nullptr, int(state_.People.size()))
                            .arg(QDir::toNativeSeparators(QString::fromStdString(read.setAside->string())))
                      : tr("The list of people in %1 could not be read whole, and it could not be kept aside either. "
                           "Nothing was changed on the disk; the window shows the %n people that could be read, and "
                           "changes to the list cannot be saved until the file is mended or its folder can be written.",
                           nullptr, int(state_.People.size()))
                            .arg(file);
    // Told once, without holding up the start: the window is usable while the message shows.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("People"), text, QMessageBox::Ok, window_);
    // Plain text, so a file name holding < or & shows as typed.
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("peopleDamaged"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box without a local event loop, and WA_DeleteOnClose frees it once
    // dismissed.
    box->open();
}

QString ChartActions::SavePeople(const PeopleChange &change)
{
    // The state takes the list ChangePeople returns whatever the outcome. An empty string means
    // the change was saved; any other result is a sentence for the people dialog to show.
    const PeopleChanged changed = ChangePeople(settingsFolder_, change);
    state_.People = changed.people;
    const auto name = [](const std::string &text) { return QString::fromStdString(text); };
    switch (changed.outcome) {
    case PeopleChanged::Outcome::Done:
        return {};
    case PeopleChanged::Outcome::Gone:
        return tr("%1 was removed from the list in the meantime, by another copy of Ondrix.").arg(name(change.name));
    case PeopleChanged::Outcome::Taken:
        return tr("Someone called %1 was added to the list in the meantime, by another copy of Ondrix.")
            .arg(name(change.person.name));
    case PeopleChanged::Outcome::Full:
        return tr("The list is full: it keeps at most %1 people.").arg(kMostPeople);
    case PeopleChanged::Outcome::NotWritten:
        break;
    }
    // NotWritten breaks out of the switch to this message; each other case named returns its own.
    return tr("The file could not be written in %1, or a damaged list there could not be kept aside.")
        .arg(QDir::toNativeSeparators(QString::fromStdString(settingsFolder_.string())));
}

void ChartActions::ShowPeople()
{
    // The list as the file holds it now: another copy of Ondrix may have changed it.
    state_.People = ReadPeople(settingsFolder_);
    PeopleDialog::Actions actions;
    actions.save = [this](const PeopleChange &change) { return SavePeople(change); };
    actions.show = [this](const Person &person) {
        // Showing the compared person swaps the two, so that nobody is compared with themselves:
        // the one shown so far, if in the list, becomes the compared one; else the comparison ends.
        if (state_.ComparedPerson && SameName(state_.ComparedPerson->name, person.name)) {
            // The person shown so far becomes the compared one only when found in the list with a
            // birth date other than the newly shown person's; otherwise both would draw the same
            // curves, so the comparison ends. Example: A shown, B compared, B chosen: A becomes
            // compared, unless A is not listed or shares B's birth date.
            const Person *before = ShownPerson(state_.People, state_.BirthDate, state_.ChosenPerson);
            if (before && before->birth != person.birth)
                state_.ComparedPerson = *before;
            else
                state_.ComparedPerson.reset();
        }
        state_.ChosenPerson = person.name;
        // The birth date is handed on before Redraw, so the drawing uses the newly chosen person.
        showBirthDate_(person.birth);
        Redraw();
    };
    actions.compare = [this](const Person &person) {
        if (person.birth == state_.BirthDate)
            return;  // the same curves: nothing to compare
        state_.ComparedPerson = person;
        Redraw();
    };
    PeopleDialog dialog(state_, actions, window_);
    dialog.exec();
    // Edits may have renamed or removed who is shown or compared.
    if (state_.ComparedPerson) {
        // The compared person is kept only while an equal entry is still in the list; renaming or
        // removing them in the dialog ends the comparison.
        const auto kept = std::find(state_.People.begin(), state_.People.end(), *state_.ComparedPerson);
        if (kept == state_.People.end())
            state_.ComparedPerson.reset();
    }
    Redraw();
}

void ChartActions::ShowDays()
{
    // Made once and parented to the window; later calls show and raise the same window, which
    // refreshes on every draw of the graph page.
    if (!days_) {
        days_ = new DaysWindow(state_, daysOptions_, window_);
        connect(&graph_, &GraphPage::Drawn, days_, &DaysWindow::Refresh);
    }
    days_->show();
    days_->raise();
    days_->activateWindow();
}

void ChartActions::ShowCalendar()
{
    if (!calendar_) {
        calendar_ = new CalendarWindow(
            state_, [this](const ChartDrawing &drawing, const QString &proposed) { SaveCalendarAs(drawing, proposed); }, window_);
        connect(&graph_, &GraphPage::Drawn, calendar_, &CalendarWindow::Refresh);
        connect(calendar_, &CalendarWindow::dayChosen, this, [this](DateSerial date) {
            // As a step would: the chart's date, drawn, and kept in the record at the end.
            state_.CurrentDate = date;
            Redraw();
            // Refreshed directly as well, since Redraw draws only while the graph page is visible.
            calendar_->Refresh();
        });
    }
    calendar_->show();
    calendar_->raise();
    calendar_->activateWindow();
}

void ChartActions::HideComparison()
{
    state_.ComparedPerson.reset();
    Redraw();
}

// The image the chart view holds goes on the clipboard; saving and printing make their drawing
// anew with MakeChartDrawing.
void ChartActions::CopyChart() { QGuiApplication::clipboard()->setImage(graph_.Chart().Image()); }

QString ChartActions::ProposedFileName() const
{
    // Built from whose chart it is, the translated word "chart", the chart's date and the png
    // suffix.
    return QString::fromStdString(ondrix::ProposedFileName(WhoseChart().toStdString(), tr("chart").toStdString(),
                                                           state_.CurrentDate, "png"));
}

QString ChartActions::WhoseChart() const
{
    const std::string shown = ShownName(state_);
    const Person *other = ComparedOnChart(state_);
    if (!other)
        return QString::fromStdString(shown);
    // With a comparison drawn, each name is passed to KeyName with its own birth date and the two
    // are joined as "%1 and %2".
    return tr("%1 and %2").arg(QString::fromStdString(KeyName(shown, state_.BirthDate)),
                               QString::fromStdString(KeyName(other->name, other->birth)));
}

bool ChartActions::SaveChart(const QString &file, QString *error, WholeFile::Mode mode)
{
    const ChartView &chart = graph_.Chart();
    // A name whose suffix names no format is encoded as PNG.
    const ChartFormat format = ChartFormatOf(file).value_or(ChartFormat::Png);
    const QByteArray bytes =
        EncodeChart(MakeChartDrawing(state_, graph_.Switches(), names_, chart.Image(), chart.ChartFont()), format);
    // An empty encoding means the picture could not be made; nothing is written, and the reason
    // goes to error when one is asked for.
    if (bytes.isEmpty()) {
        if (error)
            *error = tr("The picture could not be made.");
        return false;
    }
    return WriteFile(file, bytes, settingsFolder_, error, mode);
}

bool ChartActions::WriteFile(const QString &file, const QByteArray &bytes, const std::filesystem::path &settingsFolder,
                             QString *error, WholeFile::Mode mode)
{
    WholeFile::Options options;
    options.mode = mode;
    // With an empty settingsFolder nothing is kept off; otherwise the program's own files there
    // are refused and reported as ProgramsOwn.
    if (!settingsFolder.empty())
        options.keptOff = WholeFile::ProgramsOwnFiles(settingsFolder);
    const WholeFile::Result written =
        WholeFile::Write(QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())), options);
    // A caller passing no error gets only the outcome. The switch turns each named problem into a
    // sentence and any other into the system's message for its error number.
    if (written || !error)
        return bool(written);
    switch (written.problem) {
    case WholeFile::Problem::Folder:
        *error = tr("It is a folder.");
        break;
    case WholeFile::Problem::NotAFile:
        *error = tr("It is neither a file, a pipe nor a terminal.");
        break;
    case WholeFile::Problem::ProgramsOwn:
        *error = tr("It is one of the files Ondrix keeps its settings and people in.");
        break;
    case WholeFile::Problem::NoReader:
        *error = tr("It is a pipe nobody reads from.");
        break;
    case WholeFile::Problem::Short:
        *error = tr("Only part of it could be written; the disk may be full.");
        break;
    default:
        *error = qt_error_string(written.systemError);
        break;
    }
    return false;
}

std::optional<WholeFile::Mode> ChartActions::ConfirmTarget(const QString &title, const QString &file) const
{
    const QFileInfo target(file);
    // A link counts as existing even when it points nowhere, so the user is asked before anything
    // is written through it.
    const bool exists = target.exists() || target.isSymLink();
    // Written beside and renamed over, a file needs a folder it may write in; where it may write
    // only the file itself, it is written in place, after asking.
    const bool wholeImpossible = exists && !QFileInfo(target.absolutePath()).isWritable() && target.isWritable();
    // A name that does not exist yet is written whole, with no question.
    if (!exists)
        return WholeFile::Mode::Whole;
    const QString where = target.isSymLink() ? tr("%1 (a link to %2)").arg(target.fileName(), target.symLinkTarget())
                                              : target.fileName();
    const QString question =
        wholeImpossible ? tr("%1 already exists, in a folder where it cannot be replaced whole.\n"
                             "Do you want to write over it in place?")
                              .arg(where)
                        : tr("%1 already exists.\nDo you want to replace it?").arg(where);
    if (AskPlain(window_, title, question) != QMessageBox::Yes)
        return std::nullopt;
    // Yes returns the mode the question offered; in place only when the folder could not be
    // written.
    return wholeImpossible ? WholeFile::Mode::InPlaceWhereNeeded : WholeFile::Mode::Whole;
}

std::optional<int> ChartActions::AskMonths(const QString &title)
{
    QDialog dialog(window_);
    dialog.setWindowTitle(title);
    dialog.setObjectName(QStringLiteral("months"));
    auto *label = new QLabel(tr("Crucial days for how many months (1 to 60), from %1?")
                                 .arg(QString::fromStdString(LongDateText(state_.CurrentDate, names_))),
                             &dialog);
    auto *spin = new QSpinBox(&dialog);
    spin->setObjectName(QStringLiteral("count"));
    // Wider than the answers allowed, so that a wrong one is refused with a word, not in silence.
    spin->setRange(0, 999);
    // Starts at the last accepted answer, which monthsAhead_ keeps for the next export.
    spin->setValue(monthsAhead_);
    label->setBuddy(spin);
    auto *problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setStyleSheet(QStringLiteral("color: #a40000"));
    problem->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // OK closes the dialog only for 1 to 60. Otherwise it stays open: 61, say, shows "61 is
        // not a number of months from 1 to 60." under the box and selects the number for retyping.
        if (spin->value() >= 1 && spin->value() <= 60) {
            dialog.accept();
            return;
        }
        problem->setText(tr("%1 is not a number of months from 1 to 60.").arg(spin->value()));
        problem->show();
        // The reason is given to the spin box's accessible description as well, so a screen reader
        // hears why OK did nothing.
        spin->setAccessibleDescription(problem->text());
        spin->selectAll();
        spin->setFocus();
    });
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(spin);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    spin->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Only an accepted answer replaces the remembered one; cancelling keeps the earlier number.
    monthsAhead_ = spin->value();
    return monthsAhead_;
}

// Chart and calendar files are offered in the pictures location passed to FolderOrHome.
QString ChartActions::SaveFolder() { return FolderOrHome(QStandardPaths::PicturesLocation); }

void ChartActions::SaveChartAs()
{
    // SaveChart makes the drawing from the state when the file is written, after the dialog and
    // the question.
    SaveDrawingAs(tr("Save Chart As"), ProposedFileName(),
                  [this](const QString &file, QString *error, WholeFile::Mode mode) { return SaveChart(file, error, mode); },
                  tr("The chart could not be saved as %1.\n\n%2"));
}

void ChartActions::SaveCalendarAs(const ChartDrawing &drawing, const QString &proposed)
{
    // The drawing is borrowed by reference; it is used only while SaveDrawingAs runs, before this
    // function returns.
    const auto save = [this, &drawing](const QString &file, QString *error, WholeFile::Mode mode) {
        const QByteArray bytes = EncodeChart(drawing, ChartFormatOf(file).value_or(ChartFormat::Png));
        if (bytes.isEmpty()) {
            if (error)
                *error = tr("The picture could not be made.");
            return false;
        }
        return WriteFile(file, bytes, settingsFolder_, error, mode);
    };
    SaveDrawingAs(tr("Save Calendar As"), proposed, save, tr("The calendar could not be saved as %1.\n\n%2"));
}

void ChartActions::SaveDrawingAs(const QString &title, const QString &proposedName, const SaveWork &save,
                                 const QString &failure)
{
    // Filters and formats line up by index. A filter not in the list gives indexOf -1, which the
    // max turns into 0, PNG.
    const QStringList filters{tr("PNG images (*.png)"), tr("SVG drawings (*.svg)"), tr("PDF documents (*.pdf)")};
    constexpr std::array formats{ChartFormat::Png, ChartFormat::Svg, ChartFormat::Pdf};
    const auto formatOf = [&](const QString &filter) {
        return formats[static_cast<std::size_t>(std::max(0, int(filters.indexOf(filter))))];
    };
    QFileDialog dialog(window_, title, QDir(SaveFolder()).filePath(proposedName));
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The proposed name's suffix picks the filter offered first; PNG is already the first filter,
    // so it needs no selecting.
    const ChartFormat proposedFormat = ChartFormatOf(proposedName).value_or(ChartFormat::Png);
    dialog.setDefaultSuffix(SuffixOf(proposedFormat));
    if (proposedFormat != ChartFormat::Png)
        dialog.selectNameFilter(filters[static_cast<qsizetype>(std::find(formats.begin(), formats.end(), proposedFormat) - formats.begin())]);
    // Asked below, once the name's suffix is settled, about the file that will be written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The typed name and folder stay; only the suffix follows the format chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        // Switching filter swaps only the typed name's suffix: "mum.png" becomes "mum.svg" when
        // SVG is chosen, while "chart.v2", whose suffix names no format, becomes "chart.v2.svg".
        const QString suffix = SuffixOf(formatOf(filter));
        dialog.setDefaultSuffix(suffix);
        // With no name typed there is nothing to rename, and only the default suffix changes.
        const QFileInfo typed(dialog.selectedFiles().value(0));
        if (!typed.fileName().isEmpty())
            dialog.selectFile((ChartFormatOf(typed.fileName()) ? typed.completeBaseName() : typed.fileName())
                              + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString file = dialog.selectedFiles().constFirst();
    // A name whose suffix names no format ("chart.v2") takes the chosen format's.
    if (!ChartFormatOf(file))
        file += QLatin1Char('.') + SuffixOf(formatOf(dialog.selectedNameFilter()));
    // Asked only now that the suffix is settled, so the question names the file really written
    // rather than the name as typed.
    const auto mode = ConfirmTarget(title, file);
    if (!mode)
        return;
    QString error;
    // A failure is shown as the caller's sentence with the file and the reason; a success is told
    // on the chart.
    if (!save(file, &error, *mode))
        WarnPlain(window_, title, failure.arg(QDir::toNativeSeparators(file), error));
    else
        graph_.Chart().TellStatus(tr("Saved as %1.").arg(QDir::toNativeSeparators(file)));
}

void ChartActions::ExportCrucialDays()
{
    const QString title = tr("Export Crucial Days");
    // Months are asked first, so cancelling there opens no file dialog.
    const auto months = AskMonths(title);
    if (!months)
        return;
    const std::string shown = ShownName(state_);
    const QString fileName = QString::fromStdString(
        ondrix::ProposedFileName(shown, tr("crucial days").toStdString(), state_.CurrentDate, "ics"));
    // Crucial days are offered in the documents location, with iCalendar as the only filter.
    QFileDialog dialog(window_, title, QDir(FolderOrHome(QStandardPaths::DocumentsLocation)).filePath(fileName),
                       tr("iCalendar files (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    const auto mode = ConfirmTarget(title, file);
    if (!mode)
        return;
    // The calendar's title has the shown person's name after a comma, or stands alone when nobody
    // is named.
    const std::string calendarName = shown.empty() ? kCrucialCalendarTitle : std::string(kCrucialCalendarTitle) + ", " + shown;
    // The calendar text is built only once the target is confirmed, covering the chosen months
    // from the chart's date and stamped with the time of building.
    const std::string calendar =
        CrucialDaysCalendar(state_.BirthDate, state_.CurrentDate, *months, CalendarStampNow(), calendarName);
    QString error;
    // Written through the same WriteFile as pictures, so the program's own files are refused here
    // too.
    if (!WriteFile(file, QByteArray::fromStdString(calendar), settingsFolder_, &error, *mode))
        WarnPlain(window_, title,
                             tr("The crucial days could not be saved as %1.\n\n%2")
                                 .arg(QDir::toNativeSeparators(file), error));
    else
        graph_.Chart().TellStatus(tr("Crucial days saved as %1.").arg(QDir::toNativeSeparators(file)));
}

void ChartActions::PrintChart()
{
    const ChartView &chart = graph_.Chart();
    // The printed drawing is made from the state and switches now, not taken from the chart's
    // image, and the job is named from the state.
    ondrix::PrintChart(window_, MakeChartDrawing(state_, graph_.Switches(), names_, chart.Image(), chart.ChartFont()),
                       ChartJobName(state_, names_));
}

}  // namespace ondrix
