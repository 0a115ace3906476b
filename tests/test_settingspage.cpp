// Date entry and the colour editor on the real widgets.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ui/controls.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// The preview's colour as painted, below the channel rows.
QColor Preview(SettingsPage &page)
{
    QWidget *box = page.colorEditor->picColor;
    return box->grab().toImage().pixelColor(4, box->height() - 5);
}

}  // namespace

class SettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void spinButtonsStepTheirFields()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)));
        SettingsPage &p = h.settings();
        h.w().TabStrip1->setCurrentIndex(0);
        ClickArrow(p.dateEntry->vscBirthdate[3], true);
        QCOMPARE(Text(p.dateEntry->txtBirthdate[3]), QStringLiteral("1980"));
        QCOMPARE(p.dateEntry->vscBirthdate[3]->Value(), 1980);
        QCOMPARE(h.state().BirthParts[3], 1980);
        QCOMPARE(h.state().BirthDate, Day(1980, 10, 24));
        QCOMPARE(h.state().DaysLived, int(Day(2001, 4, 30) - Day(1980, 10, 24)));
        ClickArrow(p.dateEntry->vscBirthdate[3], false);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));

        // From the keyboard: the up arrow raises the value, as the upper arrow does.
        QTest::keyClick(p.dateEntry->vscBirthdate[2], Qt::Key_Up);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 25));
        QTest::keyClick(p.dateEntry->vscBirthdate[2], Qt::Key_Down);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
    }

    void spinButtonsDoNothingAtTheirEnds()
    {
        WindowHarness h(Record(Day(1979, 12, 1), Day(2001, 4, 30)));
        SettingsPage &p = h.settings();
        h.w().TabStrip1->setCurrentIndex(0);
        p.dateEntry->ResetNesting();
        ClickArrow(p.dateEntry->vscBirthdate[1], true);  // month 12, upper arrow
        ClickArrow(p.dateEntry->vscBirthdate[2], false);  // day 1, lower arrow
        QCOMPARE(p.dateEntry->DeepestNesting(), 0);
        QCOMPARE(Text(p.dateEntry->txtBirthdate[1]), QStringLiteral("12"));
        QCOMPARE(Text(p.dateEntry->txtBirthdate[2]), QStringLiteral("1"));
    }

    void yearBelowOneComesBackToOne()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)));
        SettingsPage &p = h.settings();
        h.w().TabStrip1->setCurrentIndex(0);
        p.dateEntry->vscBirthdate[3]->SetValue(1);  // years 1..99 are accepted and form no date
        QCOMPARE(Text(p.dateEntry->txtBirthdate[3]), QStringLiteral("1"));
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
        p.dateEntry->ResetNesting();
        ClickArrow(p.dateEntry->vscBirthdate[3], false);
        QCOMPARE(Text(p.dateEntry->txtBirthdate[3]), QStringLiteral("1"));
        QCOMPARE(p.dateEntry->vscBirthdate[3]->Value(), 1);
        QCOMPARE(h.state().BirthParts[3], 1);
        QVERIFY(p.dateEntry->DeepestNesting() <= 5);
        QVERIFY(p.dateEntry->DeepestNesting() >= 4);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
    }

    void dayThatDoesNotExistWaitsForItsMonth()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)));
        SettingsPage &p = h.settings();
        const QString line = p.dateEntry->lblDays->text();
        ClickArrow(p.dateEntry->vscDate[2], true);
        QCOMPARE(Text(p.dateEntry->txtDate[2]), QStringLiteral("31"));
        QCOMPARE(h.state().DateParts[2], 31);
        QCOMPARE(h.state().CurrentDate, Day(2001, 4, 30));
        QCOMPARE(p.dateEntry->lblDays->text(), line);

        // Birth-date changes still reach BirthDate, but not the count.
        ClickArrow(p.dateEntry->vscBirthdate[2], true);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 25));
        QCOMPARE(p.dateEntry->lblDays->text(), line);

        ClickArrow(p.dateEntry->vscDate[1], true);
        QCOMPARE(h.state().CurrentDate, Day(2001, 5, 31));
        QCOMPARE(h.state().DaysLived, int(Day(2001, 5, 31) - Day(1979, 10, 25)));
        QCOMPARE(p.dateEntry->lblDays->text(), QStringLiteral("You have lived  %1 days").arg(h.state().DaysLived));
    }

    void daysLivedLine_data()
    {
        QTest::addColumn<double>("birth");
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("line");
        QTest::newRow("later") << Day(2000, 1, 1) << Day(2000, 1, 11) << "You have lived  10 days";
        QTest::newRow("same day") << Day(2000, 1, 1) << Day(2000, 1, 1) << "You have lived  0 days";
        QTest::newRow("birth after current") << Day(2000, 1, 11) << Day(2000, 1, 1) << "You have lived -10 days";
    }

    void daysLivedLine()
    {
        QFETCH(double, birth);
        QFETCH(double, current);
        QFETCH(QString, line);
        WindowHarness h(Record(birth, current));
        QCOMPARE(h.settings().dateEntry->lblDays->text(), line);
    }

    void applySystemDate()
    {
        // The fields already show today, but the chart was moved: today comes back.
        WindowHarness h;
        h.w().TabStrip1->setCurrentIndex(1);
        h.graph().cmdMonthBack_Click();
        QCOMPARE(h.state().CurrentDate, Day(2026, 11, 12));
        QTest::mouseClick(h.settings().dateEntry->cmdSystemDate, Qt::LeftButton);
        QCOMPARE(h.state().CurrentDate, kToday);

        // Fields on another date, through a day that does not exist on the way (2/31).
        WindowHarness other(Record(Day(1979, 10, 24), Day(2001, 1, 31)));
        ScopedToday feb(Day(2003, 2, 14));
        QTest::mouseClick(other.settings().dateEntry->cmdSystemDate, Qt::LeftButton);
        QCOMPARE(other.settings().dateEntry->CurrentDateFieldsText(), QStringLiteral("2/14/2003"));
        QCOMPARE(other.state().CurrentDate, Day(2003, 2, 14));
        QCOMPARE(other.state().DaysLived, int(Day(2003, 2, 14) - Day(1979, 10, 24)));
        QCOMPARE(other.state().BirthDate, Day(1979, 10, 24));
    }

    void birthMonthUpAndBackBringsTheChartToTheFields()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 10)));
        h.w().TabStrip1->setCurrentIndex(1);
        h.graph().cmdDayForth_Click();
        h.graph().cmdDayForth_Click();
        QCOMPARE(h.state().CurrentDate, Day(2001, 4, 12));
        ClickArrow(h.settings().dateEntry->vscBirthdate[1], true);
        ClickArrow(h.settings().dateEntry->vscBirthdate[1], false);
        QCOMPARE(h.state().CurrentDate, Day(2001, 4, 10));
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
    }

    void storedDateAfterTheYear3000_data()
    {
        QTest::addColumn<DateSerial>("saved");
        QTest::addColumn<DateSerial>("shown");
        QTest::newRow("15 June 3001") << Day(3001, 6, 15) << Day(3000, 6, 15);
        QTest::newRow("29 February 3004") << Day(3004, 2, 29) << Day(3000, 2, 28);
        QTest::newRow("the calendar's last day") << kLastDate << Day(3000, 12, 31);
    }

    // The year steps of the Graph page can save such a date; the fields, the days-lived line and
    // the chart all show the same day of the year 3000.
    void storedDateAfterTheYear3000()
    {
        QFETCH(DateSerial, saved);
        QFETCH(DateSerial, shown);
        WindowHarness h(Record(Day(1979, 10, 24), saved));
        SettingsPage &p = h.settings();
        const CalendarParts parts = PartsOf(shown);
        QCOMPARE(Text(p.dateEntry->txtDate[1]), QString::number(parts.month));
        QCOMPARE(Text(p.dateEntry->txtDate[2]), QString::number(parts.day));
        QCOMPARE(Text(p.dateEntry->txtDate[3]), QStringLiteral("3000"));
        QCOMPARE(p.dateEntry->vscDate[3]->Value(), 3000);
        QCOMPARE(h.state().DateParts[3], 3000);
        QCOMPARE(h.state().CurrentDate, shown);
        const int days = int(shown - Day(1979, 10, 24));
        QCOMPARE(h.state().DaysLived, days);
        QCOMPARE(p.dateEntry->lblDays->text(), QStringLiteral("You have lived  %1 days").arg(days));
        h.w().TabStrip1->setCurrentIndex(1);
        QCOMPARE(h.graph().lblCycles[4]->text().isEmpty(), false);
        QCOMPARE(h.chart.texts.back().text, LongDateText(shown));
        QCOMPARE(h.state().ActivePage, 2);
    }

    void focusGoesToTheRedSlider()
    {
        WindowHarness h;
        h.w().TabStrip1->setCurrentIndex(0);
        QApplication::setActiveWindow(&h.w());
        QTest::mouseClick(h.settings().dateEntry->txtDate[2], Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), h.settings().colorEditor->hsbColor[1]);
        h.settings().dateEntry->txtBirthdate[3]->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), h.settings().colorEditor->hsbColor[1]);
    }

    void startUpShowsSlotOne()
    {
        ColorSlots colors = kDefaultColors;
        colors[1] = ComposeColor(0, 56, 0);  // the sliders' values when created: none moves
        WindowHarness h(Record(29152, 30000, colors));
        SettingsPage &p = h.settings();
        QCOMPARE(p.colorEditor->lblColor[1]->text(), QStringLiteral("0"));
        QCOMPARE(p.colorEditor->lblColor[2]->text(), QStringLiteral("56"));
        QCOMPARE(Preview(p), QColor(0, 56, 0));
        QVERIFY(p.colorEditor->optColor[1]->isChecked());
        QCOMPARE(h.state().Colors, colors);
    }

    void selectingSlots()
    {
        ColorSlots colors = kDefaultColors;
        colors[2] = 0xFFFFFF;
        colors[3] = 0xFFFFFF;  // same as slot 2
        colors[4] = 0x00FFFF;
        colors[5] = 0x40FFFF;  // slot 4 but for blue
        WindowHarness h(Record(29152, 30000, colors));
        SettingsPage &p = h.settings();
        h.w().TabStrip1->setCurrentIndex(0);

        QTest::mouseClick(p.colorEditor->optColor[2], Qt::LeftButton);
        QCOMPARE(p.colorEditor->lblColor[1]->text() + p.colorEditor->lblColor[2]->text() + p.colorEditor->lblColor[3]->text(), QStringLiteral("255255255"));

        QSignalSpy moves1(p.colorEditor->hsbColor[1], &QScrollBar::valueChanged);
        QSignalSpy moves2(p.colorEditor->hsbColor[2], &QScrollBar::valueChanged);
        QSignalSpy moves3(p.colorEditor->hsbColor[3], &QScrollBar::valueChanged);
        QTest::mouseClick(p.colorEditor->optColor[3], Qt::LeftButton);
        QCOMPARE(moves1.size() + moves2.size() + moves3.size(), 0);
        QCOMPARE(h.state().Colors[3], 0xFFFFFF);

        QTest::mouseClick(p.colorEditor->optColor[4], Qt::LeftButton);
        QCOMPARE(p.colorEditor->lblColor[3]->text(), QStringLiteral("0"));
        moves1.clear();
        moves2.clear();
        moves3.clear();
        QTest::mouseClick(p.colorEditor->optColor[5], Qt::LeftButton);
        QCOMPARE(moves1.size() + moves2.size(), 0);
        QCOMPARE(moves3.size(), 1);
        QCOMPARE(h.state().Colors[5], 0x40FFFF);
        QCOMPARE(Preview(p), QColor(255, 255, 0x40));

        // Green to 0 on the yellow slot stores 255.
        QTest::mouseClick(p.colorEditor->optColor[4], Qt::LeftButton);
        p.colorEditor->hsbColor[2]->setValue(0);
        QCOMPARE(p.colorEditor->lblColor[2]->text(), QStringLiteral("0"));
        QCOMPARE(h.state().Colors[4], 255);

        // The selected slot stays selected across pages.
        h.w().TabStrip1->setCurrentIndex(2);
        h.w().TabStrip1->setCurrentIndex(0);
        QVERIFY(p.colorEditor->optColor[4]->isChecked());
    }

    void dragUpdatesAtEveryStep()
    {
        WindowHarness h;
        SettingsPage &p = h.settings();
        ColorSlider *blue = p.colorEditor->hsbColor[3];
        QTest::mouseClick(p.colorEditor->optColor[2], Qt::LeftButton);  // white
        p.colorEditor->hsbColor[3]->setValue(0);
        blue->setSliderDown(true);
        for (int v = 1; v <= 255; ++v) {
            blue->setSliderPosition(v);
            QCOMPARE(p.colorEditor->lblColor[3]->text(), QString::number(v));
            QCOMPARE(h.state().Colors[2], 0x00FFFF + 65536 * v);
            QCOMPARE(Preview(p), QColor(255, 255, v));
        }
        QSignalSpy after(blue, &QScrollBar::valueChanged);
        blue->setSliderDown(false);
        QCOMPARE(after.size(), 0);
        QCOMPARE(h.state().Colors[2], 0xFFFFFF);
    }

    void trackAndArrowClicks()
    {
        WindowHarness h;
        SettingsPage &p = h.settings();
        h.w().TabStrip1->setCurrentIndex(0);
        ColorSlider *red = p.colorEditor->hsbColor[1];
        red->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(red->value(), 10);
        ClickArrow(red, true);
        QCOMPARE(p.colorEditor->lblColor[1]->text(), QStringLiteral("11"));
        red->setValue(250);
        red->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(red->value(), 255);
        QCOMPARE(h.state().Colors[1], 255 + 256 * 0);
    }

    void colourEditsReachTheGraphPageWhenItIsChosen()
    {
        WindowHarness h;
        SettingsPage &p = h.settings();
        h.w().TabStrip1->setCurrentIndex(1);
        h.w().TabStrip1->setCurrentIndex(0);
        QTest::mouseClick(p.colorEditor->optColor[4], Qt::LeftButton);
        p.colorEditor->hsbColor[3]->setValue(200);
        const ColorRef edited = h.state().Colors[4];
        QCOMPARE(edited, 0xC8FFFF);
        QVERIFY(h.graph().lblCycles[4]->palette().color(QPalette::Window) != ToQColor(edited));
        const auto draws = h.chart.erased.size();
        h.w().TabStrip1->setCurrentIndex(1);
        QCOMPARE(h.chart.erased.size(), draws + 1);
        QCOMPARE(h.graph().lblCycles[4]->palette().color(QPalette::Window), ToQColor(edited));
        QCOMPARE(h.chart.strokes.front().color, edited);

        h.w().close();
        QCOMPARE(h.Saved().Colors[4], edited);
    }

    void accessibleNames()
    {
        WindowHarness h;
        SettingsPage &p = h.settings();
        QCOMPARE(p.dateEntry->vscBirthdate[1]->accessibleName(), QStringLiteral("Birth month"));
        QCOMPARE(p.dateEntry->vscDate[3]->accessibleName(), QStringLiteral("Current year"));
        QCOMPARE(p.colorEditor->hsbColor[1]->accessibleName(), QStringLiteral("Red"));
        QCOMPARE(p.dateEntry->txtDate[2]->toolTip(), QStringLiteral("Day"));
    }
};

QTEST_MAIN(SettingsPageTest)
#include "test_settingspage.moc"
