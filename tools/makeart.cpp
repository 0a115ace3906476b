// SPDX-License-Identifier: MIT
// Draws the About picture and the program icon into resources/. Run by hand with
// `make art`; the results are committed, so the program itself never draws them.
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Smooth value noise in 0..1 from a few octaves of a seeded lattice.
class Noise {
public:
    // The lattice is filled once from the seeded generator, so seed 1979 gives the same lattice,
    // and so the same picture, on every run.
    explicit Noise(quint32 seed) : rng_(seed)
    {
        lattice_.resize(kSize * kSize);
        for (double &v : lattice_)
            v = rng_.generateDouble();
    }
    double At(double x, double y) const
    {
        // Five octaves start at 1/48 of a pixel and double in frequency while their weight falls
        // by 0.55. Total weight is about 1 + 0.55 + 0.30 + 0.17 + 0.09 = 2.11. Dividing by it
        // keeps the sum in the 0..1 range of a single lattice value.
        double sum = 0, weight = 0, amplitude = 1, frequency = 1.0 / 48;
        for (int octave = 0; octave < 5; ++octave) {
            // Each octave is offset by a different amount, so the octaves do not all line up at
            // the lattice origin.
            sum += amplitude * Smooth(x * frequency + octave * 7.3, y * frequency + octave * 3.1);
            weight += amplitude;
            amplitude *= 0.55;
            frequency *= 2;
        }
        return sum / weight;
    }

private:
    // Lattice wraps coordinates by masking with kSize - 1, so kSize must stay a power of two. With
    // 64, x = -1 masks to 63 and x = 64 masks to 0.
    static constexpr int kSize = 64;
    double Lattice(int x, int y) const { return lattice_[((y & (kSize - 1)) * kSize) + (x & (kSize - 1))]; }
    double Smooth(double x, double y) const
    {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        // This is the smoothstep 3f² - 2f³. For example, fx = 0.25 gives sx = 0.15625 and fx = 0.5
        // gives 0.5. The slope is zero at each lattice point, so cells join without creases.
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double top = Lattice(x0, y0) * (1 - sx) + Lattice(x0 + 1, y0) * sx;
        const double bottom = Lattice(x0, y0 + 1) * (1 - sx) + Lattice(x0 + 1, y0 + 1) * sx;
        return top * (1 - sy) + bottom * sy;
    }
    QRandomGenerator rng_;
    std::vector<double> lattice_;
};

QImage AboutPicture(int scale)
{
    // Noise is sampled at x / scale, so the 2x picture shows the same pattern as the 1x one at
    // twice the pixel density.
    const int width = 420 * scale, height = 288 * scale;
    QImage image(width, height, QImage::Format_RGB888);
    const Noise noise(1979);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double n = noise.At(double(x) / scale, double(y) / scale);
            // This stretches the contrast. n = 0.25 maps to m = 0, about 0.81 maps to 1, and
            // anything outside is clamped. For example, n = 0.5 gives m = 0.45 and the colour (17,
            // 69, 25) after truncation.
            const double m = std::clamp((n - 0.25) * 1.8, 0.0, 1.0);
            image.setPixelColor(x, y, QColor(int(8 + 22 * m), int(38 + 70 * m), int(14 + 26 * m)));
        }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, everything is drawn in 420 by 288 units whatever the scale.
    painter.scale(scale, scale);

    // Z003, a chancery script, comes with the URW base fonts; an italic serif stands in.
    const bool chancery = QFontDatabase::hasFamily(QStringLiteral("Z003 [urw]"));
    QFont script(chancery ? QStringLiteral("Z003 [urw]") : QStringLiteral("DejaVu Serif"));
    script.setItalic(true);
    script.setPixelSize(chancery ? 84 : 70);
        QPainterPath name;
    name.addText(12, 66, script, QStringLiteral("Ondrix"));
    // The shadow, offset by (3, 3) at alpha 150, is filled first so the gradient letters cover it.
    painter.fillPath(name.translated(3, 3), QColor(0, 0, 0, 150));
    // The gradient runs from y 14 to 80 across the glyphs, whose baseline is at 66. It goes from
    // red at the top to yellow at the bottom.
    QLinearGradient shade(0, 14, 0, 80);
    shade.setColorAt(0, QColor(220, 20, 10));
    shade.setColorAt(1, QColor(255, 235, 40));
    painter.fillPath(name, shade);
    painter.setPen(QPen(QColor(90, 10, 0), 0.8));
    painter.drawPath(name);

    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(Qt::white);
    const char *lines[] = {"Your biorhythms, day by day", "Physical 23 · Emotional 28",
                           "Intellectual 33 days · 1.0"};
    // The three lines sit at x 262, 14 units apart from y 22. The middle dot is not ASCII, hence
    // fromUtf8.
    for (int i = 0; i < 3; ++i)
        painter.drawText(QPointF(262, 22 + 14 * i), QString::fromUtf8(lines[i]));
    return image;
}

QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // s maps a 32-unit design grid onto the image; for example, size 16 gives s = 0.5.
    const qreal s = size / 32.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 70, 28));
    // The half-pixel inset keeps the antialiased edge of the rounded square inside the image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 6 * s, 6 * s);
    painter.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.0, 1.0 * s)));
    painter.drawLine(QPointF(4 * s, 16 * s), QPointF(28 * s, 16 * s));
    struct Curve {
        QColor color;
        double period, amplitude;
    };
    const Curve curves[] = {{QColor(255, 255, 0), 28, 11}, {QColor(0, 255, 0), 23, 6}, {QColor(255, 40, 40), 33, 8}};
    for (const Curve &curve : curves) {
        QPainterPath path;
        for (int i = 0; i <= 48; ++i) {
            const double x = 4 + 24.0 * i / 48;
            // x runs from 4 to 28, and those 24 units stand for 33 days. Each curve's phase is
            // days / period, so the 33-day curve shows exactly one cycle and the 23-day curve
            // about 1.43.
            const double y = 16 - curve.amplitude * std::sin(2 * M_PI * (x - 4) * 33 / 24 / curve.period);
            i == 0 ? path.moveTo(x * s, y * s) : path.lineTo(x * s, y * s);
        }
        // Pen widths have floors, so the curves stay visible at 16 pixels.
        painter.setPen(QPen(curve.color, std::max(1.5, 2.2 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    return image;
}

// An .ico for Windows builds: the 16 and 32 pixel images, each stored as PNG.
bool SaveIco(const QString &file, const QList<QImage> &images)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // This is the icon directory header: reserved 0, type 1 for icon, then the image count.
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Image data starts after the 6-byte header and one 16-byte entry per image; for two images
    // that is offset 38.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        // Each entry holds width, height, colour count 0, reserved 0, one plane, 32 bits per
        // pixel, the PNG's byte size and its offset.
        out << quint8(images[i].width()) << quint8(images[i].height()) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(pngs[i].size()) << offset;
        // Offsets accumulate in the same order the PNGs are written below, so each entry points at
        // its own data.
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    QFile f(file);
    // This succeeds only if the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(ico) == ico.size();
}

}  // namespace

int main(int argc, char *argv[])
{
    // The application object comes before any drawing, because fonts and text painting need it.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeart RESOURCES-FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Each later save is written as save && ok, so a failure does not stop the remaining files
    // from being saved.
    bool ok = AboutPicture(1).save(out + QStringLiteral("/about.png"));
    ok = AboutPicture(2).save(out + QStringLiteral("/about@2x.png")) && ok;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = Icon(size).save(out + QStringLiteral("/icons/ondrix-%1.png").arg(size)) && ok;
    ok = SaveIco(out + QStringLiteral("/icons/ondrix.ico"), {Icon(16), Icon(32)}) && ok;
    return ok ? 0 : 1;
}
