// Painting in bands must leave every pixel as painting at once does.
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "ui/bandedpainting.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

using Drawing = std::function<void(QPainter &)>;

QImage Paint(const Drawing &draw, const QRect &area, bool banded)
{
    QImage image(240, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A clip with holes, as controls lying on a widget leave it.
    painter.setClipRegion(QRegion(0, 0, 240, 200).subtracted(QRegion(60, 40, 50, 90)));
    if (banded)
        PaintInBands(painter, area, [&] { draw(painter); });
    else
        draw(painter);
    return image;
}

}  // namespace

class BandedPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpTestApplication(); }

    void bandsPaintAsOneDoes_data()
    {
        QTest::addColumn<Drawing>("draw");
        QTest::addColumn<QRect>("area");
        const QRect tall(13, 7, 150, 171);  // neither its top nor its height a whole band
        QTest::newRow("gradient") << Drawing([](QPainter &p) {
            QLinearGradient gradient(0, 7, 0, 178);
            gradient.setColorAt(0, Qt::darkBlue);
            gradient.setColorAt(1, QColor(255, 200, 0, 128));
            p.fillRect(QRect(13, 7, 150, 171), gradient);
        }) << tall;
        QTest::newRow("translucent lines") << Drawing([](QPainter &p) {
            p.setPen(QColor(0, 0, 0, 40));
            p.drawRect(QRect(13, 7, 149, 170));
            p.drawLine(0, 0, 239, 199);
        }) << tall;
        QTest::newRow("antialiased outline beyond the area") << Drawing([](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(200, 0, 0, 160), 5.5, Qt::SolidLine, Qt::RoundCap));
            p.drawRoundedRect(QRectF(5.5, 0.25, 200.3, 195.6), 9, 9);
        }) << tall;
        QTest::newRow("picture") << Drawing([](QPainter &p) {
            QImage picture(150, 171, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x, y, (x * y) & 255));
            p.drawImage(QPoint(13, 7), picture);
        }) << tall;
        QTest::newRow("filled outlined rect") << Drawing([](QPainter &p) {
            QLinearGradient gradient(20, 0, 40, 0);
            gradient.setColorAt(0, Qt::white);
            gradient.setColorAt(1, Qt::lightGray);
            p.setPen(QColor(40, 40, 40, 180));
            p.setBrush(gradient);
            p.drawRect(QRect(20, 9, 19, 160));
            p.setPen(QColor(255, 255, 255, 30));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(21, 10, 18, 158));
        }) << tall;
        QTest::newRow("shorter than a band") << Drawing([](QPainter &p) {
            p.fillRect(QRect(0, 50, 240, 20), QColor(0, 128, 0, 100));
        }) << QRect(0, 50, 240, 20);
    }

    void bandsPaintAsOneDoes()
    {
        QFETCH(Drawing, draw);
        QFETCH(QRect, area);
        QCOMPARE(Paint(draw, area, true), Paint(draw, area, false));
    }

    // Every page of the real window, through the banded style and through its base alone.
    void windowLooksTheSameThroughTheBandedStyle()
    {
        WindowHarness h;
        QVERIFY(qobject_cast<BandedStyle *>(QApplication::style()));
        QList<QImage> banded;
        for (int tab = 0; tab < 3; ++tab) {
            h.w().TabStrip1->setCurrentIndex(tab);
            banded << h.w().grab().toImage();
        }
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        for (int tab = 0; tab < 3; ++tab) {
            h.w().TabStrip1->setCurrentIndex(tab);
            QCOMPARE(h.w().grab().toImage(), banded[tab]);
        }
        SetUpTestApplication();
    }
};

QTEST_MAIN(BandedPaintingTest)
#include "test_bandedpainting.moc"
