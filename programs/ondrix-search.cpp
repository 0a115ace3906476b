// SPDX-License-Identifier: MIT
// ondrix-search: the desktop's search on the session bus, with Qt Core and Qt D-Bus alone (see
// ondrix.cpp); the bus starts it as "ondrix --search-provider".
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>
#include <cstring>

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
    // The bus starts it with that one word. Any other came from a command line that only named it
    // (as "--person --search-provider"), meant for the window or the text commands.
    if (argc != 2 || std::strcmp(argv[1], "--search-provider") != 0) {
        std::fputs("ondrix: --search-provider is run alone, as \"ondrix --search-provider\"\n", stderr);
        return 2;
    }
    ondrix::SettleUserFolders();
    QCoreApplication app(argc, argv);
    const QString log = qEnvironmentVariable("ONDRIX_SEARCH_OPEN_LOG");
    return ondrix::SearchService::Serve([log](const QString &program, const QStringList &arguments) {
        return log.isEmpty() ? QProcess::startDetached(program, arguments) : LogInstead(log, program, arguments);
    });
}
