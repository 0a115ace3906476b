#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "ui/fonts.h"

namespace ondrix {

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Ondrix"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutions();
    // Controls made before they reach the window (such as the tab strip's pages) use the
    // window's font too, so no other family is ever loaded for them.
    QApplication::setFont(MakeFont(kWindowFont));
    // The window's own icon; the desktop takes the larger images from the installed icon theme,
    // and decoding a 256-pixel image here cost more than the rest of this set-up together.
    QIcon icon;
    for (int size : {16, 32})
        icon.addFile(QStringLiteral(":/icons/ondrix-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

}  // namespace ondrix
