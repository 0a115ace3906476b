// SPDX-License-Identifier: MIT
// ondrix-cli: the text commands, with Qt Core alone (see ondrix.cpp).
#include <QCoreApplication>

#include "cli/commandline.h"
#include "lifecycle/userfolders.h"

int main(int argc, char *argv[])
{
    ondrix::SettleUserFolders();
    QCoreApplication app(argc, argv);
    return ondrix::RunCommandLine({});  // charts and notices are the window program's
}
