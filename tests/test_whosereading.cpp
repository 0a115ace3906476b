// SPDX-License-Identifier: MIT
// Whose reading: while a comparison is shown, the chart's walk, its summary and its tooltip give
// both people's values, each after their name; without one, the one person's values, unnamed, as
// ever. On the real window, as assistive tools and the mouse's pointer meet them.
#include <QAccessible>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include "accessibilityevents.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Ann born 1 January 2000, Ben on 8 January, the chart on 17 January: on the chart's date day 16
// of Ann's life and day 9 of Ben's. The values are 100 sin(2 pi n / period), worked out apart.
const DateSerial kAnn = Day(2000, 1, 1), kBen = Day(2000, 1, 8), kChartDate = Day(2000, 1, 17);

enum class Who { Alone, Comparing, ShownUnnamed };
enum class Where { Walk, Summary, Tooltip };

// The place of the column of a day from the chart's date, as the view lays its 35 columns out.
int ColumnX(const QWidget &chart, int offset) { return 1 + qRound((18 + offset) * (chart.width() - 2) / 35.0); }

QString Plain(const QString &text)
{
    QTextDocument document;
    document.setHtml(text);
    return Qt::mightBeRichText(text) ? document.toPlainText().trimmed() : text;
}

}  // namespace

Q_DECLARE_METATYPE(Who)
Q_DECLARE_METATYPE(Where)

class TestWhoseReading : public QObject {
    Q_OBJECT
private slots:
    void readingsNameEachPerson_data();
    void readingsNameEachPerson();
};

void TestWhoseReading::readingsNameEachPerson_data()
{
    QTest::addColumn<Who>("who");
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("keys");  // the keys of a walk; a tooltip's day from the chart's date
    QTest::addColumn<QString>("expected");
    const QString m = QStringLiteral("\u2212");
    const QString ann17 = "Physical " + m + "94 % falling, Emotional " + m + "43 % falling, Intellectual 10 % falling, average " + m + "43 %";
    const QString ben17 = "Physical 63 % falling, Emotional 90 % falling, Intellectual 99 % falling, average 84 %";
    const QString ann18 = "Physical " + m + "100 % rising, Emotional " + m + "62 % falling, Intellectual " + m + "10 % falling, average " + m + "58 %";
    const QString ben18 = "Physical 40 % falling, Emotional 78 % falling, Intellectual 95 % falling, average 70 %";
    const QString ann24 = "Physical 0 % rising, Emotional " + m + "90 % rising, Intellectual " + m + "95 % falling, average " + m + "62 %";
    const QString annNext = "next crucial day: Physical on Jan 24, Emotional on Jan 29, Intellectual on Feb 3";
    const QString benNext = "next crucial day: Physical on Jan 31, Emotional on Jan 22, Intellectual on Feb 10";

    QTest::newRow("walk, alone") << Who::Alone << Where::Walk << "Right" << "Tuesday, Jan 18 2000: " + ann18;
    QTest::newRow("walk, comparing") << Who::Comparing << Where::Walk << "Right"
                                     << "Tuesday, Jan 18 2000: Ann: " + ann18 + "; Ben: " + ben18;
    QTest::newRow("walk to a crucial day, alone") << Who::Alone << Where::Walk << "PgDown"
                                                  << "Crucial day of Physical. Monday, Jan 24 2000: " + ann24 + "; crucial day: Physical";
    // The shown person's crucial day inside her part, before the other's name.
    QTest::newRow("walk to a crucial day, comparing")
        << Who::Comparing << Where::Walk << "PgDown"
        << "Crucial day of Physical. Monday, Jan 24 2000: Ann: " + ann24 + ", crucial day: Physical; Ben: " + ann17;
    QTest::newRow("one cycle, the compared person's crucial day")
        << Who::Comparing << Where::Walk << "Down End Left Left"
        << "Monday, Jan 31 2000: Physical: Ann 94 % falling, Ben 0 % rising; crucial day: Ben";
    QTest::newRow("one cycle, alone") << Who::Alone << Where::Walk << "Down End Left Left"
                                      << "Monday, Jan 31 2000: Physical 94 % falling";
    QTest::newRow("summary, alone") << Who::Alone << Where::Summary << ""
                                    << "Monday, Jan 17 2000: " + ann17 + "; " + annNext;
    QTest::newRow("summary, comparing") << Who::Comparing << Where::Summary << ""
                                        << "Monday, Jan 17 2000: Ann: " + ann17 + ", " + annNext + "; Ben: " + ben17 + ", " + benNext;
    // Nobody in the list has the shown birth date: called by it, as the chart's key calls her.
    QTest::newRow("summary, the shown person unnamed")
        << Who::ShownUnnamed << Where::Summary << ""
        << "Monday, Jan 17 2000: 2000-01-01: " + ann17 + ", " + annNext + "; Ben: " + ben17 + ", " + benNext;
    QTest::newRow("tooltip, alone") << Who::Alone << Where::Tooltip << "1" << "Tuesday, Jan 18 2000: " + ann18;
    QTest::newRow("tooltip, comparing") << Who::Comparing << Where::Tooltip << "1"
                                        << "Tuesday, Jan 18 2000: Ann: " + ann18 + "; Ben: " + ben18;
    QTest::newRow("tooltip on the chart's date, comparing") << Who::Comparing << Where::Tooltip << "0"
                                                            << "Monday, Jan 17 2000: Ann: " + ann17 + "; Ben: " + ben17;
}

void TestWhoseReading::readingsNameEachPerson()
{
    QFETCH(Who, who);
    QFETCH(Where, where);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    WindowHarness h(Record(kAnn, kChartDate));
    QApplication::setActiveWindow(&h.w());
    h.tabs()->setCurrentIndex(1);
    if (who != Who::Alone) {
        if (who == Who::Comparing) {
            h.model().SetPeople({{"Ann", kAnn}, {"Ben", kBen}});
            h.model().SetChosenPerson("Ann");
        } else {
            h.model().SetPeople({{"Ben", kBen}});
        }
        h.model().SetComparedPerson(Person{"Ben", kBen});
    }
    ChartView *chart = h.chartView();
    chart->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(chart->hasFocus());
    // The chart's name says whose it is; its words below, whose values.
    QCOMPARE(chart->accessibleName().startsWith(QLatin1String("Ann & Ben: ")), who == Who::Comparing);

    switch (where) {
    case Where::Walk: {
        const AccessibilityEvents listening;
        QVERIFY(listening.Active());
        for (const QString &key : keys.split(QLatin1Char(' ')))
            QTest::keySequence(chart, QKeySequence(key));
        const QStringList told = listening.DescriptionsTold(chart);
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.back(), expected);
        break;
    }
    case Where::Summary: {
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(heard);
        QCOMPARE(heard->text(QAccessible::Description), expected);
        break;
    }
    case Where::Tooltip: {
        const QPoint at(ColumnX(*chart, keys.toInt()), chart->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
        QApplication::sendEvent(chart, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(Plain(QToolTip::text()), expected);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        break;
    }
    }
}

QTEST_MAIN(TestWhoseReading)
#include "test_whosereading.moc"
