// SPDX-License-Identifier: MIT
#include "ui/reminder/calendarkeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "lifecycle/userfolders.h"
#include "storage/crucialcalendar.h"
#include "storage/keptcalendar.h"
#include "ui/export/filewriter.h"
#include "ui/state/appstatemodel.h"

namespace ondrix {

CalendarKeeper::CalendarKeeper(AppStateModel &model, QObject *parent) : QObject(parent), model_(model) {}

// KeptCalendarFile gives a native byte path, and decodeName turns it into a QString with the
// file-name encoding, so IsOn, Set and the writes use the same file that KeepCurrent passes to
// KeptCalendarChange.
QString CalendarKeeper::FilePath() { return QFile::decodeName(KeptCalendarFile().c_str()); }

bool CalendarKeeper::IsOn() { return QFileInfo::exists(FilePath()); }

bool CalendarKeeper::Set(bool on, QString *error)
{
    const QString file = FilePath();
    // Turning off when the file is already gone succeeds; only a failed removal of an existing
    // file fails.
    if (!on) {
        if (QFileInfo::exists(file) && !QFile::remove(file)) {
            *error = tr("It could not be removed.");
            return false;
        }
        return true;
    }
    if (!QDir().mkpath(QFileInfo(file).path())) {
        *error = tr("Its folder could not be made.");
        return false;
    }
    // An existing file is only brought up to date, so a file made elsewhere is never emptied
    // first.
    if (QFileInfo::exists(file))
        return KeepCurrent(error);
    // Made empty first, so that it is on, then filled as every rewrite fills it.
    return FileWriter::Write(file, QByteArray(), {}, error) && KeepCurrent(error);
}

void CalendarKeeper::Start()
{
    // Start may be called again; the guard keeps the connections from being made twice, which
    // would run KeepCurrent twice for each change.
    if (started_)
        return;
    started_ = true;
    KeepCurrent();
    connect(&model_, &AppStateModel::peopleChanged, this, [this] { KeepCurrent(); });
    connect(&model_, &AppStateModel::birthDateChanged, this, [this] {
        // The birth date stands in for the people only while the list is empty; with people
        // listed, a birth-date change leaves the file alone.
        if (model_.State().People.empty())
            KeepCurrent();
    });
}

bool CalendarKeeper::KeepCurrent(QString *error)
{
    if (!IsOn())
        return true;
    const AppState &state = model_.State();
    // With no people, one nameless person born on the model's birth date stands in for the list.
    const std::vector<Person> people = state.People.empty() ? std::vector<Person>{Person{std::string(), state.BirthDate}} : state.People;
    const std::optional<std::string> change = KeptCalendarChange(KeptCalendarFile(), people, Today(), CalendarStampNow());
    // No change means the file already holds what it should: nothing is written and the call
    // succeeds.
    return !change || FileWriter::Write(FilePath(), QByteArray::fromStdString(*change), {}, error);
}

}  // namespace ondrix
