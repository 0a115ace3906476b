// The window by keyboard alone and through an assistive tool's eyes, on real widgets.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "ui/aboutpage.h"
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
            {h.control<SpinButton>("vscBirthdate", 3), 1979, 0, 3000}, {h.control<SpinButton>("vscDate", 1), 12, 1, 12},
            {h.control<SpinButton>("vscDate", 2), 12, 1, 31},          {h.control<SpinButton>("vscDate", 3), 2026, 0, 3000},
        };
        for (const auto &row : rows) {
            QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(row.spin);
            QVERIFY(spin && spin->valueInterface());
            QCOMPARE(spin->valueInterface()->currentValue().toInt(), row.value);
            QCOMPARE(spin->valueInterface()->minimumValue().toInt(), row.minimum);
            QCOMPARE(spin->valueInterface()->maximumValue().toInt(), row.maximum);
            QCOMPARE(spin->text(QAccessible::Value), QString::number(row.value));
            QCOMPARE(spin->text(QAccessible::Name), row.spin->accessibleName());
        }
        // Set through the tool, the value runs the spin button's change handling as an arrow does.
        QAccessible::queryAccessibleInterface(h.control<SpinButton>("vscBirthdate", 2))->valueInterface()->setCurrentValue(25);
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 2)), QStringLiteral("25"));
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 25));
    }

    // An assistive tool can write a read-only field's text; the field's change handling then
    // validates it like any other text.
    void aFieldWrittenFromOutsideIsValidated_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters") << QStringLiteral("9abc") << QStringLiteral("10");
        QTest::newRow("a hundred thousand nines") << QString(100000, QLatin1Char('9')) << QStringLiteral("10");
        QTest::newRow("month 13") << QStringLiteral("13") << QStringLiteral("10");
        QTest::newRow("a sound month") << QStringLiteral("11") << QStringLiteral("11");
    }

    void aFieldWrittenFromOutsideIsValidated()
    {
        QFETCH(QString, written);
        QFETCH(QString, kept);
        WindowHarness h(Record(Day(1979, 10, 24), kToday));
                QAccessibleInterface *field = QAccessible::queryAccessibleInterface(h.control<DateField>("txtBirthdate", 1));
        QVERIFY(field && field->editableTextInterface());
        field->editableTextInterface()->replaceText(0, Text(h.control<DateField>("txtBirthdate", 1)).size(), written);
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 1)), kept);
        QCOMPARE(h.control<SpinButton>("vscBirthdate", 1)->Value(), kept.toInt());
        QCOMPARE(h.state().BirthParts[1], kept.toInt());
        QCOMPARE(h.state().BirthDate, Day(1979, kept.toInt(), 24));
        QCOMPARE(h.control<QLabel>("lblDays")->text(),
                 QStringLiteral("You have lived  %1 days").arg(int(kToday - Day(1979, kept.toInt(), 24))));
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

    void controlsWithTheFocusShowIt()
    {
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        const QColor mark = QApplication::palette().color(QPalette::Highlight);
        h.tabs()->setCurrentIndex(0);
        const QWidgetList marked{h.control<ColorSlider>("hsbColor", 1), h.control<SpinButton>("vscBirthdate", 3)};
        for (QWidget *control : marked) {
            QVERIFY(PaintedAt(control, QPoint(0, control->height() / 2)) != mark);
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(PaintedAt(control, QPoint(0, control->height() / 2)), mark);
        }
        h.tabs()->setCurrentIndex(1);
        QWidget *chart = h.chartView();
        QCOMPARE(PaintedAt(chart, QPoint(0, 50)), QColor(Qt::black));
        chart->setFocus(Qt::TabFocusReason);
        QCOMPARE(PaintedAt(chart, QPoint(0, 50)), mark);
        h.control<QPushButton>("cmdYearForth")->setFocus(Qt::TabFocusReason);
        QCOMPARE(PaintedAt(h.control<QPushButton>("cmdYearForth"), QPoint(3, h.control<QPushButton>("cmdYearForth")->height() / 2)), mark);
        h.tabs()->setCurrentIndex(2);
        QWidget *text = h.control<QPlainTextEdit>("Text1");
        text->setFocus(Qt::TabFocusReason);
        QCOMPARE(PaintedAt(text, QPoint(0, text->height() / 2)), mark);
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
