// SPDX-License-Identifier: MIT
// Date entry and the colour editor on the real widgets.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "core/colorschemes.h"
#include "ui/chart/qcolor.h"
#include "ui/widgets/colorslider.h"
#include "ui/widgets/datefield.h"
#include "ui/widgets/spinbutton.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// The preview's colour as painted, below the channel rows.
QColor Preview(WindowHarness &h)
{
    // Reads the painted pixels of picColor rather than a stored colour, four pixels in from the
    // left and five up from the bottom.
    QWidget *box = h.control("picColor");
    return box->grab().toImage().pixelColor(4, box->height() - 5);
}

// Opens the chart's menu by its key and chooses the item of the Colour Scheme submenu by the keys:
// Right opens the submenu, Return chooses. False when a menu did not show.
bool ChooseColorScheme(WindowHarness &h, const QString &item)
{
    bool chosen = false;
    // Queued before the key press, the lambda runs inside the menu's own event loop; chosen can
    // only be true if it ran before keyClick returned.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Highlights the item whose submenu is named colorSchemeMenu, so that Right opens that
        // submenu.
        for (QAction *action : menu->actions())
            if (action->menu() && action->menu()->objectName() == QLatin1String("colorSchemeMenu"))
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Right);
        auto *submenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // If Right opened no new popup, the menu is closed so its loop ends and keyClick returns
        // with chosen still false.
        if (!submenu || submenu == menu) {
            menu->close();
            return;
        }
        for (QAction *action : submenu->actions())
            if (action->text() == item)
                submenu->setActiveAction(action);
        // Checked before Return, so a missing item fails the choice rather than choosing whatever
        // was highlighted.
        chosen = submenu->activeAction() && submenu->activeAction()->text() == item;
        QTest::keyClick(submenu, Qt::Key_Return);
        // Any popup still open after Return is closed, so the key press below can return.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    });
    // The Menu key on the chart view opens its context menu.
    QTest::keyClick(h.chartView(), Qt::Key_Menu);
    return chosen;
}

QString ChannelTexts(WindowHarness &h)
{
    // The three channel labels joined by spaces, in the order ChannelsOf gives them: red, green,
    // blue.
    return QStringList{h.control<QLabel>("lblColor", 1)->text(), h.control<QLabel>("lblColor", 2)->text(),
                       h.control<QLabel>("lblColor", 3)->text()}
        .join(QLatin1Char(' '));
}

QString ChannelsOf(ColorRef color)
{
    const auto c = SplitColor(color);
    return QStringLiteral("%1 %2 %3").arg(c.red).arg(c.green).arg(c.blue);
}

}  // namespace

class SettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    // Each birth-date spin button by its arrows and keys: the field, the value accepted, the
    // birth date and how deeply the change handling nested.
    void spinButtons_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<int>("presetYear");  // written through the year's spin button first; 0 for none
        // Which spin button of the group: 1 month, 2 day, 3 year, as the rows below use them.
        QTest::addColumn<int>("spin");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("birthAfter");
        // Bounds on how deeply the date-change handling nested during the one step.
        QTest::addColumn<int>("leastNesting");
        QTest::addColumn<int>("mostNesting");
        const QDate born(1979, 10, 24);
        QTest::newRow("year up by its upper arrow") << born << 0 << 3 << "arrow up" << "1980" << QDate(1980, 10, 24) << 2 << 2;
        QTest::newRow("year down by its lower arrow") << born << 0 << 3 << "arrow down" << "1978" << QDate(1978, 10, 24) << 2 << 2;
        QTest::newRow("day up by the up key") << born << 0 << 2 << "key up" << "25" << QDate(1979, 10, 25) << 2 << 2;
        QTest::newRow("day down by the down key") << born << 0 << 2 << "key down" << "23" << QDate(1979, 10, 23) << 2 << 2;
        // A month at 12 and a day at 1 stay put at their ends, and no change handling runs, so the
        // nesting is 0.
        QTest::newRow("month at its top") << QDate(1979, 12, 1) << 0 << 1 << "arrow up" << "12" << QDate(1979, 12, 1) << 0 << 0;
        QTest::newRow("day at its bottom") << QDate(1979, 12, 1) << 0 << 2 << "arrow down" << "1" << QDate(1979, 12, 1) << 0 << 0;
        // Years 1..99 are accepted and form no date; below 1 the field comes back to 1.
        QTest::newRow("year below one comes back to one") << born << 1 << 3 << "arrow down" << "1" << born << 4 << 5;
    }

    void spinButtons()
    {
        QFETCH(QDate, birth);
        QFETCH(int, presetYear);
        QFETCH(int, spin);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QDate, birthAfter);
        QFETCH(int, leastNesting);
        QFETCH(int, mostNesting);
        // A fixed current date makes DaysLived a plain difference of serials.
        const DateSerial current = Day(2001, 4, 30);
        WindowHarness h(Record(Day(birth.year(), birth.month(), birth.day()), current));
        h.tabs()->setCurrentIndex(0);
        SpinButton *button = h.control<SpinButton>("vscBirthdate", spin);
        // The preset is written before the nesting is reset, so only the step below is measured.
        if (presetYear)
            h.control<SpinButton>("vscBirthdate", 3)->SetShownValue(presetYear);
        WindowProbe::ResetNesting(h.dates());
        // Rows whose action starts with arrow click the spin button's arrow; the others press Up
        // or Down on it.
        if (action.startsWith(QLatin1String("arrow")))
            ClickArrow(button, action.endsWith(QLatin1String("up")));
        else
            QTest::keyClick(button, action.endsWith(QLatin1String("up")) ? Qt::Key_Up : Qt::Key_Down);
        // Field text, spin value and BirthParts must all agree on the new value.
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", spin)), text);
        QCOMPARE(button->ShownValue(), text.toInt());
        QCOMPARE(h.state().BirthParts[spin], text.toInt());
        const DateSerial after = Day(birthAfter.year(), birthAfter.month(), birthAfter.day());
        QCOMPARE(h.state().BirthDate, after);
        // DaysLived is the current serial minus the birth serial, so it follows the birth date.
        QCOMPARE(h.state().DaysLived, int(current - after));
        // The message carries the depth found when it falls outside the bounds.
        QVERIFY2(WindowProbe::DeepestNesting(h.dates()) >= leastNesting && WindowProbe::DeepestNesting(h.dates()) <= mostNesting,
                 qPrintable(QString::number(WindowProbe::DeepestNesting(h.dates()))));
    }

    void dayThatDoesNotExistWaitsForItsMonth()
    {
        // A day step up from 30 April 2001 gives 31, which April lacks.
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)));
        const QString line = h.control<QLabel>("lblDays")->text();
        ClickArrow(h.control<SpinButton>("vscDate", 2), true);
        QCOMPARE(Text(h.control<DateField>("txtDate", 2)), QStringLiteral("31"));
        QCOMPARE(h.state().DateParts[2], 31);
        // The fields hold 31, but CurrentDate and the days line keep the last whole date.
        QCOMPARE(h.state().CurrentDate, Day(2001, 4, 30));
        QCOMPARE(h.control<QLabel>("lblDays")->text(), line);

        // Birth-date changes still reach BirthDate, but not the count.
        ClickArrow(h.control<SpinButton>("vscBirthdate", 2), true);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 25));
        QCOMPARE(h.control<QLabel>("lblDays")->text(), line);

        // A month step up turns 4/31 into 31 May, a real date, and the count catches up with the
        // birth date changed in the meantime.
        ClickArrow(h.control<SpinButton>("vscDate", 1), true);
        QCOMPARE(h.state().CurrentDate, Day(2001, 5, 31));
        QCOMPARE(h.state().DaysLived, int(Day(2001, 5, 31) - Day(1979, 10, 25)));
        QCOMPARE(h.control<QLabel>("lblDays")->text(), QStringLiteral("You have lived  %1 days").arg(h.state().DaysLived));
    }

    void daysLivedLine_data()
    {
        QTest::addColumn<DateSerial>("birth");
        QTest::addColumn<DateSerial>("current");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("heard");
        // A count of zero or more has two spaces before it and a negative one only one, so a space
        // stands where the minus would go; the accessible name has one space in every case.
        QTest::newRow("later") << Day(2000, 1, 1) << Day(2000, 1, 11) << "You have lived  10 days" << "You have lived 10 days";
        QTest::newRow("same day") << Day(2000, 1, 1) << Day(2000, 1, 1) << "You have lived  0 days" << "You have lived 0 days";
        QTest::newRow("birth after current") << Day(2000, 1, 11) << Day(2000, 1, 1) << "You have lived -10 days"
                                             << "You have lived -10 days";
    }

    void daysLivedLine()
    {
        QFETCH(DateSerial, birth);
        QFETCH(DateSerial, current);
        QFETCH(QString, line);
        QFETCH(QString, heard);
        WindowHarness h(Record(birth, current));
        QCOMPARE(h.control<QLabel>("lblDays")->text(), line);
        QCOMPARE(h.control<QLabel>("lblDays")->accessibleName(), heard);
    }

    void applySystemDate()
    {
        // The fields already show today, but the chart was moved: today comes back.
        WindowHarness h;
        // Tab 1 is the Graph page, where the month step moves the chart back to 12 November 2026.
        h.tabs()->setCurrentIndex(1);
        h.control<QPushButton>("cmdMonthBack")->click();
        QCOMPARE(h.state().CurrentDate, Day(2026, 11, 12));
        // The fields never changed, yet the click still brings CurrentDate back to kToday.
        QTest::mouseClick(h.control<QPushButton>("cmdSystemDate"), Qt::LeftButton);
        QCOMPARE(h.state().CurrentDate, kToday);

        // Fields on another date, through a day that does not exist on the way (2/31).
        WindowHarness other(Record(Day(1979, 10, 24), Day(2001, 1, 31)));
        // Today is pinned after the window was built, so only the click uses 14 February 2003.
        ScopedToday feb(Day(2003, 2, 14));
        QTest::mouseClick(other.control<QPushButton>("cmdSystemDate"), Qt::LeftButton);
        // The fields read month/day/year.
        QCOMPARE(other.currentDateFieldsText(), QStringLiteral("2/14/2003"));
        QCOMPARE(other.state().CurrentDate, Day(2003, 2, 14));
        QCOMPARE(other.state().DaysLived, int(Day(2003, 2, 14) - Day(1979, 10, 24)));
        // Applying today changes only the current date.
        QCOMPARE(other.state().BirthDate, Day(1979, 10, 24));
    }

    void birthMonthUpAndBackBringsTheChartToTheFields()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 10)));
        h.tabs()->setCurrentIndex(1);
        // Two day steps move the chart to 12 April, away from the fields' 10 April.
        h.control<QPushButton>("cmdDayForth")->click();
        h.control<QPushButton>("cmdDayForth")->click();
        QCOMPARE(h.state().CurrentDate, Day(2001, 4, 12));
        ClickArrow(h.control<SpinButton>("vscBirthdate", 1), true);
        ClickArrow(h.control<SpinButton>("vscBirthdate", 1), false);
        // A birth-date change, even one undone at once, sets CurrentDate back to the date the
        // fields show.
        QCOMPARE(h.state().CurrentDate, Day(2001, 4, 10));
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
    }

    void storedDateAfterTheYear3000_data()
    {
        QTest::addColumn<DateSerial>("saved");
        QTest::addColumn<DateSerial>("shown");
        QTest::newRow("15 June 3001") << Day(3001, 6, 15) << Day(3000, 6, 15);
        // 3000 is no leap year, so 29 February becomes 28 February 3000.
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
    
        QCOMPARE(Text(h.control<DateField>("txtDate", 1)), QString::number(MonthOf(shown)));
        QCOMPARE(Text(h.control<DateField>("txtDate", 2)), QString::number(DayOf(shown)));
        // The year field and its spin button both stop at 3000.
        QCOMPARE(Text(h.control<DateField>("txtDate", 3)), QStringLiteral("3000"));
        QCOMPARE(h.control<SpinButton>("vscDate", 3)->ShownValue(), 3000);
        QCOMPARE(h.state().DateParts[3], 3000);
        QCOMPARE(h.state().CurrentDate, shown);
        const int days = int(shown - Day(1979, 10, 24));
        QCOMPARE(h.state().DaysLived, days);
        QCOMPARE(h.control<QLabel>("lblDays")->text(), QStringLiteral("You have lived  %1 days").arg(days));
        h.tabs()->setCurrentIndex(1);
        // The Graph page's cycle label is filled for the shown day.
        QCOMPARE(h.control<QLabel>("lblCycles", 4)->text().isEmpty(), false);
        // The chart's last text is the long form of the shown date.
        QCOMPARE(h.chart.texts.back().text, LongDateText(shown));
        // Tab index 1 makes ActivePage 2.
        QCOMPARE(h.state().ActivePage, 2);
    }

    // Start-up fills each date's fields one by one, through days that are no dates ("October 0 0");
    // none of that is still told once both dates are whole.
    void noImpossibleDateToldAfterStartUp()
    {
        WindowHarness h;
        // Every field and spin button of both dates, three of each.
        for (const char *group : {"txtBirthdate", "txtDate", "vscBirthdate", "vscDate"})
            for (int i = 1; i <= 3; ++i) {
                const QString said = h.control(group, i)->accessibleDescription();
                // Each must have a description, and none may still call its date impossible.
                QVERIFY2(!said.isEmpty() && !said.contains(QLatin1String("is no date")),
                         qPrintable(QStringLiteral("%1 %2: %3").arg(QLatin1String(group)).arg(i).arg(said)));
            }
    }

    void focusGoesToTheRedSlider()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(0);
        // Focus only moves within the active window, so the harness window is made active first.
        QApplication::setActiveWindow(&h.w());
        // A click into a date field hands focus to the red slider, and so does tab focus given to
        // another date field.
        QTest::mouseClick(h.control<DateField>("txtDate", 2), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), h.control<ColorSlider>("hsbColor", 1));
        h.control<DateField>("txtBirthdate", 3)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), h.control<ColorSlider>("hsbColor", 1));
    }

    void startUpShowsSlotOne()
    {
        ColorSlots colors = kDefaultColors;
        // Slot 1 equals the sliders' start values, so the labels must be filled without any slider
        // moving.
        colors[1] = ComposeColor(0, 56, 0);  // the sliders' values when created: none moves
        WindowHarness h(Record(29152, 30000, colors));
        QCOMPARE(h.control<QLabel>("lblColor", 1)->text(), QStringLiteral("0"));
        QCOMPARE(h.control<QLabel>("lblColor", 2)->text(), QStringLiteral("56"));
        QCOMPARE(Preview(h), QColor(0, 56, 0));
        QVERIFY(h.control<QPushButton>("optColor", 1)->isChecked());
        // Showing a slot at start-up leaves the colours as loaded.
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
        h.tabs()->setCurrentIndex(0);

        QTest::mouseClick(h.control<QPushButton>("optColor", 2), Qt::LeftButton);
        // White shows 255 on each channel.
        QCOMPARE(h.control<QLabel>("lblColor", 1)->text() + h.control<QLabel>("lblColor", 2)->text() + h.control<QLabel>("lblColor", 3)->text(), QStringLiteral("255255255"));

        QSignalSpy moves1(h.control<ColorSlider>("hsbColor", 1), &QScrollBar::valueChanged);
        QSignalSpy moves2(h.control<ColorSlider>("hsbColor", 2), &QScrollBar::valueChanged);
        QSignalSpy moves3(h.control<ColorSlider>("hsbColor", 3), &QScrollBar::valueChanged);
        QTest::mouseClick(h.control<QPushButton>("optColor", 3), Qt::LeftButton);
        // Slot 3 has slot 2's colour, so selecting it moves no slider and keeps the stored colour.
        QCOMPARE(moves1.size() + moves2.size() + moves3.size(), 0);
        QCOMPARE(h.state().Colors[3], 0xFFFFFF);

        QTest::mouseClick(h.control<QPushButton>("optColor", 4), Qt::LeftButton);
        // Colours keep red in the low byte and blue in the third, so 0x00FFFF shows blue as 0.
        QCOMPARE(h.control<QLabel>("lblColor", 3)->text(), QStringLiteral("0"));
        moves1.clear();
        moves2.clear();
        moves3.clear();
        QTest::mouseClick(h.control<QPushButton>("optColor", 5), Qt::LeftButton);
        QCOMPARE(moves1.size() + moves2.size(), 0);
        // Slot 5 differs from slot 4 only in blue, so only the blue slider moves, once, and the
        // preview becomes 255, 255, 0x40.
        QCOMPARE(moves3.size(), 1);
        QCOMPARE(h.state().Colors[5], 0x40FFFF);
        QCOMPARE(Preview(h), QColor(255, 255, 0x40));

        // Green to 0 on the yellow slot stores 255.
        QTest::mouseClick(h.control<QPushButton>("optColor", 4), Qt::LeftButton);
        h.control<ColorSlider>("hsbColor", 2)->setValue(0);
        QCOMPARE(h.control<QLabel>("lblColor", 2)->text(), QStringLiteral("0"));
        // Clearing green from 0x00FFFF leaves only red's 255 in the low byte.
        QCOMPARE(h.state().Colors[4], 255);

        // The selected slot stays selected across pages.
        h.tabs()->setCurrentIndex(2);
        h.tabs()->setCurrentIndex(0);
        QVERIFY(h.control<QPushButton>("optColor", 4)->isChecked());
    }

    // A scheme chosen from the chart's menu sets the colours through the colour editor, as the
    // user would: the state, the record and the editor's controls all hold it, the slot the user
    // had selected stays selected, and the menu ticks the scheme, or none once a colour is the
    // user's own.
    void colourSchemesFromTheChartsMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("scheme");
        QTest::newRow("Colour-blind Safe on Dark") << "Colour-blind Safe on Dark" << int(ColorScheme::SafeOnDark);
        QTest::newRow("Colour-blind Safe on Light") << "Colour-blind Safe on Light" << int(ColorScheme::SafeOnLight);
        QTest::newRow("High Contrast") << "High Contrast" << int(ColorScheme::HighContrast);
        // Classic counts as a change too, because the physical slot below holds the user's own
        // colour.
        QTest::newRow("Classic, from the user's own") << "Classic" << int(ColorScheme::Classic);
    }

    void colourSchemesFromTheChartsMenu()
    {
        QFETCH(QString, item);
        QFETCH(int, scheme);
        ColorSlots own = kDefaultColors;
        // A colour of the user's own in the physical slot means that no scheme starts ticked.
        own[kPhysicalSlot] = ComposeColor(10, 20, 30);
        WindowHarness h(Record(29152, 30000, own));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
        // Slot 5 is selected on the settings page; the checks below show that it is the physical
        // slot and that it stays selected.
        QTest::mouseClick(h.control<QPushButton>("optColor", 5), Qt::LeftButton);
        h.tabs()->setCurrentIndex(1);
        // The chart view gets focus so that the Menu key reaches it.
        h.chartView()->setFocus(Qt::TabFocusReason);
        for (QAction *action : h.chartMenu().SchemeActions())
            QVERIFY2(!action->isChecked(), qPrintable(action->text()));

        QVERIFY(ChooseColorScheme(h, item));
        const ColorSlots &colors = ColorsOf(ColorScheme(scheme));
        QCOMPARE(h.state().Colors, colors);
        // The switches and the legend beside the chart wear the curves' new colours at once.
        const auto backOf = [](QWidget *widget) { return widget->palette().color(widget->backgroundRole()); };
        QCOMPARE(backOf(h.control<QCheckBox>("chkEmotional")), ToQColor(colors[kEmotionalSlot]));
        QCOMPARE(backOf(h.control<QCheckBox>("chkPhysical")), ToQColor(colors[kPhysicalSlot]));
        QCOMPARE(backOf(h.control<QCheckBox>("chkIntellectual")), ToQColor(colors[kIntellectualSlot]));
        QCOMPARE(backOf(h.control<QCheckBox>("chkRulers")), ToQColor(colors[kAxes]));
        QCOMPARE(h.control<QLabel>("lblCycles", 5)->palette().color(QPalette::Window), ToQColor(colors[kPhysicalSlot]));
        QVERIFY(h.control<QPushButton>("optColor", 5)->isChecked());
        QCOMPARE(ChannelTexts(h), ChannelsOf(colors[kPhysicalSlot]));
        // Each slider stands at the value its label shows.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(QString::number(h.control<ColorSlider>("hsbColor", i)->value()), ChannelTexts(h).split(' ')[i - 1]);
        QCOMPARE(Preview(h), ToQColor(colors[kPhysicalSlot]));
        QTest::mouseClick(h.control<QPushButton>("optColor", kBackground), Qt::LeftButton);
        QCOMPARE(ChannelTexts(h), ChannelsOf(colors[kBackground]));
        QCOMPARE(h.state().Colors, colors);  // selecting a slot stores it back unchanged
        // Exactly the chosen scheme is ticked, Classic included.
        for (QAction *action : h.chartMenu().SchemeActions())
            QCOMPARE(action->isChecked(), action->text() == item);

        // Form_Unload returns true and saves; the record holds the scheme's colours and the birth
        // date as loaded.
        QVERIFY(h.w().Form_Unload());
        QCOMPARE(h.Saved().Colors, colors);
        QCOMPARE(h.Saved().BirthDate, DateSerial(29152));

        // One step of one slider: the user's own colours, no scheme ticked.
        QTest::keyClick(h.control<ColorSlider>("hsbColor", 1), colors[kBackground] % 256 ? Qt::Key_Left : Qt::Key_Right);
        // Background red is the low byte: a nonzero red steps left and a zero one steps right, so
        // the step always changes the colour.
        for (QAction *action : h.chartMenu().SchemeActions())
            QVERIFY2(!action->isChecked(), qPrintable(action->text()));
    }

    void dragUpdatesAtEveryStep()
    {
        WindowHarness h;
        ColorSlider *blue = h.control<ColorSlider>("hsbColor", 3);
        QTest::mouseClick(h.control<QPushButton>("optColor", 2), Qt::LeftButton);  // white
        // Blue starts from 0, so slot 2 holds 0x00FFFF.
        h.control<ColorSlider>("hsbColor", 3)->setValue(0);
        // While the slider is held down, each position must update the label, the state and the
        // preview at once.
        blue->setSliderDown(true);
        for (int v = 1; v <= 255; ++v) {
            blue->setSliderPosition(v);
            QCOMPARE(h.control<QLabel>("lblColor", 3)->text(), QString::number(v));
            // Blue is the third byte, so v adds 65536 times v to 0x00FFFF.
            QCOMPARE(h.state().Colors[2], 0x00FFFF + 65536 * v);
            QCOMPARE(Preview(h), QColor(255, 255, v));
        }
        QSignalSpy after(blue, &QScrollBar::valueChanged);
        blue->setSliderDown(false);
        // Letting go sends no further value change; the last position, 255, restores white.
        QCOMPARE(after.size(), 0);
        QCOMPARE(h.state().Colors[2], 0xFFFFFF);
    }

    void trackAndArrowClicks()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(0);
        ColorSlider *red = h.control<ColorSlider>("hsbColor", 1);
        // A page step from 0 gives 10, and an arrow step adds 1 more.
        red->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(red->value(), 10);
        ClickArrow(red, true);
        QCOMPARE(h.control<QLabel>("lblColor", 1)->text(), QStringLiteral("11"));
        red->setValue(250);
        // From 250 a page step stops at 255.
        red->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(red->value(), 255);
        // Red sits in the low byte, with green 0 above it.
        QCOMPARE(h.state().Colors[1], 255 + 256 * 0);
    }

    void colourEditsReachTheGraphPageWhenItIsChosen()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        // The Graph page has been shown once before the edit.
        h.tabs()->setCurrentIndex(0);
        QTest::mouseClick(h.control<QPushButton>("optColor", 4), Qt::LeftButton);
        h.control<ColorSlider>("hsbColor", 3)->setValue(200);
        const ColorRef edited = h.state().Colors[4];
        // Blue 200 is 0xC8 in the third byte, over yellow's 0x00FFFF.
        QCOMPARE(edited, 0xC8FFFF);
        // While the settings page shows, the Graph page's label keeps the old colour.
        QVERIFY(h.control<QLabel>("lblCycles", 4)->palette().color(QPalette::Window) != ToQColor(edited));
        const auto draws = h.chart.erased.size();
        h.tabs()->setCurrentIndex(1);
        // Choosing the Graph page erases and draws once, with the edited colour on its label and
        // first stroke.
        QCOMPARE(h.chart.erased.size(), draws + 1);
        QCOMPARE(h.control<QLabel>("lblCycles", 4)->palette().color(QPalette::Window), ToQColor(edited));
        QCOMPARE(h.chart.strokes.front().color, edited);

        // Closing the window saves the edited colour.
        h.w().close();
        QCOMPARE(h.Saved().Colors[4], edited);
    }

    void accessibleNames()
    {
        WindowHarness h;
        // Spin buttons, sliders and fields carry their spoken names and tooltips by group and
        // index.
        QCOMPARE(h.control<SpinButton>("vscBirthdate", 1)->accessibleName(), QStringLiteral("Birth month"));
        QCOMPARE(h.control<SpinButton>("vscDate", 3)->accessibleName(), QStringLiteral("Current year"));
        QCOMPARE(h.control<ColorSlider>("hsbColor", 1)->accessibleName(), QStringLiteral("Background red"));
        QCOMPARE(h.control<DateField>("txtDate", 2)->toolTip(), QStringLiteral("Day"));
    }
};

// A full application, because the tests use real widgets.
QTEST_MAIN(SettingsPageTest)
#include "test_settingspage.moc"
