// SPDX-License-Identifier: MIT
// The window moved to a screen of another pixel ratio: the chart and the About picture are made
// again at that ratio and stay sharp. Runs on two offscreen screens, of ratio 1 and 2.
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include "ui/about/aboutpage.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/widgets/datenames.h"
#include "ui/workarounds/rawimage.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Device pixels only, so that pictures of any ratio compare.
QImage Pixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Painted(QWidget *widget) { return Pixels(widget->grab().toImage()); }

// The chart as the program draws it at this ratio, straight onto an image.
QImage ChartAt(qreal ratio, const AppState &state, QSize size)
{
    PainterPlotSurface surface(size, ratio, MakeFont({"MS Serif", 9.75}));
    DrawGraph(surface, state, {}, DateNamesOf(QLocale::system()));
    return Pixels(surface.Image());
}

}  // namespace

class PixelRatioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::SetUpTestApplication();
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->devicePixelRatio(), 2.0);
    }

    void picturesAreMadeAgainOnADenserScreen()
    {
        WindowHarness h;
        WindowProbe::SetSurface(h.graph(), &h.chartView()->Surface());  // the real picture
        h.tabs()->setCurrentIndex(1);
        QWidget *chart = h.chartView();
        QWidget *picture = h.control<PictureBox>("Picture2");
        QCOMPARE(h.w().devicePixelRatioF(), 1.0);
        const QRect chartPlace = chart->geometry(), picturePlace = picture->geometry();

        h.w().windowHandle()->setScreen(QGuiApplication::screens().at(1));
        QCOMPARE(h.w().devicePixelRatioF(), 2.0);

        // The picture inside the chart's one-pixel border is the chart drawn at ratio 2, pixel for
        // pixel; the ratio 1 picture stretched would not be.
        const QImage dense = Painted(chart);
        QCOMPARE(dense.size(), chart->size() * 2);
        const QImage expected = ChartAt(2.0, h.state(), chart->size() - QSize(2, 2));
        QCOMPARE(dense.copy(QRect(QPoint(2, 2), expected.size())), expected);

        // The About picture at ratio 2 is the dense artwork, where nothing lies on it.
        h.tabs()->setCurrentIndex(2);
        const QImage about = Painted(picture);
        QCOMPARE(about.size(), picture->size() * 2);
        const QImage artwork = Pixels(RawImage(QStringLiteral(":/about@2x.raw")));
        const QRect corner(0, 0, 200, 120);  // device pixels, clear of the text and the button
        QCOMPARE(about.copy(corner), artwork.copy(corner));
        // Nothing else moves.
        QCOMPARE(chart->geometry(), chartPlace);
        QCOMPARE(picture->geometry(), picturePlace);
        QCOMPARE(h.state().ActivePage, 3);

        // And back: pictures at ratio 1 again, the chart's date unchanged.
        const DateSerial date = h.state().CurrentDate;
        h.w().windowHandle()->setScreen(QGuiApplication::screens().at(0));
        h.tabs()->setCurrentIndex(1);
        const QImage ordinary = Painted(chart);
        const QImage expectedAgain = ChartAt(1.0, h.state(), chart->size() - QSize(2, 2));
        QCOMPARE(ordinary.copy(QRect(QPoint(1, 1), expectedAgain.size())), expectedAgain);
        QCOMPARE(h.state().CurrentDate, date);
    }

};

QTEST_MAIN(PixelRatioTest)
#include "test_pixelratio.moc"
