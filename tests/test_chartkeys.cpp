// SPDX-License-Identifier: MIT
// The chart's keys beyond the day-by-day walk, on the real window, as assistive tools are told
// them: which cycle is read, the jumps, the sound's speed, the keys' help, and P with no sound.
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include "storage/viewsettingsfile.h"
#include "ui/graph/chartkeys.h"
#include "ui/sound/soundplayer.h"
#include "accessibilityevents.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Born 1 January 2000, the chart on 17 January: its days are days 0 to 32 of life, so each
// value is 100 sin(2 pi n / period) of the day n after birth, worked out apart.
const DateSerial kBirth = Day(2000, 1, 1), kChartDate = Day(2000, 1, 17);

bool MultimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains("libQt6Multimedia");
}

// The window on the Graph page with the chart focused.
struct ChartFocused {
    ChartFocused() : h(Record(kBirth, kChartDate))
    {
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        chart = h.chartView();
        chart->setFocus(Qt::TabFocusReason);
    }
    void Press(const QString &keys)
    {
        for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QTest::keySequence(chart, QKeySequence(key));
    }
    WindowHarness h;
    ChartView *chart = nullptr;
};

const QString kMinus = QStringLiteral("\u2212");

}  // namespace

class TestChartKeys : public QObject {
    Q_OBJECT
private slots:
    // The day cursor: a light and a dark column side by side, over the whole height.
    void theDayCursorIsTwoToned()
    {
        ChartFocused f;
        f.Press(QStringLiteral("Right"));
        const QImage shown = f.chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto column = [&](int x, QRgb tone) {
            for (int y = 1; y < shown.height() - 1; ++y)
                if (shown.pixel(x, y) != tone)
                    return false;
            return true;
        };
        int found = 0;
        for (int x = 1; x + 1 < shown.width() - 1; ++x)
            found += column(x, qRgb(255, 255, 255)) && column(x + 1, qRgb(0, 0, 0));
        QCOMPARE(found, 1);
    }

    void keysAreToldAsTheyAct_data();
    void keysAreToldAsTheyAct();
    void nothingToReachIsTold();
    void oneCycleWhileComparingReadsBoth();
    void speedIsKeptWithTheViewSettings();
    void helpIsHeardAndShown();
    void helpFitsOnTheScreen();
    void noSoundOutputIsToldAndEscStillEnds();
};

void TestChartKeys::keysAreToldAsTheyAct_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("told");     // the last description told, from its start
    QTest::addColumn<DateSerial>("chartDate");
    QTest::addColumn<int>("cursor");
    const QString m = kMinus;
    QTest::newRow("Down: physical alone") << "Down" << "Reading Physical. Monday, Jan 17 2000: Physical " + m + "94 % falling"
                                          << kChartDate << 0;
    QTest::newRow("Down twice: emotional") << "Down Down" << "Reading Emotional. Monday, Jan 17 2000: Emotional " + m + "43 % falling"
                                           << kChartDate << 0;
    QTest::newRow("Up: round to intellectual") << "Up" << "Reading Intellectual. Monday, Jan 17 2000: Intellectual 10 % falling"
                                               << kChartDate << 0;
    QTest::newRow("four Downs: all again")
        << "Down Down Down Down"
        << "Reading All cycles. Monday, Jan 17 2000: Physical " + m + "94 % falling, Emotional " + m + "43 % falling, Intellectual 10 % falling, average " + m + "43 %"
        << kChartDate << 0;
    QTest::newRow("one cycle from a walked day") << "Right Down" << "Reading Physical. Tuesday, Jan 18 2000: Physical " + m + "100 % rising"
                                                 << kChartDate << 1;
    QTest::newRow("Page Down: any cycle's crucial day")
        << "PgDown"
        << "Crucial day of Physical. Monday, Jan 24 2000: Physical 0 % rising, Emotional " + m + "90 % rising, Intellectual " + m + "95 % falling, average " + m + "62 %; crucial day: Physical"
        << kChartDate << 7;
    QTest::newRow("Page Down: physical alone") << "Down PgDown" << "Crucial day of Physical. Monday, Jan 24 2000: Physical 0 % rising; crucial day"
                                               << kChartDate << 7;
    QTest::newRow("Page Up: the emotional half period")
        << "PgUp" << "Crucial day of Emotional. Saturday, Jan 15 2000: Physical " + m + "63 % falling, Emotional 0 % falling"
        << kChartDate << -2;
    QTest::newRow("[: the physical trough") << "Down [" << "Trough of Physical. Tuesday, Jan 18 2000: Physical " + m + "100 % rising"
                                            << kChartDate << 1;
    // The emotional peak, day 35, lies past the chart's last day (32): the chart steps there.
    QTest::newRow("]: past the chart's days")
        << "Down Down ]" << "Chart moved to Saturday, Feb 5 2000. Peak of Emotional. Saturday, Feb 5 2000: Emotional 100 % falling"
        << Day(2000, 2, 5) << 0;
    // Page Up from the chart's first day, the day of birth (crucial itself): the emotional half
    // period before it, day -14, past the chart's first day; then the physical day -23 on it.
    QTest::newRow("Page Up past the first day")
        << "Home PgUp" << "Chart moved to Saturday, Dec 18 1999. Crucial day of Emotional. Saturday, Dec 18 1999: Physical 63 % falling, Emotional 0 % falling"
        << Day(1999, 12, 18) << 0;
    QTest::newRow("Page Up again, within the moved chart")
        << "Home PgUp PgUp" << "Crucial day of Physical. Thursday, Dec 9 1999: Physical 0 % rising"
        << Day(1999, 12, 18) << -9;
}

void TestChartKeys::keysAreToldAsTheyAct()
{
    QFETCH(QString, keys);
    QFETCH(QString, told);
    QFETCH(DateSerial, chartDate);
    QFETCH(int, cursor);
    ChartFocused f;
    const AccessibilityEvents listening;
    QVERIFY(listening.Active());
    f.Press(keys);
    const QStringList heard = listening.DescriptionsTold(f.chart);
    QVERIFY(!heard.isEmpty());
    QVERIFY2(heard.back().startsWith(told), qPrintable(heard.back()));
    QCOMPARE(f.h.state().CurrentDate, chartDate);
    QCOMPARE(f.chart->CursorOffset(), cursor);
    // Left and Right go on walking from the day reached.
    QTest::keyClick(f.chart, cursor < 16 ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(f.chart->CursorOffset(), cursor < 16 ? cursor + 1 : cursor - 1);
}

// Near the calendar's end nothing lies ahead: said so, and the chart stays where it is.
void TestChartKeys::nothingToReachIsTold()
{
    ChartFocused f;
    f.h.model().SetChartDate(kLastDate - 16);
    f.h.graph().DrawGraph();
    const AccessibilityEvents listening;
    f.Press(QStringLiteral("End ]"));
    QCOMPARE(listening.DescriptionsTold(f.chart).back().left(36), QStringLiteral("No peak ahead in the calendar. Frida"));
    f.Press(QStringLiteral("PgDown"));
    QVERIFY(listening.DescriptionsTold(f.chart).back().startsWith(QLatin1String("No crucial day ahead in the calendar. ")));
    QCOMPARE(f.h.state().CurrentDate, kLastDate - 16);
    QCOMPARE(f.chart->CursorOffset(), 16);
}

// Ann is shown, Ben (born 8 January, day 9 of his life on the chart's date) compared: the walk of
// one cycle gives each one's value of it, by name.
void TestChartKeys::oneCycleWhileComparingReadsBoth()
{
    ChartFocused f;
    f.h.model().SetPeople({{"Ann", kBirth}, {"Ben", Day(2000, 1, 8)}});
    f.h.model().SetChosenPerson("Ann");
    f.h.model().SetComparedPerson(Person{"Ben", Day(2000, 1, 8)});
    f.h.graph().DrawGraph();
    const AccessibilityEvents listening;
    f.Press(QStringLiteral("Down"));
    QCOMPARE(listening.DescriptionsTold(f.chart).back(),
             "Reading Physical. Monday, Jan 17 2000: Physical: Ann " + kMinus + "94 % falling, Ben 63 % falling");
}

void TestChartKeys::speedIsKeptWithTheViewSettings()
{
    ChartFocused f;
    const AccessibilityEvents listening;
    const auto last = [&] { return listening.DescriptionsTold(f.chart).back(); };
    f.Press(QStringLiteral("+"));
    QVERIFY2(last().startsWith(QLatin1String("Sound speed fast. Monday, Jan 17 2000")), qPrintable(last()));
    QCOMPARE(ReadViewSettings(f.h.folder.path()).sweepSpeed, SweepSpeed::Fast);
    f.Press(QStringLiteral("="));  // + without Shift
    QVERIFY2(last().startsWith(QLatin1String("Sound speed fast. The fastest.")), qPrintable(last()));
    // Pressed again, the same answer is heard again.
    const auto told = listening.DescriptionsTold(f.chart).size();
    f.Press(QStringLiteral("="));
    QCOMPARE(listening.DescriptionsTold(f.chart).size(), told + 1);
    QVERIFY2(last().startsWith(QLatin1String("Sound speed fast. The fastest.")), qPrintable(last()));
    f.Press(QStringLiteral("- -"));
    QVERIFY2(last().startsWith(QLatin1String("Sound speed slow.")), qPrintable(last()));
    QCOMPARE(ReadViewSettings(f.h.folder.path()).sweepSpeed, SweepSpeed::Slow);
    // Kept apart from the 44-byte record, which is untouched by it.
    QVERIFY(!std::filesystem::exists(f.h.folder.path() / kSettingsFileName) ||
            std::filesystem::file_size(f.h.folder.path() / kSettingsFileName) <= kSettingsRecordSize);
    // The next window plays at the speed kept.
    WindowHarness again;
    QCOMPARE(ReadViewSettings(f.h.folder.path()).sweepSpeed, SweepSpeed::Slow);
}

void TestChartKeys::helpIsHeardAndShown()
{
    ChartFocused f;
    const AccessibilityEvents listening;
    f.Press(QStringLiteral("H"));
    QVERIFY(listening.DescriptionsTold(f.chart).back().startsWith(ChartKeys::KeysText()));
    QVERIFY(ChartKeys::KeysText().contains(QLatin1String("Page Down")));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ChartKeys::KeysTip());
}

// The keys on one line would run past the screen: the tip shown is wrapped within it, a group of
// keys to a line, and reads as the spoken text does, word for word.
void TestChartKeys::helpFitsOnTheScreen()
{
    ChartFocused f;
    const QRect screen = f.chart->screen()->availableGeometry();
    QVERIFY2(QFontMetrics(QToolTip::font()).horizontalAdvance(ChartKeys::KeysText()) > screen.width(),
             "the keys fit on one line of this screen, which cannot show the wrapping");
    f.Press(QStringLiteral("H"));
    QTRY_VERIFY(QToolTip::isVisible());
    QLabel *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QTipLabel"))
            tip = qobject_cast<QLabel *>(widget);
    QVERIFY(tip);
    QVERIFY(tip->wordWrap());
    QVERIFY2(tip->width() <= screen.width(), qPrintable(QString::number(tip->width())));
    QVERIFY2(screen.contains(tip->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                              .arg(tip->x()).arg(tip->y()).arg(tip->width()).arg(tip->height())));
    QTextDocument shown;
    shown.setHtml(tip->text());
    const QStringList lines = shown.toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), ChartKeys::KeysText().count(QLatin1Char(';')) + 1);
    QVERIFY2(lines.value(1).startsWith(QLatin1String("Home and End")), qPrintable(lines.value(1)));
    QCOMPARE(lines.join(QLatin1Char(' ')), ChartKeys::KeysText());
}

// No plugin beside the program, then the plugin but no sound server: "No sound output" and why,
// at once, heard and shown, and the toolkit's multimedia library only loaded once the plugin was
// there to load it.
void TestChartKeys::noSoundOutputIsToldAndEscStillEnds()
{
    ChartFocused f;
    QVERIFY(!MultimediaLoaded());
    const AccessibilityEvents listening;
    const auto last = [&] { return listening.DescriptionsTold(f.chart).back(); };
    f.Press(QStringLiteral("P"));
    QVERIFY2(last().startsWith(QLatin1String("No sound output: no sound plugin at ")), qPrintable(last()));
    QTRY_VERIFY(QToolTip::isVisible());
    QTextDocument tip;  // shown as text: the reason may hold a folder's name
    tip.setHtml(QToolTip::text());
    QVERIFY2(tip.toPlainText().startsWith(QLatin1String("No sound output: no sound plugin at ")), qPrintable(QToolTip::text()));
    QVERIFY(!MultimediaLoaded());
    QVERIFY(!WindowProbe::ChartKeyboard(f.h.w()).SoundPlaying());
    // Pressed again, heard again.
    const auto told = listening.DescriptionsTold(f.chart).size();
    f.Press(QStringLiteral("P"));
    QCOMPARE(listening.DescriptionsTold(f.chart).size(), told + 1);

    QVERIFY(QFile::copy(QStringLiteral(ONDRIX_SOUND_PLUGIN),
                        QString::fromStdString((f.h.folder.path() / SoundPlayer::kPluginFileName).string())));
    f.Press(QStringLiteral("Right P"));
    QVERIFY2(last().startsWith(QLatin1String("No sound output: no sound device. Tuesday, Jan 18 2000")), qPrintable(last()));
    QVERIFY(MultimediaLoaded());
    QVERIFY(!WindowProbe::ChartKeyboard(f.h.w()).SoundPlaying());
    // Not playing, Esc keeps its meaning: the window ends.
    QVERIFY(f.h.w().isVisible());
    QTest::keyClick(f.chart, Qt::Key_Escape);
    QVERIFY(!f.h.w().isVisible());
}

QTEST_MAIN(TestChartKeys)
#include "test_chartkeys.moc"
