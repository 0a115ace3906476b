// Painting in bands must leave every pixel as painting at once does.
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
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

QImage Paint(const Drawing &draw, const QRect &area, bool banded, qreal ratio)
{
    QImage image(QSize(240, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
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
        QTest::addColumn<QList<qreal>>("ratios");
        const QRect tall(13, 7, 150, 171);  // neither its top nor its height a whole band
        const QList<qreal> both{1.0, 2.0};
        QTest::newRow("gradient") << Drawing([](QPainter &p) {
            QLinearGradient gradient(0, 7, 0, 178);
            gradient.setColorAt(0, Qt::darkBlue);
            gradient.setColorAt(1, QColor(255, 200, 0, 128));
            p.fillRect(QRect(13, 7, 150, 171), gradient);
        }) << tall << both;
        QTest::newRow("translucent lines") << Drawing([](QPainter &p) {
            p.setPen(QColor(0, 0, 0, 40));
            p.drawRect(QRect(13, 7, 149, 170));
            p.drawLine(0, 0, 239, 199);
        }) << tall << QList<qreal>{1.0};
        // Where a clip cuts a slanting line wider than a pixel, its edge may move by a pixel;
        // nothing banded here slants, so at ratio 2 the lines stay upright.
        QTest::newRow("translucent upright lines") << Drawing([](QPainter &p) {
            p.setPen(QColor(0, 0, 0, 40));
            p.drawRect(QRect(13, 7, 149, 170));
            p.drawLine(100, 0, 100, 199);
        }) << tall << both;
        QTest::newRow("antialiased outline beyond the area") << Drawing([](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(200, 0, 0, 160), 5.5, Qt::SolidLine, Qt::RoundCap));
            p.drawRoundedRect(QRectF(5.5, 0.25, 200.3, 195.6), 9, 9);
        }) << tall << both;
        QTest::newRow("picture") << Drawing([](QPainter &p) {
            QImage picture(150, 171, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x, y, (x * y) & 255));
            p.drawImage(QPoint(13, 7), picture);
        }) << tall << both;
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
        }) << tall << both;
        QTest::newRow("shorter than a band") << Drawing([](QPainter &p) {
            p.fillRect(QRect(0, 50, 240, 20), QColor(0, 128, 0, 100));
        }) << QRect(0, 50, 240, 20) << both;
    }

    void bandsPaintAsOneDoes()
    {
        QFETCH(Drawing, draw);
        QFETCH(QRect, area);
        QFETCH(QList<qreal>, ratios);
        for (qreal ratio : ratios)
            QCOMPARE(Paint(draw, area, true, ratio), Paint(draw, area, false, ratio));
    }

    // A tall scroll bar is painted band by band on pictures of its rows (at whole pixel ratios;
    // at others it is painted as is); either way it must come out as the base style paints it.
    void scrollBarLooksTheSameInBands_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ratio 1") << 1.0 << true;
        QTest::newRow("ratio 2") << 2.0 << true;
        QTest::newRow("ratio 1.5") << 1.5 << true;
        QTest::newRow("disabled") << 1.0 << false;
    }

    void scrollBarLooksTheSameInBands()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, enabled);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        BandedStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 40);
        bar.setValue(17);
        bar.setEnabled(enabled);
        bar.resize(17, 171);  // neither a whole number of bands nor less than one
        const auto render = [&](QStyle *style) {
            bar.setStyle(style);
            QImage image(QSize(17, 171) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            bar.render(&image);
            return image;
        };
        const QImage plain = render(fusion.get());
        QCOMPARE(render(&banded), plain);
        bar.setStyle(nullptr);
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
