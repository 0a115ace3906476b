// SPDX-License-Identifier: MIT
// ondrix-search: the desktop's search on the session bus, with Qt Core and Qt D-Bus alone (see
// ondrix.cpp); the bus starts it as "ondrix --search-provider".
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include "cli/searchservice.h"
#include "lifecycle/userfolders.h"

namespace {

// ONDRIX_SEARCH_OPEN_LOG names a file that is given, a JSON array a line, each command that would
// open the window, which is then not opened: how a check on a bus without a screen sees what
// activating a result does.
bool LogInstead(const QString &log, const QString &program, const QStringList &arguments)
{
    QFile file(log);
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly))
        return false;
    const QByteArray line = QJsonDocument(QJsonArray::fromStringList(QStringList{program} + arguments)).toJson(QJsonDocument::Compact);
    return file.write(line + '\n') == line.size() + 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    ondrix::SettleUserFolders();
    QCoreApplication app(argc, argv);
    const QString log = qEnvironmentVariable("ONDRIX_SEARCH_OPEN_LOG");
    return ondrix::SearchService::Serve([log](const QString &program, const QStringList &arguments) {
        return log.isEmpty() ? QProcess::startDetached(program, arguments) : LogInstead(log, program, arguments);
    });
}
