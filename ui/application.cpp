#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>

#include "ui/bandedpainting.h"
#include "ui/fonts.h"
#include "ui/rawimage.h"

namespace ondrix {

void SetUpApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Ondrix"));
    QApplication::setStyle(new BandedStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    InstallFontSubstitutions();
    // Controls made before they reach the window (such as the tab strip's pages) use the
    // window's font too, so no other family is ever loaded for them.
    QApplication::setFont(MakeFont(kWindowFont));
    // The window's own icon; the desktop takes the larger images from the installed icon theme,
    // and decoding a 256-pixel image here cost more than the rest of this set-up together.
    // Raw pixels, because reading a PNG loads every image plugin to be sure of its format.
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(RawImage(QStringLiteral(":/ondrix-%1.raw").arg(size))));
    app.setWindowIcon(icon);
}

}  // namespace ondrix
