// ondrix-cli: the text commands, with Qt Core alone (see ondrix.cpp).
#include <QCoreApplication>

#include "cli/commandline.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return ondrix::RunCommandLine({});  // charts and notices are the window program's
}
