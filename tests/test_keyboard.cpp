// SPDX-License-Identifier: MIT
// The window by keyboard alone and through an assistive tool's eyes, on real widgets.
#include <QAccessible>
#include <cmath>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "ui/widgets/colorslider.h"
#include "ui/widgets/datefield.h"
#include "ui/widgets/spinbutton.h"
#include "ui/about/aboutpage.h"
#include "ui/widgets/focusring.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {


// Where the focus goes on each press of the key, until it comes back to where it started.
QWidgetList Walk(QWidget *start, Qt::KeyboardModifiers modifiers)
{
    QWidgetList visited;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget *now = QApplication::focusWidget();
        if (now == start)
            break;
        visited << now;
    }
    return visited;
}

QString Names(const QWidgetList &widgets)
{
    QStringList names;
    for (QWidget *w : widgets)
        names << (w ? w->metaObject()->className() + QStringLiteral(":") + w->accessibleName() : QStringLiteral("none"));
    return names.join(QStringLiteral(", "));
}

QColor PaintedAt(QWidget *widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

double Luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mark on one side of the ring, read from the window's pixels on the line across it at start,
// walking inward by step for width pixels. It must be two pixels wide at least, and against the
// colour just outside it and the colour just inside it some two like pixels of it stand at 3:1 or
// more. Where the ring meets the window's edge there is nothing outside.
bool MarkStandsOut(const QImage &image, QPoint start, QPoint step, int width)
{
    QList<QColor> mark;
    for (int i = 0; i < width; ++i)
        mark << image.pixelColor(start + i * step);
    const QPoint before = start - step, after = start + width * step;
    const QColor outside = image.rect().contains(before) ? image.pixelColor(before) : QColor();
    const QColor inside = image.pixelColor(after);
    const auto standsAgainst = [&mark](QColor beside) {
        if (!beside.isValid())
            return true;
        for (qsizetype i = 0; i + 1 < mark.size(); ++i)
            if (mark[i] == mark[i + 1] && Contrast(mark[i], beside) >= 3.0)
                return true;
        return false;
    };
    if (mark.size() < 2 || !standsAgainst(outside) || !standsAgainst(inside)) {
        QStringList seen;
        for (const QColor &c : mark)
            seen << c.name();
        qWarning() << "outside" << outside << "mark" << seen << "inside" << inside;
        return false;
    }
    return true;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void tabVisitsEveryControlOfThePageThenTheStripAndExit_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Settings") << 0;
        QTest::newRow("Graph") << 1;
        QTest::newRow("About") << 2;
    }

    void tabVisitsEveryControlOfThePageThenTheStripAndExit()
    {
        QFETCH(int, page);
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(page);
        QTabBar *strip = h.tabs()->tabBar();

        // Each page's controls as they read, left to right and top to bottom.
        const std::array<QStringList, 3> readingOrder{
            QStringList{"vscBirthdate_1", "vscBirthdate_2", "vscBirthdate_3", "vscDate_1", "vscDate_2", "vscDate_3",
                        "cmdSystemDate", "optColor_1", "optColor_2", "optColor_3", "optColor_4", "optColor_5",
                        "optColor_6", "hsbColor_1", "hsbColor_2", "hsbColor_3"},
            QStringList{"chkEmotional", "chkPhysical", "chkIntellectual", "chkRulers", "cmdDayBack", "cmdDayForth",
                        "cmdMonthBack", "cmdMonthForth", "cmdYearBack", "cmdYearForth", "cmdReset", "picGraph"},
            QStringList{"cmdWebsite", "Text1"}};
        QWidgetList controls;
        for (const QString &name : readingOrder[static_cast<std::size_t>(page)])
            controls << h.control(name.toLatin1().constData());
        const QWidgetList expected = QWidgetList{h.control<QPushButton>("Command1")} + controls;

        const QWidgetList forward = Walk(strip, Qt::NoModifier);
        QVERIFY2(forward == expected, qPrintable(Names(forward)));
        QWidgetList backward = Walk(strip, Qt::ShiftModifier);
        std::reverse(backward.begin(), backward.end());
        QVERIFY2(backward == expected, qPrintable(Names(backward)));

        // What the page's list names is what the page has: every control a mouse can work.
        for (QWidget *control : controls)
            QVERIFY2(control->isVisible() && control->focusPolicy() & Qt::TabFocus, qPrintable(Names({control})));
    }

    void aClickedDateFieldStillHandsTheFocusToRed()
    {
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
        QTest::mouseClick(h.control<DateField>("txtBirthdate", 2), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), h.control<ColorSlider>("hsbColor", 1));
        QVERIFY(!(h.control<DateField>("txtDate", 1)->focusPolicy() & Qt::TabFocus));
    }

    void theChartsMenuOpensFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void theChartsMenuOpensFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        h.chartView()->setFocus(Qt::TabFocusReason);
        const QStringList actions = MenuOpenedByKey(h.chartView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(actions.contains(QStringLiteral("Copy Chart")));
        QVERIFY(actions.contains(QStringLiteral("Print…")));
    }

    void theChartReadsAsItsDateAndLegend()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(h.chartView());
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Biorhythm chart, Nov 26 to Dec 28 2026"));
        const QString description = chart->text(QAccessible::Description);
        QVERIFY(description.startsWith(QString::fromStdString(LongDateText(kToday))));
        // The legend's numbers, in words: " Physical : -14%" reads "Physical −14 % falling".
        const auto spoken = [](QString row) {
            row = row.trimmed().replace(QLatin1String(" : "), QLatin1String(" ")).replace(QLatin1Char('%'), QLatin1String(" %"));
            return row.replace(QLatin1Char('-'), QChar(0x2212)).replace(QLatin1String("Average"), QLatin1String("average"))
                .replace(QLatin1String("average  "), QLatin1String("average "));
        };
        for (int row = 4; row <= 7; ++row)
            QVERIFY2(description.contains(spoken(h.control<QLabel>("lblCycles", row)->text())), qPrintable(description));
        QTest::mouseClick(h.control<QPushButton>("cmdDayForth"), Qt::LeftButton);
        QVERIFY(chart->text(QAccessible::Description).startsWith(QString::fromStdString(LongDateText(kToday + 1))));
    }

    // An assistive tool's "Toggle" checks a selector without a click; the editor must load it
    // all the same, or the sliders would write the shown slot's colour into it.
    void aSelectorCheckedWithoutAClickLoadsItsSlot_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("assistive toggle") << "toggle";
        QTest::newRow("Space on a selector reached by Tab") << "space";
    }

    void aSelectorCheckedWithoutAClickLoadsItsSlot()
    {
        QFETCH(QString, how);
        ColorSlots colors = kDefaultColors;
        colors[kBackground] = 0x123456;
        colors[kAxes] = 0xFFFFFF;
        WindowHarness h(Record(Day(1979, 10, 24), kToday, colors));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
                if (how == "toggle") {
            QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(h.control<QPushButton>("optColor", kAxes));
            QVERIFY(selector && selector->actionInterface());
            selector->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            h.control<QPushButton>("optColor", kBackground)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), h.control<QPushButton>("optColor", kAxes));
            QTest::keyClick(h.control<QPushButton>("optColor", kAxes), Qt::Key_Space);
        }
        QVERIFY(h.control<QPushButton>("optColor", kAxes)->isChecked());
        QVERIFY(!h.control<QPushButton>("optColor", kBackground)->isChecked());
        QCOMPARE(h.control<QLabel>("lblColor", 1)->text(), QStringLiteral("255"));
        QCOMPARE(h.control<ColorSlider>("hsbColor", 3)->value(), 255);

        QTest::keyClick(h.control<ColorSlider>("hsbColor", 1), Qt::Key_Left);
        QCOMPARE(h.state().Colors[kAxes], 0xFFFFFE);
        QCOMPARE(h.state().Colors[kBackground], 0x123456);
    }

    void spinButtonsReadAsTheDateTheyShow()
    {
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
                const struct {
            SpinButton *spin;
            int value, minimum, maximum;
        } rows[] = {
            {h.control<SpinButton>("vscBirthdate", 1), 10, 1, 12},    {h.control<SpinButton>("vscBirthdate", 2), 24, 1, 31},
            {h.control<SpinButton>("vscBirthdate", 3), 1979, 1, 3000}, {h.control<SpinButton>("vscDate", 1), 12, 1, 12},
            {h.control<SpinButton>("vscDate", 2), 12, 1, 31},          {h.control<SpinButton>("vscDate", 3), 2026, 1, 3000},
        };
        for (const auto &row : rows) {
            QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(row.spin);
            QVERIFY(spin && spin->valueInterface());
            QCOMPARE(spin->valueInterface()->currentValue().toInt(), row.value);
            QCOMPARE(spin->valueInterface()->minimumValue().toInt(), row.minimum);
            QCOMPARE(spin->valueInterface()->maximumValue().toInt(), row.maximum);
            // A month is told by its name.
            const bool month = row.spin->objectName().endsWith(QLatin1String("_1"));
            QCOMPARE(spin->text(QAccessible::Value), month ? QLocale().standaloneMonthName(row.value) : QString::number(row.value));
            // ... and in the name, which Qt 6.4's bridge exports where it exports no value text.
            QCOMPARE(spin->text(QAccessible::Name), month ? row.spin->accessibleName() + QStringLiteral(", ") +
                                                                QLocale().standaloneMonthName(row.value)
                                                          : row.spin->accessibleName());
        }
        // Set through the tool, the value runs the spin button's change handling as an arrow does.
        QAccessible::queryAccessibleInterface(h.control<SpinButton>("vscBirthdate", 2))->valueInterface()->setCurrentValue(25);
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 2)), QStringLiteral("25"));
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 25));
    }

    void buttonFacesAreTheirTableColours()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const struct {
            QPushButton *button;
            QColor face;
        } rows[] = {
            {h.control<QPushButton>("cmdDayBack"), QColor(192, 192, 255)},   {h.control<QPushButton>("cmdDayForth"), QColor(192, 192, 255)},
            {h.control<QPushButton>("cmdMonthBack"), QColor(255, 224, 192)}, {h.control<QPushButton>("cmdMonthForth"), QColor(255, 224, 192)},
            {h.control<QPushButton>("cmdYearBack"), QColor(255, 192, 255)},  {h.control<QPushButton>("cmdYearForth"), QColor(255, 192, 255)},
            {h.control<QPushButton>("cmdReset"), QColor(192, 192, 0)},
        };
        for (const auto &row : rows) {
            // Inside the edge, clear of the caption: the face itself.
            QCOMPARE(PaintedAt(row.button, QPoint(4, 4)), row.face);
            QCOMPARE(PaintedAt(row.button, QPoint(row.button->width() - 5, row.button->height() - 5)), row.face);
        }
        // Pressed, the face keeps its colour and the edge sinks: the top-left line darkens.
        const QColor raisedEdge = PaintedAt(h.control<QPushButton>("cmdMonthBack"), QPoint(1, 1));
        h.control<QPushButton>("cmdMonthBack")->setDown(true);
        QCOMPARE(PaintedAt(h.control<QPushButton>("cmdMonthBack"), QPoint(6, 6)), QColor(255, 224, 192));
        QVERIFY(PaintedAt(h.control<QPushButton>("cmdMonthBack"), QPoint(1, 1)).lightness() < raisedEdge.lightness());
        h.control<QPushButton>("cmdMonthBack")->setDown(false);

        // The Settings and About frames show the face colour, not the tab pane's.
        const QColor face = QApplication::palette().color(QPalette::Button);
        h.tabs()->setCurrentIndex(0);
        QCOMPARE(PaintedAt(h.control("Frame", 1), QPoint(4, h.control("Frame", 1)->height() - 4)), face);
        h.tabs()->setCurrentIndex(2);
        QCOMPARE(PaintedAt(h.control("Frame", 3), QPoint(h.control("Frame", 3)->width() - 3, h.control("Frame", 3)->height() - 3)), face);
    }

    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(int, key);
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        auto *forth = h.control<QPushButton>("cmdDayForth");
        forth->setFocus(Qt::TabFocusReason);
        QTest::keyClick(forth, Qt::Key(key));
        QCOMPARE(h.state().CurrentDate, kToday + 1);
        h.tabs()->setCurrentIndex(0);
        auto *axes = h.control<QPushButton>("optColor", kAxes);
        axes->setFocus(Qt::TabFocusReason);
        QTest::keyClick(axes, Qt::Key(key));
        QVERIFY(axes->isChecked());
        QCOMPARE(h.control<QLabel>("lblColor", 1)->text(), QStringLiteral("255"));
        // The arrow keys move the choice on, as in any group of options.
        QTest::keyClick(axes, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), h.control("optColor", kAxes + 1));
        QVERIFY(h.control<QPushButton>("optColor", kAxes + 1)->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), h.control("optColor", 6));  // round from the first
    }

    // Home and End: a spin button's lowest and highest accepted value (never the year 0 it can
    // reach), a slider's ends.
    void homeAndEndGoToTheEnds()
    {
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
        auto *year = h.control<SpinButton>("vscBirthdate", 3);
        QTest::keyClick(year, Qt::Key_Home);
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 3)), QStringLiteral("1"));
        QTest::keyClick(year, Qt::Key_End);
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 3)), QStringLiteral("3000"));
        QCOMPARE(h.state().BirthParts[3], 3000);
        auto *month = h.control<SpinButton>("vscDate", 1);
        QTest::keyClick(month, Qt::Key_Home);
        QCOMPARE(h.state().DateParts[1], 1);
        auto *green = h.control<ColorSlider>("hsbColor", 2);
        QTest::keyClick(green, Qt::Key_End);
        QCOMPARE(green->value(), 255);
        QTest::keyClick(green, Qt::Key_Home);
        QCOMPARE(green->value(), 0);
        // Page Up raises the value by a page, as Up and Right raise it by one.
        QTest::keyClick(green, Qt::Key_PageUp);
        QCOMPARE(green->value(), 10);
        QTest::keyClick(green, Qt::Key_Up);
        QCOMPARE(green->value(), 11);
        QTest::keyClick(green, Qt::Key_PageDown);
        QCOMPARE(green->value(), 1);
    }

    void pagesSwitchFromAnywhere_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("by");
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
        QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
    }

    // From a spin button (which would take PageUp and PageDown), the strip and Exit alike; the
    // spin button keeps its value, and a focus on the page left goes to the strip.
    void pagesSwitchFromAnywhere()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, by);
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
        auto *year = h.control<SpinButton>("vscBirthdate", 3);
        year->setFocus(Qt::TabFocusReason);
        QTest::keyClick(year, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(h.tabs()->currentIndex(), (3 + by) % 3);
        QCOMPARE(h.state().ActivePage, (3 + by) % 3 + 1);
        QVERIFY(h.control("Frame", (3 + by) % 3 + 1)->isVisible());
        QCOMPARE(year->ShownValue(), 1979);
        QCOMPARE(QApplication::focusWidget(), h.tabs()->tabBar());

        auto *exit = h.control<QPushButton>("Command1");
        exit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(h.tabs()->currentIndex(), (3 + 2 * by) % 3);
        QCOMPARE(QApplication::focusWidget(), exit);
    }

    void aClickOnADateFieldMarksTheRedSliderAtOnce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        QTest::addColumn<ColorRef>("userColor");
        QTest::newRow("current month, default colours") << "txtDate" << 1 << ColorRef(-1);
        QTest::newRow("current year, light colours") << "txtDate" << 3 << ColorRef(0xF0F0F0);
        QTest::newRow("birth day, dark colours") << "txtBirthdate" << 2 << ColorRef(0x202020);
    }

    // The click hands the focus to the red slider, and the ring is round it on the window's very
    // next picture, on every pixel of all four sides: an arrow key pressed next changes a colour
    // the user can see is chosen.
    void aClickOnADateFieldMarksTheRedSliderAtOnce()
    {
        QFETCH(QString, field);
        QFETCH(int, index);
        QFETCH(ColorRef, userColor);
        ColorSlots colors = kDefaultColors;
        if (userColor >= 0)
            colors = {{userColor, userColor, userColor, userColor, userColor, userColor}};
        WindowHarness h(Record(Day(1979, 10, 24), kToday, colors));
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(0);
        h.tabs()->tabBar()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QWidget *red = h.control("hsbColor", 1);
        QTest::mouseClick(h.control(field.toLatin1().constData(), index), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), red);
        const QImage image = h.w().grab().toImage();
        auto *ring = h.w().findChild<FocusRing *>();
        QVERIFY(ring && ring->isVisible());
        const QRect r = ring->geometry();
        const QRect edges(red->mapTo(&h.w(), QPoint()), red->size());
        QCOMPARE(r, edges.adjusted(-4, -4, 4, 4));
        const int width = 2 * FocusRing::kToneWidth;
        for (int x = r.left() + width; x <= r.right() - width; ++x) {
            QVERIFY2(MarkStandsOut(image, {x, r.top()}, {0, 1}, width), qPrintable(QStringLiteral("top at %1").arg(x)));
            QVERIFY2(MarkStandsOut(image, {x, r.bottom()}, {0, -1}, width), qPrintable(QStringLiteral("bottom at %1").arg(x)));
        }
        for (int y = r.top() + width; y <= r.bottom() - width; ++y) {
            QVERIFY2(MarkStandsOut(image, {r.left(), y}, {1, 0}, width), qPrintable(QStringLiteral("left at %1").arg(y)));
            QVERIFY2(MarkStandsOut(image, {r.right(), y}, {-1, 0}, width), qPrintable(QStringLiteral("right at %1").arg(y)));
        }
    }

    void theFocusMarkStandsOutAgainstAnyColour_data()
    {
        QTest::addColumn<ColorRef>("userColor");
        QTest::newRow("default colours") << ColorRef(-1);
        QTest::newRow("dark user colours") << ColorRef(0x202020);
        QTest::newRow("light user colours") << ColorRef(0xF0F0F0);
    }

    // Measured on the window's pixels, on the line across each edge of every kind of control:
    // the mark is at least two pixels wide, and two pixels of it, side by side and alike, stand
    // at least 3:1 against the colour beside it outside and the colour beside it inside. The
    // chart, the check boxes and the colour preview take the user's colours.
    void theFocusMarkStandsOutAgainstAnyColour()
    {
        QFETCH(ColorRef, userColor);
        ColorSlots colors = kDefaultColors;
        if (userColor >= 0)
            colors = {{userColor, userColor, userColor, userColor, userColor, userColor}};
        WindowHarness h(Record(Day(1979, 10, 24), kToday, colors));
        QApplication::setActiveWindow(&h.w());
        // From start-up, on the chosen tab.
        QCOMPARE(QApplication::focusWidget(), h.tabs()->tabBar());
        QTRY_VERIFY(h.w().findChild<FocusRing *>() && h.w().findChild<FocusRing *>()->isVisible());
        const QRect tab = h.tabs()->tabBar()->tabRect(h.tabs()->currentIndex());
        QVERIFY(h.w().findChild<FocusRing *>()->geometry().contains(
            QRect(h.tabs()->tabBar()->mapTo(&h.w(), tab.topLeft()), tab.size())));
        const struct {
            int page;
            QWidget *control;
        } rows[] = {
            {0, h.tabs()->tabBar()},
            {0, h.control("vscBirthdate", 3)},
            {0, h.control("cmdSystemDate")},
            {0, h.control("optColor", 2)},
            {0, h.control("hsbColor", 1)},
            {1, h.control("chkPhysical")},
            {1, h.control("cmdMonthForth")},
            {1, h.control("cmdReset")},
            {1, h.chartView()},
            {2, h.control("cmdWebsite")},
            {2, h.control("Text1")},
            {2, h.control("Command1")},
        };
        for (const auto &row : rows) {
            h.tabs()->setCurrentIndex(row.page);
            QWidget *elsewhere = row.control == h.tabs()->tabBar() ? h.control("Command1") : h.tabs()->tabBar();
            elsewhere->setFocus(Qt::TabFocusReason);
            row.control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QImage image = h.w().grab().toImage();
            auto *ring = h.w().findChild<FocusRing *>();
            QVERIFY(ring && ring->isVisible());
            const QRect r = ring->geometry();
            const QRect area = FocusRing::MarkedArea(row.control);
            const QRect edges(row.control->mapTo(&h.w(), area.topLeft()), area.size());
            // The ring lies outside the control, but where the window ends.
            QVERIFY(r.contains(edges.adjusted(-1, -1, 1, 1).intersected(h.w().rect())));
            const int width = 2 * FocusRing::kToneWidth;
            const QByteArray what = row.control->objectName().toLatin1() + ' ' + QTest::currentDataTag();
            const int midY = edges.center().y(), midX = edges.center().x();
            QVERIFY2(MarkStandsOut(image, {r.left(), midY}, {1, 0}, width), what + " left");
            QVERIFY2(MarkStandsOut(image, {r.right(), midY}, {-1, 0}, width), what + " right");
            QVERIFY2(MarkStandsOut(image, {midX, r.top()}, {0, 1}, width), what + " top");
            QVERIFY2(MarkStandsOut(image, {midX, r.bottom()}, {0, -1}, width), what + " bottom");

            // Gone with the focus, to where it went.
            elsewhere->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QVERIFY2(ring->geometry() != r, what);
        }
        // And from the window, when no control of it has the focus.
        QApplication::focusWidget()->clearFocus();
        QVERIFY(!h.w().findChild<FocusRing *>()->isVisible());
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
