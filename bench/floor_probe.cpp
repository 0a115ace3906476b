// SPDX-License-Identifier: MIT
// The toolkit's floor for a window with text: 442 x 356 with one label and one push button,
// shown until its first frame is painted.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>

#include "firstframe.h"
#include "phases.h"

int main(int argc, char *argv[])
{
    MarkPhase("main");
    QApplication app(argc, argv);
    MarkPhase("application");
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setFixedSize(442, 356);
    auto *label = new QLabel(QStringLiteral("Ondrix"), &window);
    label->move(20, 20);
    auto *button = new QPushButton(QStringLiteral("Exit"), &window);
    button->setGeometry(303, 12, 136, 22);
    new QuitAfterFirstFrame(&window);
    MarkPhase("window");
    window.show();
    MarkPhase("loaded");
    const int status = app.exec();
    MarkPhase("closed");
    return status;
}
