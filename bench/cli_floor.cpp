// SPDX-License-Identifier: MIT
// The toolkit's floor for a command-line run: a QCoreApplication that prints one line.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::puts(" Emotional : -90%");
    return 0;
}
