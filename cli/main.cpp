// ondrix-cli: the text commands, with Qt Core and D-Bus alone (see launcher/main.cpp).
#include <QCoreApplication>

#include "cli/commandline.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return ondrix::RunCommandLine({});  // charts and notices are the window program's
}
