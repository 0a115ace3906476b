// SPDX-License-Identifier: MIT
// The Graph page's switches, steps and "Current Date" on the real window.
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QMessageBox>
#include <QPrinter>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <optional>
#include <filesystem>
#include <fstream>

#include "ui/widgets/datefield.h"
#include "ui/widgets/spinbutton.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chart/chartdrawing.h"
#include "ui/export/chartprinting.h"
#include "ui/graph/chartview.h"
#include "ui/widgets/datenames.h"
#include "filesizelimit.h"
#include "nextdialog.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Where a curve of the given colour crosses each tenth column: the middle of its pixels there.
std::optional<double> CurveAt(const QImage &image, int x, QColor colour)
{
    // Averages the rows of every pixel in column x whose colour lies within a summed channel
    // distance of 90 of the wanted one, so an antialiased line three pixels thick at rows 100, 101
    // and 102 gives 101.0; the default curve colours differ from each other by 255 in at least one
    // channel, so none is taken for another.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 90) {
            sum += y;
            ++count;
        }
    }
    // An empty optional means the curve does not show in that column, which CompareCurves skips
    // instead of failing on.
    return count ? std::optional(sum / count) : std::nullopt;
}

// The three curves, in their default colours, lie within two pixels of each other's.
void CompareCurves(const QImage &expected, const QImage &actual)
{
    // Each of the three default curve colours is checked on its own, so a curve missing from one
    // image cannot be hidden by another curve lying where it should be.
    for (const QColor colour : {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)}) {
        int compared = 0;
        // Columns 30, 40 … 390 give 37 samples per curve; the check below wants at least 25 of
        // them found in both images, so a curve drawn nowhere fails instead of passing with
        // nothing compared.
        for (int x = 30; x < 400; x += 10) {
            const auto want = CurveAt(expected, x, colour);
            const auto got = CurveAt(actual, x, colour);
            if (!want || !got)
                continue;
            ++compared;
            // 2.5 pixels allows for rounding and smoothing between a rasterised PNG and an SVG or
            // PDF drawn again at another scale.
            QVERIFY2(std::abs(*want - *got) <= 2.5,
                     qPrintable(QStringLiteral("%1 at x %2: %3 against %4").arg(colour.name()).arg(x).arg(*got).arg(*want)));
        }
        QVERIFY2(compared >= 25, qPrintable(colour.name()));
    }
}

}  // namespace

namespace {

// A settings record whose second field is the given day and whose colours are the defaults;
// currentDateButton starts the window from it, so that day is what the Settings page's date fields
// hold.
SettingsRecord At(int year, int month, int day)
{
    return {29152, *SerialFromParts(year, month, day), kDefaultColors};
}

// Reads the chart's current date straight from the window's state and turns it into a QDate, so
// rows can be compared with QDate values from the test table.
QDate Shown(const WindowHarness &h)
{
    const DateSerial shown = WindowProbe::State(*h.window).CurrentDate;
    return QDate(YearOf(shown), MonthOf(shown), DayOf(shown));
}

// The caption is the last text drawn on the recorded chart; steps compares it with the long form
// of the current date.
QString Caption(const WindowHarness &h) { return QString::fromStdString(h.chart.texts.back().text); }

}  // namespace

class GraphPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    // Month and year steps keep the day in range: 31 January plus a month is 28 February, and a
    // second month from there stays on the 28th, giving 28 March; 29 February 2000 plus a year is
    // 28 February 2001, and back a year stays on the 28th.
    void steps_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QDate>("end");
        QTest::newRow("month forth from 31 January twice") << QDate(2001, 1, 31) << "M+ M+" << QDate(2001, 3, 28);
        QTest::newRow("month forth in a leap year") << QDate(2000, 1, 31) << "M+" << QDate(2000, 2, 29);
        QTest::newRow("year forth and back from 29 February") << QDate(2000, 2, 29) << "Y+ Y-" << QDate(2000, 2, 28);
        QTest::newRow("day back from the 1st") << QDate(2001, 3, 1) << "D-" << QDate(2001, 2, 28);
        QTest::newRow("day forth over the year's end") << QDate(2001, 12, 31) << "D+" << QDate(2002, 1, 1);
        QTest::newRow("month back over the year's end") << QDate(2000, 1, 1) << "M-" << QDate(1999, 12, 1);
        // 31 December 9999 and 1 January 100 are the ends of the range; stepping past them leaves
        // the date as it was.
        QTest::newRow("at the last day a step forth is ignored") << QDate(9999, 12, 31) << "D+ M+ Y+" << QDate(9999, 12, 31);
        QTest::newRow("at the first day a step back is ignored") << QDate(100, 1, 1) << "D- M- Y-" << QDate(100, 1, 1);
    }

    void steps()
    {
        QFETCH(QDate, start);
        QFETCH(QString, buttons);
        QFETCH(QDate, end);
        WindowHarness h;
        // Set on the chart itself: the date fields cannot hold years beyond 3000.
        h.model().SetChartDate(*SerialFromParts(start.year(), start.month(), start.day()));
        h.tabs()->setCurrentIndex(1);
        // Taken before any click so the end of the test can show that stepping the chart touches
        // neither the Settings fields, the days line nor the birth date.
        const QString fields = h.currentDateFieldsText();
        const QString line = h.control<QLabel>("lblDays")->text();
        const DateSerial birth = h.state().BirthDate;
        // Maps the table's short codes to the buttons' object names; press.at throws on an unknown
        // code.
        const std::map<QString, const char *> press{{"D-", "cmdDayBack"},   {"D+", "cmdDayForth"},
                                                     {"M-", "cmdMonthBack"}, {"M+", "cmdMonthForth"},
                                                     {"Y-", "cmdYearBack"},  {"Y+", "cmdYearForth"}};
        // The recorded chart's erase count stands for the number of drawings, each click adding
        // exactly one.
        std::size_t draws = h.chart.erased.size();
        for (const QString &b : buttons.split(' ')) {
            QTest::mouseClick(h.control<QPushButton>(press.at(b)), Qt::LeftButton);
            QCOMPARE(h.chart.erased.size(), ++draws);  // every click draws, ignored or not
        }
        QCOMPARE(Shown(h), end);
        QCOMPARE(Caption(h), QString::fromStdString(LongDateText(h.state().CurrentDate)));
        // The Settings page and the birth date stay as they were.
        QCOMPARE(h.currentDateFieldsText(), fields);
        QCOMPARE(h.control<QLabel>("lblDays")->text(), line);
        QCOMPARE(h.state().BirthDate, birth);
    }

    // "Current Date" brings the chart back to the Settings page's fields; fields that name no
    // day leave the chart where it is.
    void currentDateButton_data()
    {
        QTest::addColumn<QDate>("fields");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<int>("dayFieldAfterwards");  // 0 leaves the field alone
        QTest::addColumn<QDate>("before");
        QTest::addColumn<QDate>("after");
        // The fields hold 10 May 2001; D+ moves the chart to 11 May and Y- to 11 May 2000, and the
        // button brings it back to 10 May 2001.
        QTest::newRow("back to the fields") << QDate(2001, 5, 10) << "D+ Y-" << 0 << QDate(2000, 5, 11) << QDate(2001, 5, 10);
        QTest::newRow("already there") << QDate(2001, 5, 10) << "" << 0 << QDate(2001, 5, 10) << QDate(2001, 5, 10);
        // D+ moves the chart to 11 February; the day field is then set to 30, so the fields read
        // 30 February, which names no day, and the chart stays on the 11th.
        QTest::newRow("fields name no day") << QDate(2001, 2, 10) << "D+" << 30 << QDate(2001, 2, 11) << QDate(2001, 2, 11);
    }

    void currentDateButton()
    {
        QFETCH(QDate, fields);
        QFETCH(QString, buttons);
        QFETCH(int, dayFieldAfterwards);
        QFETCH(QDate, before);
        QFETCH(QDate, after);
        WindowHarness h(At(fields.year(), fields.month(), fields.day()));
        h.tabs()->setCurrentIndex(1);
        const std::map<QString, const char *> press{{"D+", "cmdDayForth"}, {"Y-", "cmdYearBack"}};
        // SkipEmptyParts lets the "already there" row press nothing; a bare split would give one
        // empty code and press.at would throw.
        for (const QString &b : buttons.split(' ', Qt::SkipEmptyParts))
            QTest::mouseClick(h.control<QPushButton>(press.at(b)), Qt::LeftButton);
        // Zero in the table means the day field is left untouched.
        if (dayFieldAfterwards)
            h.control<SpinButton>("vscDate", 2)->SetShownValue(dayFieldAfterwards);  // each field fine, no such day
        QCOMPARE(Shown(h), before);
        const auto draws = h.chart.erased.size();
        QTest::mouseClick(h.control<QPushButton>("cmdReset"), Qt::LeftButton);
        QCOMPARE(Shown(h), after);
        QCOMPARE(h.chart.erased.size(), draws + 1);  // drawn again, moved or not
    }

    void switchesRedrawAndRefreshColoursTheLegend()
    {
        WindowHarness h;
        // The test expects 0x0000FF to paint the emotional box pure red and 0x00FF00 the rulers'
        // box green, so the lowest byte of a stored colour is read as red.
        h.model().SetColor(kEmotionalSlot, 0x0000FF);
        h.model().SetColor(kAxes, 0x00FF00);
        h.tabs()->setCurrentIndex(1);
        QCOMPARE(h.control<QCheckBox>("chkEmotional")->palette().color(h.control<QCheckBox>("chkEmotional")->backgroundRole()), QColor(255, 0, 0));
        QCOMPARE(h.control<QCheckBox>("chkRulers")->palette().color(h.control<QCheckBox>("chkRulers")->backgroundRole()), QColor(0, 255, 0));
        // Legend row 4 takes the emotional curve's colour, and row 7 stays on a white ground.
        QCOMPARE(h.control<QLabel>("lblCycles", 4)->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(h.control<QLabel>("lblCycles", 7)->palette().color(QPalette::Window), QColor(Qt::white));

        // Unticking the physical switch removes 33 strokes but leaves legend row 5's text as it
        // was; unticking the rulers then removes 34 more.
        const auto before = h.chart.strokes.size();
        const QString legend = h.control<QLabel>("lblCycles", 5)->text();
        // Clicks near the box's left edge at half its height, then the state and the recorded
        // strokes are checked.
        const auto tick = [](QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); };
        tick(h.control<QCheckBox>("chkPhysical"));
        QVERIFY(!h.control<QCheckBox>("chkPhysical")->isChecked());
        QCOMPARE(h.chart.strokes.size(), before - 33);
        QCOMPARE(h.control<QLabel>("lblCycles", 5)->text(), legend);
        tick(h.control<QCheckBox>("chkRulers"));
        QCOMPARE(h.chart.strokes.size(), before - 33 - 33 - 1);
    }

    void captionFollowsTheLocale()
    {
        // The German short month name is taken from QLocale itself, so the expected text holds
        // whatever form that locale data gives for October; serial 29152 reads as Wednesday 24
        // October 1979.
        const DateNames german = DateNamesOf(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QString::fromStdString(LongDateText(29152, german)),
                 QStringLiteral("Mittwoch, ") + QLocale(QLocale::German).monthName(10, QLocale::ShortFormat) +
                     QStringLiteral(" 24 1979"));
        // Index 0 of the weekday names is Saturday and index 1 Sunday.
        QCOMPARE(german.weekdays[0], std::string("Samstag"));
        QCOMPARE(german.weekdays[1], std::string("Sonntag"));
        const DateNames english = DateNamesOf(QLocale(QLocale::English, QLocale::UnitedStates));
        // US English names give the same text as LongDateText's own default.
        QCOMPARE(LongDateText(29152, english), LongDateText(29152));
    }

    void chartCanBeCopiedSavedAndPrinted()
    {
        WindowHarness h;
        // Points the graph at its chart's own surface, so the copy and the saves below read real
        // pixels.
        WindowProbe::SetSurface(h.graph(), &h.graph().Chart().Surface());
        h.tabs()->setCurrentIndex(1);
        ChartExports &menu = h.chartExports();
        // With no person chosen the name starts with "Ondrix chart", followed by the harness's
        // current date.
        QCOMPARE(menu.ProposedFileName(), QStringLiteral("Ondrix chart 2026-12-12.png"));

        menu.CopyChart();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(416, 221));
        // A corner pixel is black, the chart's ground, showing the chart itself was copied and not
        // an empty picture.
        QCOMPARE(copied.pixelColor(3, 3), QColor(Qt::black));

        const QString file = QString::fromStdString((h.folder.path() / "chart.png").string());
        QVERIFY(menu.SaveChart(file));
        QCOMPARE(QImage(file).size(), QSize(416, 221));

        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = QString::fromStdString((h.folder.path() / "chart.pdf").string());
        printer.setOutputFileName(pdf);
        PrintChartTo(printer, MakeChartDrawing(h.state(), {}, EnglishDateNames(), h.chartView()->Image(), QFont()),
                     QStringLiteral("Ondrix chart"));
        // Only checks that a page of some size was written; the vector test reads the PDF's
        // content.
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // A save that fails says so and leaves the file it would have replaced as it was.
    void failedSavesKeepTheOldFile()
    {
        WindowHarness h;
        WindowProbe::SetSurface(h.graph(), &h.graph().Chart().Surface());
        h.tabs()->setCurrentIndex(1);
        ChartExports &menu = h.chartExports();
        QString error;

        const auto missing = h.folder.path() / "no such folder" / "chart.png";
        // A missing folder makes SaveChart return false, fill the error text and create neither
        // folder nor file.
        QVERIFY(!menu.SaveChart(QString::fromStdString(missing.string()), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!std::filesystem::exists(missing));

        // A disk that fills up half way.
        const auto old = h.folder.path() / "old.png";
        { std::ofstream(old) << "the user's old picture"; }
        error.clear();
        bool saved = true;
        {
            // Writes past 1000 bytes fail while the limit is in force; the scope ends it before
            // the old file is read back.
            const ScopedFileSizeLimit fullDisk(1000);
            saved = menu.SaveChart(QString::fromStdString(old.string()), &error);
        }
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        std::ifstream in(old);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), std::string("the user's old picture"));
        // Any temporary or partial file left by the failed write would raise the folder's entry
        // count above two.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(h.folder.path()), {}), 2);  // no leftovers
    }

    void saveProposesThePicturesFolderOrHome()
    {
        TempFolder home;
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at an empty temporary folder, so SaveFolder answers from it: first the home
        // folder itself, then its Pictures folder once that exists.
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        const QString homePath = QString::fromStdString(home.path().string());
        QCOMPARE(ChartExports::SaveFolder(), homePath);
        std::filesystem::create_directory(home.path() / "Pictures");
        QCOMPARE(ChartExports::SaveFolder(), homePath + QStringLiteral("/Pictures"));
        qputenv("HOME", oldHome);
    }

    // Export Crucial Days… asks how many months (12 at first, then the last choice) and where;
    // a cancelled dialog writes nothing, a target that cannot be written says so.
    void crucialDaysAreExportedFromTheChartsDate()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        ChartExports &menu = h.chartExports();
        const auto target = h.folder.path() / "crucial-days.ics";
        const QString targetName = QString::fromStdString(target.string());
        QStringList answers;  // what each dialog met was asked, and how it was answered
        int offeredMonths = 0;
        // Queues a chain of single-shot timers, each firing inside the event loop of the modal
        // dialog opened before it: the months question first, then the file dialog opened by its
        // OK, then any message box opened by the file dialog's accept.
        const auto answer = [&](int months, const QString &file, bool cancel) {
            QTimer::singleShot(0, [&, months, file, cancel] {
                auto *input = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(input);
                auto *count = input->findChild<QSpinBox *>(QStringLiteral("count"));
                QVERIFY(count);
                offeredMonths = count->value();
                if (cancel) {
                    input->reject();
                    return;
                }
                count->setValue(months);
                QTimer::singleShot(0, [&, file] {
                    if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                        // Records the file name the dialog proposes before it is replaced with the
                        // wanted target.
                        answers << QFileInfo(dialog->selectedFiles().value(0)).fileName();
                        dialog->selectFile(file);
                        QTimer::singleShot(0, [&] {
                            // Only a message box counts as a warning here; when none is open the
                            // timer does nothing.
                            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                                answers << QStringLiteral("warning");
                                box->close();
                            }
                        });
                        QMetaObject::invokeMethod(dialog, "accept");
                    }
                });
                input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
        };

        // A cancelled months question shows the first default of 12 months and writes no calendar.
        answer(0, QString(), true);
        menu.ExportCrucialDays();
        QCOMPARE(offeredMonths, 12);
        QVERIFY(!std::filesystem::exists(target));

        // Two months from the chart's date of 12 December 2026 give events in December 2026 but
        // none in March 2027.
        answer(2, targetName, false);
        menu.ExportCrucialDays();
        QCOMPARE(answers.value(0), QStringLiteral("Ondrix crucial days 2026-12-12.ics"));  // the proposed name
        std::ifstream in(target, std::ios::binary);
        const std::string calendar{std::istreambuf_iterator<char>(in), {}};
        QVERIFY(calendar.starts_with("BEGIN:VCALENDAR\r\n"));
        QVERIFY(calendar.find("DTSTART;VALUE=DATE:202612") != std::string::npos);  // from the chart's date
        QVERIFY(calendar.find("DTSTART;VALUE=DATE:202703") == std::string::npos);  // two months only
        // Where it went is said on the chart, whose description a screen reader reads.
        QVERIFY(h.chartView()->accessibleDescription().startsWith(QStringLiteral("Crucial days saved as %1. ").arg(targetName)));

        // The months offered are 2, the last accepted choice, not the cancelled first; answers now
        // holds two proposed names, then the warning for the missing "gone" folder.
        answer(3, QString::fromStdString((h.folder.path() / "gone" / "x.ics").string()), false);
        menu.ExportCrucialDays();
        QCOMPARE(offeredMonths, 2);
        QCOMPARE(answers.value(2), QStringLiteral("warning"));
        // A failed export leaves the chart's description without the target's name.
        QVERIFY(!h.chartView()->accessibleDescription().contains(QLatin1String("x.ics")));

        // The program's own people list is no target: its name typed takes the calendar's suffix,
        // and the list stays as it was.
        const auto people = h.folder.path() / "people.json";
        { std::ofstream(people) << "[]"; }
        // The fourth file dialog adds only its proposed name, so a count of 4 shows neither an
        // overwrite question nor a warning was met.
        answer(2, QString::fromStdString(people.string()), false);
        menu.ExportCrucialDays();
        QCOMPARE(answers.size(), 4);  // no question and no warning
        std::ifstream list(people);
        QCOMPARE(std::string(std::istreambuf_iterator<char>(list), {}), std::string("[]"));
        QVERIFY(std::filesystem::exists(h.folder.path() / "people.json.ics"));
    }

    // SVG and PDF keep the chart as lines and text, drawn by the same code as the screen: read
    // back, their curves lie where the PNG's do, in the same colours.
    // Remind Me on Crucial Days installs an autostart entry that a desktop accepts, and removes it.
    void theReminderIsAnAutostartEntry()
    {
        TempFolder config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // XDG_CONFIG_HOME points at a temporary folder, so the autostart entry is written there
        // and nowhere in the real configuration.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
        {
            WindowHarness h;
            QAction *remind = nullptr;
            for (QAction *action : h.chartView()->actions())
                if (action->text() == QLatin1String("Remind Me on Crucial Days"))
                    remind = action;
            QVERIFY(remind && remind->isCheckable() && !remind->isChecked());
            const auto entry = config.path() / "autostart" / "org.example.Ondrix-reminder.desktop";
            remind->trigger();
            QVERIFY(std::filesystem::exists(entry));
            std::ifstream in(entry);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            // The entry's command ends with the --notify switch.
            QVERIFY(text.find(" --notify\n") != std::string::npos);
            // desktop-file-validate exits with 0 only for an entry that meets the desktop entry
            // rules.
            QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {QString::fromStdString(entry.string())}), 0);
            // Another window sees the entry there when its menu opens.
            WindowHarness again;
            again.tabs()->setCurrentIndex(1);
            // Opening the second window's menu by key makes it look at the disk again, so its item
            // shows the entry the first window wrote.
            MenuOpenedByKey(again.chartView(), Qt::Key_Menu);
            for (QAction *action : again.chartView()->actions())
                if (action->text() == QLatin1String("Remind Me on Crucial Days"))
                    QVERIFY(action->isChecked());
            remind->trigger();
            QVERIFY(!std::filesystem::exists(entry));
            // Added again from the other window, the first window's menu shows it when it opens.
            again.chartMenu().RemindOnCrucialDays(true);
            QVERIFY(std::filesystem::exists(entry));
            MenuOpenedByKey(h.chartView(), Qt::Key_Menu);
            QVERIFY(remind->isChecked());
            // Removed again so the temporary configuration folder holds no entry when the window
            // closes.
            again.chartMenu().RemindOnCrucialDays(false);
        }
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // Inside a sandbox no session reads the entry: the item says so and stays off, and nothing
    // is written.
    void theReminderIsNotSetInASandbox()
    {
        TempFolder config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
        const auto marker = config.path() / ".flatpak-info";
        // A sandbox marker file, and ONDRIX_SANDBOX_MARKER pointing at it, make the program take
        // itself as running inside a sandbox.
        std::ofstream(marker) << "[Application]\nname=org.example.Ondrix\n";
        qputenv("ONDRIX_SANDBOX_MARKER", QByteArray::fromStdString(marker.string()));
        {
            WindowHarness h;
            QAction *remind = nullptr;
            for (QAction *action : h.chartView()->actions())
                if (action->text() == QLatin1String("Remind Me on Crucial Days"))
                    remind = action;
            QVERIFY(remind);
            QString said;
            OnNextDialog([&said](QWidget *dialog) {
                said = static_cast<QMessageBox *>(dialog)->text();
                static_cast<QMessageBox *>(dialog)->accept();
            });
            remind->trigger();
            QVERIFY2(said.contains(QLatin1String("sandbox")) && said.contains(QLatin1String("cannot be set")), qPrintable(said));
            QVERIFY(!remind->isChecked());
            // Not even the autostart folder is created.
            QVERIFY(!std::filesystem::exists(config.path() / "autostart"));
        }
        // Both variables are put back so later tests see an ordinary environment.
        qunsetenv("ONDRIX_SANDBOX_MARKER");
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // SVG and PDF keep the chart as lines and text drawn by the screen's own code; read back,
    // their curves lie where the PNG's do, in the same colours. The format follows the suffix, and
    // upper-case ".PDF" is taken as PDF too.
    void chartIsSavedAsVectorFiles()
    {
        WindowHarness h;
        WindowProbe::SetSurface(h.graph(), &h.graph().Chart().Surface());
        h.tabs()->setCurrentIndex(1);
        ChartExports &menu = h.chartExports();
        const QString folder = QString::fromStdString(h.folder.path().string());
        QVERIFY(menu.SaveChart(folder + QStringLiteral("/chart.png")));
        QVERIFY(menu.SaveChart(folder + QStringLiteral("/chart.svg")));
        QVERIFY(menu.SaveChart(folder + QStringLiteral("/chart.PDF")));
        const QImage png(folder + QStringLiteral("/chart.png"));
        QCOMPARE(png.size(), QSize(416, 221));

        QFile svgFile(folder + QStringLiteral("/chart.svg"));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svg = svgFile.readAll();
        // No embedded image means the SVG holds the drawing itself and not a pasted picture of it.
        QVERIFY(svg.contains("<svg") && !svg.contains("<image"));
        QVERIFY(svg.contains("Dec 12 2026"));  // the caption as text
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        // The SVG is rendered at the PNG's size onto white, so curve positions compare column for
        // column.
        QImage drawn(png.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            renderer.render(&painter);
        }
        CompareCurves(png, drawn);

        // The PDF: vector (no picture in it), the chart across the page with the legend beneath.
        const QString pdf = folder + QStringLiteral("/chart.PDF");
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(images.waitForFinished());
        // pdfimages prints two heading lines and one line per picture, so two lines mean the page
        // holds no picture.
        QCOMPARE(images.readAllStandardOutput().count('\n'), 2);  // the list's heading only
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(h.control<QLabel>("lblCycles", 7)->text().trimmed()), qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("Dec 12 2026")));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                  QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/page")});
        QVERIFY(render.waitForFinished() && render.exitCode() == 0);
        const QImage page(folder + QStringLiteral("/page.png"));
        QVERIFY(!page.isNull());
        // The chart is the black box at the top of the page; scaled to the PNG's size, its curves
        // lie where the PNG's do.
        QRect box;
        for (int y = 0; y < page.height(); ++y) {
            QRect dark;
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 16)
                    dark |= QRect(x, y, 1, 1);
            if (dark.width() > page.width() / 2)  // the chart's rows, not the legend's
                box |= dark;
        }
        // The page draws the chart wider than its 416 pixels, and its height keeps the 416 by 221
        // proportion within 2 pixels: a box 832 wide should be about 442 high.
        QVERIFY(box.width() > 416);
        QVERIFY(std::abs(box.width() * 221.0 / 416 - box.height()) <= 2);
        CompareCurves(png, page.copy(box).scaled(png.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // Print… asks for a printer first; closing that dialog prints nothing.
    void printingAsksForAPrinterFirst()
    {
        // The timer fires inside the print dialog's own event loop and closes it, standing for a
        // user who cancels.
        bool asked = false;
        QTimer::singleShot(0, [&] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                asked = true;
                dialog->close();
            }
        });
        QImage chart(416, 221, QImage::Format_RGB32);
        chart.fill(Qt::white);
        // A state built by hand, with no window, is enough for MakeChartDrawing and PrintChart.
        AppState state;
        state.BirthDate = 29152;
        state.CurrentDate = 30000;
        state.Colors = kDefaultColors;
        // PrintChart returns false when its dialog is closed, and the timer having found that
        // dialog proves it was shown first.
        QVERIFY(!PrintChart(nullptr, MakeChartDrawing(state, {}, EnglishDateNames(), chart, QFont()), QStringLiteral("x")));
        QVERIFY(asked);
    }
};

QTEST_MAIN(GraphPageTest)
#include "test_graphpage.moc"
