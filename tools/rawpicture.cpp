// SPDX-License-Identifier: MIT
// Build step of the raw pictures workaround (rawimage.h): turns a PNG into the raw pixels the program maps straight from its resources, so
// start-up neither inflates pictures nor loads the image plugins that guessing a format costs.
// Usage: rawpicture IN.png OUT.raw
// OUT: width, height and QImage format as three 32-bit numbers, then the rows (RGB32, or
// premultiplied ARGB32 when the picture has transparency).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rawpicture IN.png OUT.raw\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull())
        return 1;
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    const qint32 header[3] = {image.width(), image.height(), qint32(image.format())};
    out.write(reinterpret_cast<const char *>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFile::NoError ? 0 : 1;
}
