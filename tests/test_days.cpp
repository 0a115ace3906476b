// SPDX-License-Identifier: MIT
// The Days window and the chart walked by the keys, on real widgets and through Qt's
// accessibility interface.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QScrollBar>
#include <QtTest>

#include "ui/chart/painterplotsurface.h"
#include "ui/widgets/datenames.h"
#include "ui/widgets/focusring.h"
#include "ui/days/daysmodel.h"
#include "ui/days/dayswindow.h"
#include "accessibilityevents.h"
#include "nextdialog.h"
#include "ui/widgets/spinbutton.h"
#include "windowharness.h"

#include "core/biorhythm.h"
#include "core/daystable.h"

using namespace ondrix;
using namespace ondrix::testing;

class DaysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void theDaysWindowShowsWhatTheLegendShows()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        DaysWindow *days = h.openDays();
        QVERIFY(days);
        QCOMPARE(days->windowTitle(), QStringLiteral("Days"));
        QVERIFY(days->isVisible() && !days->isModal());
        auto *table = days->findChild<QTableView *>(QStringLiteral("table"));
        QCOMPARE(days->focusWidget(), table);
        QAbstractItemModel *model = table->model();
        QCOMPARE(model->rowCount(), 33);
        QCOMPARE(model->columnCount(), 6);
        // The first row is the chart's date, its numbers the legend's.
        const auto dayText = [](int year, int month, int day) {
            return QLocale().toString(QDate(year, month, day),
                                      QStringLiteral("ddd ") + FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
        };
        QCOMPARE(model->data(model->index(0, 0)).toString(), dayText(2026, 12, 12));
        const auto legendNumber = [&](int row) {
            QString text = h.control<QLabel>("lblCycles", row)->text();
            text = text.mid(text.indexOf(QLatin1Char(':')) + 2).remove(QLatin1Char('%'));
            // The same number, with the chart's minus sign (U+2212).
            return text == QLatin1String(" Crucial Day")
                       ? QStringLiteral("0 %")
                       : QString::number(text.toInt()).replace(QLatin1Char('-'), QChar(0x2212)) + QStringLiteral(" %");
        };
        QCOMPARE(model->data(model->index(0, 1)).toString(), legendNumber(5));  // physical
        QCOMPARE(model->data(model->index(0, 2)).toString(), legendNumber(4));  // emotional
        QCOMPARE(model->data(model->index(0, 3)).toString(), legendNumber(6));  // intellectual
        QCOMPARE(model->data(model->index(0, 4)).toString(), legendNumber(7));  // average

        // One at a time.
        QCOMPARE(h.openDays(), days);
        QCOMPARE(h.w().findChildren<DaysWindow *>().size(), 1);

        // It follows the chart's date.
        QTest::mouseClick(h.control<QPushButton>("cmdDayForth"), Qt::LeftButton);
        QCOMPARE(model->data(model->index(0, 0)).toString(), dayText(2026, 12, 13));

        // And the state, also while the Graph page is hidden: a birth date set on the Settings
        // page gives other values from the same first day.
        h.tabs()->setCurrentIndex(0);
        const QString physical = model->data(model->index(0, 1)).toString();
        QTest::keyClick(h.control<SpinButton>("vscBirthdate", 2), Qt::Key_Up);
        QVERIFY(model->data(model->index(0, 1)).toString() != physical);
        QCOMPARE(model->data(model->index(0, 0)).toString(), dayText(2026, 12, 12));
        QTest::keyClick(h.control<SpinButton>("vscBirthdate", 2), Qt::Key_Down);
        h.tabs()->setCurrentIndex(1);
        QTest::mouseClick(h.control<QPushButton>("cmdDayForth"), Qt::LeftButton);

        // How many days, crucial days only, more cycles.
        days->findChild<QComboBox *>(QStringLiteral("span"))->setCurrentIndex(2);
        QCOMPARE(model->rowCount(), 365);
        days->findChild<QCheckBox *>(QStringLiteral("moreCycles"))->setChecked(true);
        QCOMPARE(model->columnCount(), 9);
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Spiritual"));
        days->findChild<QCheckBox *>(QStringLiteral("crucialOnly"))->setChecked(true);
        // With the further cycles shown, their crucial days are kept too.
        QCOMPARE(std::size_t(model->rowCount()), DaysTable(h.state().BirthDate, h.state().CurrentDate, 365, true, true).size());
        QVERIFY(std::size_t(model->rowCount()) > DaysTable(h.state().BirthDate, h.state().CurrentDate, 365, true, false).size());
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY(!model->data(model->index(row, 8)).toString().isEmpty());

        // Esc closes the Days window, not the program.
        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(h.w().isVisible());
        QTRY_VERIFY(h.w().findChildren<DaysWindow *>().isEmpty());
    }

    // Closed and opened again, the window shows the span and switches it was left with.
    void theWindowRemembersWhatItShowed()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        DaysWindow *days = h.openDays();
        days->findChild<QComboBox *>(QStringLiteral("span"))->setCurrentIndex(1);
        days->findChild<QCheckBox *>(QStringLiteral("crucialOnly"))->setChecked(true);
        days->findChild<QCheckBox *>(QStringLiteral("moreCycles"))->setChecked(true);
        days->close();
        QTRY_VERIFY(h.w().findChildren<DaysWindow *>().isEmpty());
        days = h.openDays();
        QCOMPARE(days->findChild<QComboBox *>(QStringLiteral("span"))->currentData().toInt(), 90);
        QVERIFY(days->findChild<QCheckBox *>(QStringLiteral("crucialOnly"))->isChecked());
        QVERIFY(days->findChild<QCheckBox *>(QStringLiteral("moreCycles"))->isChecked());
        auto *model = days->findChild<QTableView *>(QStringLiteral("table"))->model();
        QCOMPARE(std::size_t(model->rowCount()), DaysTable(h.state().BirthDate, h.state().CurrentDate, 90, true, true).size());
        QCOMPARE(model->columnCount(), 9);
    }

    // While comparing, a switch gives the compared person's days; without a comparison it is not
    // there. The print says whose days, born when, over which period, with names as typed, and
    // repeats the column heads on every page; the proposed file name is whose, what and the date.
    void theComparedPersonsDaysAndThePrint()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        h.model().SetPeople({{"<b>Tom & Jerry</b>", h.state().BirthDate}, {"Ben", *SerialFromParts(2000, 3, 1)}});
        h.graph().DrawGraph();
        DaysWindow *days = h.openDays();
        auto *whose = days->findChild<QComboBox *>(QStringLiteral("whose"));
        auto *model = days->findChild<QTableView *>(QStringLiteral("table"))->model();
        QVERIFY(whose && whose->isHidden());
        const QString first = model->data(model->index(0, 1)).toString();
        QCOMPARE(days->ProposedFileName(), QStringLiteral("_b_Tom + Jerry__b_ days 2026-12-12.csv"));

        h.model().SetComparedPerson(h.state().People[1]);
        h.graph().DrawGraph();
        QVERIFY(whose->isVisible());
        QCOMPARE(whose->count(), 2);
        QCOMPARE(whose->itemText(1), QStringLiteral("Ben"));
        QCOMPARE(model->data(model->index(0, 1)).toString(), first);  // still the shown person's
        whose->setCurrentIndex(1);
        const long physical = PercentValue(DayNumber(*SerialFromParts(2000, 3, 1), h.state().CurrentDate), kPhysical);
        QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("%1 %").arg(physical));
        QCOMPARE(days->windowTitle(), QStringLiteral("Days \u2014 Ben"));
        QCOMPARE(days->ProposedFileName(), QStringLiteral("Ben days 2026-12-12.csv"));

        days->findChild<QComboBox *>(QStringLiteral("span"))->setCurrentIndex(2);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = QString::fromStdString((h.folder.path() / "ben.pdf").string());
        printer.setOutputFileName(pdf);
        days->PrintTo(printer);
        const auto pageText = [&](int page) {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                     QString::number(page), pdf, QStringLiteral("-")});
            text.waitForFinished();
            return QString::fromUtf8(text.readAllStandardOutput()).simplified();
        };
        const QString one = pageText(1);
        QVERIFY2(one.contains(QStringLiteral("Days of Ben, born %1, %2 to %3")
                                  .arg(QLocale().toString(QDate(2000, 3, 1), QLocale::LongFormat),
                                       QLocale().toString(QDate(2026, 12, 12), QLocale::LongFormat),
                                       QLocale().toString(QDate(2027, 12, 11), QLocale::LongFormat))
                                  .simplified()),
                 qPrintable(one.left(300)));
        int pages = 0;
        for (int page = 1; !pageText(page).isEmpty(); ++page) {
            ++pages;
            QVERIFY2(pageText(page).contains(QLatin1String("Date Physical Emotional Intellectual Average Crucial")),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(pageText(page).left(200))));
        }
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        // The shown person's print: the name as typed, not as markup.
        whose->setCurrentIndex(0);
        days->PrintTo(printer);
        QVERIFY2(pageText(1).contains(QLatin1String("Days of <b>Tom & Jerry</b>, born")), qPrintable(pageText(1).left(200)));

        h.model().SetComparedPerson(std::nullopt);
        h.graph().DrawGraph();
        QVERIFY(whose->isHidden());
        QCOMPARE(model->data(model->index(0, 1)).toString(), first);

        // The shown person renamed in the list, born on the same day: the title follows.
        h.model().SetPeople({{"Tom", h.state().BirthDate}, {"Ben", *SerialFromParts(2000, 3, 1)}});
        QCOMPARE(days->windowTitle(), QStringLiteral("Days \u2014 Tom"));
        QCOMPARE(days->ProposedFileName(), QStringLiteral("Tom days 2026-12-12.csv"));
    }

    // Save As… writes the CSV, and says where on the table, which has the focus.
    void savedDaysSayWhereTheyWent()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        DaysWindow *days = h.openDays();
        const QString file = QString::fromStdString((h.folder.path() / "days.csv").string());
        OnNextDialog([&](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        days->SaveAs();
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readLine().startsWith("Date,Physical,"));
        // Told on the button pressed, where the focus comes back.
        QCOMPARE(days->findChild<QPushButton *>(QStringLiteral("saveAs"))->accessibleDescription(),
                 QStringLiteral("Saved as %1.").arg(file));
    }

    // Before any row is selected, the current one is marked for the keyboard's user.
    void theCurrentRowIsSeen()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        DaysWindow *days = h.openDays();
        auto *table = days->findChild<QTableView *>(QStringLiteral("table"));
        QApplication::setActiveWindow(days);
        days->setAttribute(Qt::WA_KeyboardFocusChange);  // as after a key moved the focus
        table->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(table->hasFocus());
        table->clearSelection();
        table->setCurrentIndex(table->model()->index(1, 1));
        table->clearSelection();
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        const QImage marked = table->viewport()->grab(cell).toImage();
        table->selectionModel()->setCurrentIndex(table->model()->index(3, 1), QItemSelectionModel::NoUpdate);
        const QImage unmarked = table->viewport()->grab(cell).toImage();
        QVERIFY(table->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY2(marked != unmarked, "the current cell looks as any other");
    }

    // Coming back to the table tells its current day, and leaves the rows where they were scrolled.
    void takingTheFocusKeepsTheScroll()
    {
        WindowHarness h;
        DaysWindow *days = h.openDays();
        days->findChild<QComboBox *>(QStringLiteral("span"))->setCurrentIndex(2);
        auto *table = days->findChild<QTableView *>(QStringLiteral("table"));
        QApplication::setActiveWindow(days);
        table->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(table->hasFocus());
        table->setCurrentIndex(table->model()->index(0, 0));
        QScrollBar *rows = table->verticalScrollBar();
        QVERIFY(rows->maximum() > 0);
        rows->setValue(rows->maximum());
        days->findChild<QComboBox *>(QStringLiteral("span"))->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!table->hasFocus());
        table->setFocus(Qt::BacktabFocusReason);
        QTRY_VERIFY(table->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(rows->value(), rows->maximum());
    }

    // Alt+Y from the table copies, and the news is told where the keyboard is: on the button, which
    // takes the focus, as a screen reader speaks only what has it.
    void copyByItsMnemonicIsHeardWhereTheFocusIs()
    {
        WindowHarness h;
        DaysWindow *days = h.openDays();
        auto *table = days->findChild<QTableView *>(QStringLiteral("table"));
        auto *copy = days->findChild<QPushButton *>(QStringLiteral("copy"));
        QApplication::setActiveWindow(days);
        table->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(table->hasFocus());
        QTest::keyClick(table, Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(copy->hasFocus());
        QTRY_VERIFY2(copy->accessibleDescription().startsWith(QLatin1String("Copied 33 days")), qPrintable(copy->accessibleDescription()));  // Qt clicks a moment later
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 34);
    }

    void copyPutsTheSelectedRowsOnTheClipboard()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        DaysWindow *days = h.openDays();
        auto *table = days->findChild<QTableView *>(QStringLiteral("table"));
        days->Copy();
        QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 34);  // the header and every row when none is selected
        QCOMPARE(lines[0], QStringLiteral("Date\tPhysical\tEmotional\tIntellectual\tAverage\tCrucial"));
        QVERIFY(lines[1].startsWith(QLatin1String("2026-12-12\t")));

        table->clearSelection();
        table->selectionModel()->select(table->model()->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(4, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        days->Copy();
        lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].startsWith(QLatin1String("2026-12-14\t")));
        QVERIFY(lines[2].startsWith(QLatin1String("2026-12-16\t")));
        QCOMPARE(lines[1].split(QLatin1Char('\t')).size(), 6);

        // Printed: the table's rows as text.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = QString::fromStdString((h.folder.path() / "days.pdf").string());
        printer.setOutputFileName(pdf);
        days->PrintTo(printer);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QLatin1String("Intellectual")) && printed.contains(QLatin1String("2026")),
                 qPrintable(printed.left(400)));
        days->close();
    }

    // Left, Right, Home and End walk the 33 days; each move is told with its event.
    void theChartCanBeWalked()
    {
        WindowHarness h;
        WindowProbe::SetSurface(h.graph(), &h.graph().Chart().Surface());  // the real picture
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        ChartView *chart = h.chartView();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(face->role(), QAccessible::Chart);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Biorhythm chart, Nov 26 to Dec 28 2026"));
        const QString summary = face->text(QAccessible::Description);
        QVERIFY2(summary.startsWith(QLatin1String("Saturday, Dec 12 2026: Physical ")), qPrintable(summary));
        QVERIFY2(summary.contains(QLatin1String("next crucial day: Physical on Dec ")), qPrintable(summary));

        const AccessibilityEvents listening;
        QVERIFY(listening.Active());
        const auto told = [&] { return listening.DescriptionsTold(chart); };
        chart->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(chart->CursorOffset(), 1);
        QCOMPARE(told().size(), 1);
        QVERIFY2(told().back().startsWith(QLatin1String("Sunday, Dec 13 2026: Physical ")), qPrintable(told().back()));
        QVERIFY(!told().back().contains(QLatin1String("next crucial")));
        QTest::keyClick(chart, Qt::Key_Home);
        QVERIFY(told().back().startsWith(QLatin1String("Thursday, Nov 26 2026")));
        QTest::keyClick(chart, Qt::Key_Left);  // stays on the first day
        QCOMPARE(chart->CursorOffset(), -16);
        QTest::keyClick(chart, Qt::Key_End);
        QVERIFY(told().back().startsWith(QLatin1String("Monday, Dec 28 2026")));

        // The marker, two-toned as the focus ring, on the screen only: the picture that is saved
        // has the background (black) there, above the curves' reach.
        const int x = 1 + qRound(34 * (chart->width() - 2) / 35.0);
        const QImage shown = chart->grab().toImage();
        QCOMPARE(shown.pixelColor(x - 1, 6), QColor(FocusRing::kLight));
        QCOMPARE(shown.pixelColor(x, 6), QColor(FocusRing::kDark));
        QCOMPARE(chart->Image().pixelColor(x - 1, 5), QColor(Qt::black));
        QCOMPARE(chart->Image().pixelColor(x - 3, 5), QColor(Qt::black));

        // The pointer over a day shows the same reading as a tooltip.
        const QPoint over(1 + qRound(19 * (chart->width() - 2) / 35.0), 40);  // one day after the centre
        QHelpEvent help(QEvent::ToolTip, over, chart->mapToGlobal(over));
        QApplication::sendEvent(chart, &help);
        const QString tip = QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().trimmed();
        QVERIFY2(tip.startsWith(QLatin1String("Sunday, Dec 13 2026: Physical ")), qPrintable(QToolTip::text()));
        // It wraps within the window: the tooltip is no wider than the window, and the reading
        // it holds is all there.
        QLabel *label = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                label = static_cast<QLabel *>(top);
        QVERIFY(label);
        QVERIFY2(label->width() <= h.w().width(), qPrintable(QStringLiteral("%1 > %2").arg(label->width()).arg(h.w().width())));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(tip) > h.w().width());  // it would not fit on one line
        QVERIFY(tip.contains(QLatin1String("average")));

        // Gone with the focus.
        h.control<QPushButton>("cmdReset")->setFocus();
        QCOMPARE(chart->grab().toImage().pixelColor(x, 6), QColor(Qt::black));

        // A step by the buttons tells the new summary.
        const qsizetype before = told().size();
        QTest::mouseClick(h.control<QPushButton>("cmdDayForth"), Qt::LeftButton);
        QVERIFY(told().size() > before);
        QVERIFY(told().back().startsWith(QLatin1String("Sunday, Dec 13 2026")));
        QVERIFY(told().back().contains(QLatin1String("next crucial day")));
        QCOMPARE(chart->CursorOffset(), 0);
    }

    void theSvgAndPdfSayWhatTheyAre()
    {
        WindowHarness h;
        WindowProbe::SetSurface(h.graph(), &h.graph().Chart().Surface());
        h.tabs()->setCurrentIndex(1);
        const QString folder = QString::fromStdString(h.folder.path().string());
        QVERIFY(h.chartExports().SaveChart(folder + QStringLiteral("/chart.svg")));
        QFile svg(folder + QStringLiteral("/chart.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QVERIFY(text.contains(QLatin1String("<title>Ondrix Saturday, Dec 12 2026</title>")));
        QVERIFY2(text.contains(QLatin1String("<desc>Biorhythm chart, Nov 26 to Dec 28 2026. Saturday, Dec 12 2026: Physical")),
                 qPrintable(text.left(600)));

        QVERIFY(h.chartExports().SaveChart(folder + QStringLiteral("/chart.pdf")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), folder + QStringLiteral("/chart.pdf")});
        QVERIFY(info.waitForFinished());
        const QString meta = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(meta.contains(QLatin1String("<dc:description>")) && meta.contains(QLatin1String("next crucial day")),
                 qPrintable(meta));
    }
};

QTEST_MAIN(DaysTest)
#include "test_days.moc"
