// SPDX-License-Identifier: MIT
// The Calendar window on real widgets: opened from the chart's menu, one at a time, following the
// chart; its keys, its year, its table for assistive tools, its print and its file.
#include <QAccessible>
#include <QFileDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "accessibilityevents.h"
#include "nextdialog.h"
#include "ui/calendar/calendargrid.h"
#include "ui/calendar/calendarwindow.h"
#include "ui/chart/chartreadings.h"
#include "ui/widgets/datenames.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Triggers every chart-menu action whose text is exactly "Calendar…", ellipsis included, then
// looks the window up by its object name among the main window's children, giving null if none was
// made.
CalendarWindow *OpenCalendar(WindowHarness &h)
{
    for (QAction *action : h.chartMenu().Actions())
        if (action->text() == QStringLiteral("Calendar…"))
            action->trigger();
    return h.w().findChild<CalendarWindow *>(QStringLiteral("frmCalendar"));
}

// Dereferences the optional unchecked, so only dates the calendar can hold may be passed here.
DateSerial Date(int year, int month, int day) { return *SerialFromParts(year, month, day); }

}  // namespace

// Each slot builds its own WindowHarness, so no window, calendar or saved record carries from one
// slot to the next.
class CalendarWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }
    // The locale test below changes the default locale; resetting it to C after every slot keeps
    // each later WindowHarness, and the Monday-first weekday names expected further down,
    // unaffected.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // One item more in the chart's menu, after Days…; the others as they were, in their order.
    void theMenuGainsCalendarAfterDays()
    {
        WindowHarness h;
        QStringList items;
        // Separators are listed as "-", so the comparison also checks where they stand between the
        // items.
        for (QAction *action : h.chartMenu().Actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList{"Copy Chart", "Save Chart As…", "Print…", "Export Crucial Days…", "-", "Days…", "Calendar…",
                                     "People…", "Hide Comparison", "Colour Scheme", "Keep My Calendar Current", "Remind Me on Crucial Days"}));
    }

    void opensOnceNotModalOnTheChartsMonth()
    {
        WindowHarness h;
        // With the Graph page shown, the calendar opens on the chart's current date, 12 December
        // 2026, as the keys test below relies on too.
        h.tabs()->setCurrentIndex(1);
        CalendarWindow *calendar = OpenCalendar(h);
        QVERIFY(calendar);
        QCOMPARE(calendar->windowTitle(), QStringLiteral("Calendar"));
        QVERIFY(calendar->isVisible() && !calendar->isModal());
        QCOMPARE(calendar->Grid().Cursor(), h.state().CurrentDate);
        QCOMPARE(calendar->Grid().Month().month, 12);
        QCOMPARE(h.control<QLabel>("lblTitle")->text(), QStringLiteral("December 2026"));
        QCOMPARE(calendar->focusWidget(), &calendar->Grid());
        // A second menu trigger must bring back the same window rather than make another; the
        // count of CalendarWindow children proves only one exists.
        QCOMPARE(OpenCalendar(h), calendar);
        QCOMPARE(h.w().findChildren<CalendarWindow *>().size(), 1);

        // It follows the chart's date, and the colours.
        const QImage before = calendar->Grid().Picture();
        // Stepping the chart a month, 12 December 2026 to 12 January 2027, moves the calendar's
        // cursor and title with it.
        QTest::mouseClick(h.control<QPushButton>("cmdMonthForth"), Qt::LeftButton);
        QCOMPARE(calendar->Grid().Cursor(), Date(2027, 1, 12));
        QCOMPARE(h.control<QLabel>("lblTitle")->text(), QStringLiteral("January 2027"));
        QTest::mouseClick(h.control<QPushButton>("cmdMonthBack"), Qt::LeftButton);
        QCOMPARE(calendar->Grid().Picture(), before);
        // A colour changed while the Graph page is hidden reaches the calendar too.
        h.tabs()->setCurrentIndex(0);
        // The colour is set on the model while tab 0 is shown, so the change must reach the
        // calendar without the Graph page repainting.
        h.model().SetColor(kBackground, 0x336699);
        QVERIFY(calendar->Grid().Picture() != before);

        // Escape closes it; the menu opens a new one.
        QTest::keyClick(&calendar->Grid(), Qt::Key_Escape);
        // Polled, because the window leaves the main window's children only some time after
        // Escape.
        QTRY_VERIFY(!h.w().findChild<CalendarWindow *>(QStringLiteral("frmCalendar")));
        QVERIFY(OpenCalendar(h));
    }

    void columnsStartOnTheLocalesFirstWeekday_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("firstWeekday");
        QTest::addColumn<QString>("firstColumn");
        // The number is the ISO weekday, 1 for Monday and 7 for Sunday; the name is the first
        // column's header in that locale's language.
        QTest::newRow("German") << "de_DE" << 1 << "Montag";
        QTest::newRow("US English") << "en_US" << 7 << "Sunday";
        QTest::newRow("British English") << "en_GB" << 1 << "Monday";
    }

    void columnsStartOnTheLocalesFirstWeekday()
    {
        QFETCH(QString, locale);
        QFETCH(int, firstWeekday);
        QFETCH(QString, firstColumn);
        // Set before the harness is built, so the window and its calendar read this locale.
        QLocale::setDefault(QLocale(locale));
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        CalendarGrid &grid = OpenCalendar(h)->Grid();
        QCOMPARE(grid.FirstWeekday(), firstWeekday);
        QCOMPARE(grid.Month().firstWeekday, firstWeekday);
        QCOMPARE(grid.ColumnName(0), firstColumn);
        // The 1st of December 2026, a Tuesday, in its column.
        QCOMPARE(grid.Month().leading, firstWeekday == 1 ? 1 : 2);
    }

    // The keys move the cursor; Return puts the chart on its day, as a step would, and the record
    // keeps it.
    void keysMoveTheCursorAndReturnMovesTheChart()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        CalendarWindow *calendar = OpenCalendar(h);
        CalendarGrid &grid = calendar->Grid();
        const struct {
            Qt::Key key;
            DateSerial cursor;
        } steps[] = {
            {Qt::Key_Right, Date(2026, 12, 13)}, {Qt::Key_Down, Date(2026, 12, 20)}, {Qt::Key_Left, Date(2026, 12, 19)},
            {Qt::Key_Up, Date(2026, 12, 12)},    {Qt::Key_End, Date(2026, 12, 31)},  {Qt::Key_Right, Date(2027, 1, 1)},
            {Qt::Key_Home, Date(2027, 1, 1)},    {Qt::Key_PageUp, Date(2026, 12, 1)}, {Qt::Key_PageDown, Date(2027, 1, 1)},
            {Qt::Key_PageDown, Date(2027, 2, 1)}, {Qt::Key_End, Date(2027, 2, 28)},
        };
        // The keys run in order, each starting from the cursor the one before left: 12 Dec, Right
        // 13, Down 20, Left 19, Up 12, End 31, Right into 1 Jan 2027, Home stays, PageUp to 1 Dec,
        // PageDown twice to 1 Feb, End to 28 Feb as 2027 is no leap year.
        for (const auto &step : steps) {
            QTest::keyClick(&grid, step.key);
            // Compared as ISO text so a failure prints readable dates rather than serials.
            QCOMPARE(QString::fromStdString(IsoDate(grid.Cursor())), QString::fromStdString(IsoDate(step.cursor)));
        }
        QCOMPARE(h.control<QLabel>("lblTitle")->text(), QStringLiteral("February 2027"));
        // Moving the cursor alone leaves the chart's date where it was until Return.
        QCOMPARE(h.state().CurrentDate, Date(2026, 12, 12));
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(h.state().CurrentDate, Date(2027, 2, 28));
        // The newest text drawn on the chart must carry the new date.
        QCOMPARE(h.chart.texts.back().text.find("Feb 28 2027") != std::string::npos, true);
        // Unloading writes the record, and Saved reads it back, so the moved date must survive.
        h.w().Form_Unload();
        QCOMPARE(h.Saved().CurrentDate, Date(2027, 2, 28));
    }

    void doubleClickMovesTheChart()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        CalendarGrid &grid = OpenCalendar(h)->Grid();
        // A fixed size gives the cells known rectangles; the click aims at the centre of the cell
        // holding the 3rd.
        grid.resize(700, 500);
        const QPoint centre = grid.CellRect(grid.Month().CellOf(3)).center();
        QTest::mouseClick(&grid, Qt::LeftButton, {}, centre);
        QCOMPARE(grid.Cursor(), Date(2026, 12, 3));
        // A single click only moves the cursor; the chart stays on 12 December until the double
        // click.
        QCOMPARE(h.state().CurrentDate, Date(2026, 12, 12));
        QTest::mouseDClick(&grid, Qt::LeftButton, {}, centre);
        QCOMPARE(h.state().CurrentDate, Date(2026, 12, 3));
    }

    // The year: a click, or Return, on a day opens its month there.
    void theYearOpensAMonth()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        CalendarWindow *calendar = OpenCalendar(h);
        CalendarGrid &grid = calendar->Grid();
        grid.resize(800, 560);
        QTest::mouseClick(h.control<QPushButton>("chkYear"), Qt::LeftButton);
        QVERIFY(grid.ShowsYear());
        QCOMPARE(h.control<QLabel>("lblTitle")->text(), QStringLiteral("2026"));
        const auto march = CalendarMonthOf(h.state().BirthDate, 2026, 3, grid.FirstWeekday());
        // The box is worked out from the grid's size like the grid's own layout, for March's cell
        // holding the 17th, so its centre is where a click opens that day.
        const PlotBox box = YearCellBox(grid.width(), grid.height(), false, 2, march->CellOf(17));
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPointF(box.left + box.width / 2, box.top + box.height / 2).toPoint());
        QVERIFY(!grid.ShowsYear());
        QCOMPARE(grid.Cursor(), Date(2026, 3, 17));
        QCOMPARE(h.control<QLabel>("lblTitle")->text(), QStringLiteral("March 2026"));
        QVERIFY(!h.control<QPushButton>("chkYear")->isChecked());
        QTest::mouseClick(h.control<QPushButton>("chkYear"), Qt::LeftButton);
        // In the year view PageDown moves a whole year, 17 March 2026 to 17 March 2027.
        QTest::keyClick(&grid, Qt::Key_PageDown);
        QCOMPARE(grid.Cursor(), Date(2027, 3, 17));
        QTest::keyClick(&grid, Qt::Key_Return);
        QVERIFY(!grid.ShowsYear());
        QCOMPARE(grid.Month().month, 3);
        QCOMPARE(h.state().CurrentDate, Date(2026, 12, 12));  // opening a month moves no chart
    }

    // To assistive tools a table: seven columns headed by the weekdays, each cell named with
    // its day's reading as the chart's walk tells it; a cursor move is told as the cell's focus.
    void aTableToAssistiveTools()
    {
        // Made before the window so it records the focus events the grid sends for the cells.
        AccessibilityEvents told;
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        CalendarWindow *calendar = OpenCalendar(h);
        calendar->activateWindow();
        // The window must be active before the grid gets keyboard focus and its cells can report
        // being focused.
        QVERIFY(QTest::qWaitForWindowActive(calendar));
        CalendarGrid &grid = calendar->Grid();
        QTRY_VERIFY(grid.hasFocus());
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("December 2026"));
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 7);
        QCOMPARE(cells->rowCount(), grid.Month().Weeks());
        // Under the C locale restored by cleanup, the columns start on Monday.
        const QStringList weekdays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(cells->columnDescription(column), weekdays[column]);
            const auto headers = cells->cellAt(0, column)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
            QCOMPARE(headers[0]->text(QAccessible::Name), weekdays[column]);
        }
        // The 12th of December 2026, a Saturday, in the second week.
        const int cell = grid.Month().CellOf(12);
        // Row and column follow from the cell index in rows of seven: row = cell / 7, column =
        // cell % 7.
        QAccessibleInterface *twelfth = cells->cellAt(cell / 7, cell % 7);
        QCOMPARE(twelfth->role(), QAccessible::Cell);
        // Offset 0 from the chart's date gives the same reading the chart's own walk tells for 12
        // December.
        QCOMPARE(twelfth->text(QAccessible::Name), ChartReadings::Reading(h.state(), 0, DateNamesOf(QLocale())));
        QVERIFY(twelfth->text(QAccessible::Name).startsWith(QStringLiteral("Saturday, Dec 12 2026: Physical ")));
        QVERIFY(twelfth->state().focused && twelfth->state().selected);
        // Child indices count the seven header cells first, so day cells start at 7.
        QCOMPARE(table->indexOfChild(twelfth), 7 + cell);
        QCOMPARE(table->child(7 + cell), twelfth);

        QTest::keyClick(&grid, Qt::Key_Right);
        // The told focus moves to the next child, one past the 12th's index.
        QCOMPARE(told.FocusedChildrenTold(&grid).constLast(), 7 + cell + 1);
        QAccessibleInterface *thirteenth = cells->cellAt((cell + 1) / 7, (cell + 1) % 7);
        QVERIFY(thirteenth->text(QAccessible::Name).startsWith(QStringLiteral("Sunday, Dec 13 2026: ")));
        QVERIFY(thirteenth->state().focused && !twelfth->state().focused);

        // A key that cannot move the cursor tells its day again rather than nothing.
        QTest::keyClick(&grid, Qt::Key_Home);
        const qsizetype before = told.FocusedChildrenTold(&grid).size();
        QTest::keyClick(&grid, Qt::Key_Home);
        QCOMPARE(told.FocusedChildrenTold(&grid).size(), before + 1);
        QCOMPARE(told.FocusedChildrenTold(&grid).constLast(), 7 + grid.Month().CellOf(1));
    }

    // Print and Save As: one landscape A4 page of vector drawing; the file through the save dialog.
    void printsOnePageAndSavesAFile()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        CalendarWindow *calendar = OpenCalendar(h);
        const QString printed = QString::fromStdString((h.folder.path() / "printed.pdf").string());
        {
            // A high resolution printer is asked for, yet the page is laid out at 96 dots per
            // inch.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            calendar->PrintTo(printer);
            QCOMPARE(printer.resolution(), 96);  // laid out as the PDF is, whatever the printer's own
        }
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {printed});
        QVERIFY(info.waitForFinished());
        const QString pdf = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(pdf.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))), qPrintable(pdf));
        // Landscape A4 is about 841.9 by 595.3 points, so the width may read 841 or 842.
        QVERIFY2(pdf.contains(QRegularExpression(QStringLiteral("Page size: +84[12][.\\d]* x 595[.\\d]* pts \\(A4\\)"))), qPrintable(pdf));
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printed});
        QVERIFY(images.waitForFinished());
        // After trimming, one newline means only the two heading lines of the listing: the page
        // holds no embedded images.
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().count(QLatin1Char('\n')), 1);  // the heads alone
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        // Split on whitespace so each check matches a whole word of the extracted text.
        const QStringList read = words.split(QRegularExpression(QStringLiteral("\\s+")));
        QVERIFY2(read.contains(QStringLiteral("December")) && read.contains(QStringLiteral("2026")) &&
                     read.contains(QStringLiteral("Born")) && read.contains(QStringLiteral("31")),
                 qPrintable(words));

        // The proposed name carries the first day of the month on show.
        QCOMPARE(calendar->ProposedFileName(), QStringLiteral("Ondrix calendar 2026-12-01.pdf"));
        const QString file = QString::fromStdString((h.folder.path() / "month.svg").string());
        QString proposed;
        QWidget *over = nullptr;
        // Runs when the next dialog appears: it keeps the proposed path and the dialog's parent,
        // chooses the SVG path instead and accepts.
        OnNextDialog([&](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            proposed = dialog->selectedFiles().value(0);
            over = dialog->parentWidget();
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        h.control<QPushButton>("cmdSaveAs")->click();
        QVERIFY2(proposed.endsWith(QStringLiteral("/Ondrix calendar 2026-12-01.pdf")), qPrintable(proposed));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Choosing a name ending in .svg yields an SVG file, though a PDF name was proposed.
        QVERIFY(saved.readAll().contains("<svg"));
        // Over the calendar, whose button, where the keyboard comes back, tells the file.
        QCOMPARE(over, calendar);
        // The button's description names the saved file with the platform's separators.
        QCOMPARE(h.control<QPushButton>("cmdSaveAs")->accessibleDescription(),
                 QStringLiteral("Saved as %1.").arg(QDir::toNativeSeparators(file)));
    }
};

QTEST_MAIN(CalendarWindowTest)
#include "test_calendarwindow.moc"
