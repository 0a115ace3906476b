// SPDX-License-Identifier: MIT
#include "cli/searchservice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>

#include "cli/gnomesearchadaptor.h"
#include "cli/krunneradaptor.h"
#include "cli/runneraction.h"
#include "cli/runnermatch.h"
#include "lifecycle/settingsfolder.h"
#include "storage/peoplefile.h"
#include "storage/settingsfile.h"

namespace ondrix {

namespace {

// The folder is converted with QFile::encodeName, the system's file name encoding, so a folder
// name outside ASCII reaches std::filesystem as the bytes the system uses.
std::filesystem::path PathOf(const QString &folder) { return std::filesystem::path(QFile::encodeName(folder).toStdString()); }

}  // namespace

SearchService::SearchService(std::filesystem::path settingsFolder, QString program, Starter start,
                             std::chrono::milliseconds idleTime, QObject *parent)
    : QObject(parent), settingsFolder_(std::move(settingsFolder)), program_(std::move(program)), start_(std::move(start))
{
    // The timer starts at once: a service the bus started, but that no one calls, still ends after
    // idleTime.
    idle_.setSingleShot(true);
    idle_.setInterval(idleTime);
    connect(&idle_, &QTimer::timeout, this, &SearchService::idleTimeReached);
    idle_.start();
}

// Each call restarts the idle timer and then reads the record and the people afresh. The birth
// date is passed through WithinFieldYears, and today is taken again at every call.
DesktopSearch SearchService::Search()
{
    idle_.start();
    const SettingsRecord record = ReadSettings(settingsFolder_);
    return DesktopSearch(ReadPeople(settingsFolder_), WithinFieldYears(record.BirthDate), Today());
}

void SearchService::Open(const std::optional<QString> &id)
{
    idle_.start();
    // No id gives an empty argument list, which opens the window plainly; an id that does not
    // parse starts nothing.
    const std::optional<QStringList> arguments = id ? DesktopSearch::OpenArguments(*id) : QStringList();
    if (!arguments)
        return;
    // A program that fails to start is only reported on standard error; the desktop's call gets no
    // error back.
    if (!start_(program_, *arguments))
        std::fprintf(stderr, "ondrix: %s could not be started\n", QFile::encodeName(program_).constData());
}

int SearchService::Serve(const Starter &start)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    // The reply types are registered before anything is exported, so the adaptors' answers can be
    // marshalled.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "ondrix: --search-provider: no session bus: %s\n",
                     bus.lastError().message().toLocal8Bit().constData());
        return 1;
    }
    const std::filesystem::path folder =
        FindSettingsFolder(PathOf(QCoreApplication::applicationDirPath()),
                           PathOf(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    // The service lives on this function's stack until exec returns. Each adaptor takes the
    // service as its parent and is deleted with it.
    SearchService service(folder, QCoreApplication::applicationDirPath() + QStringLiteral("/ondrix"), start);
    new GnomeSearchAdaptor(service);
    new KRunnerAdaptor(service);
    // The object is registered before the name, so a call that finds the name also finds the
    // object.
    if (!bus.registerObject(QLatin1String(kObjectPath), &service))
        return 1;
    if (!bus.registerService(QLatin1String(kBusName)))
        return 0;  // another instance answers
    // The idle timer ends the program only once this instance owns the name.
    connect(&service, &SearchService::idleTimeReached, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

}  // namespace ondrix
