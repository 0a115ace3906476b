// SPDX-License-Identifier: MIT
// The Days window's span and switches from one run to the next: kept in the view settings file
// the moment they change, and back in a new window over the same folder; a damaged, hostile or
// unwritable file leaves the defaults, or the options to the run alone.
#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QtTest>
#include <fstream>

#include "core/daystable.h"
#include "storage/viewsettingsfile.h"
#include "ui/days/dayswindow.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

struct Shown {
    int span;
    bool crucialOnly, moreCycles;
};

Shown ShownBy(DaysWindow &days)
{
    return {days.findChild<QComboBox *>(QStringLiteral("span"))->currentData().toInt(),
            days.findChild<QCheckBox *>(QStringLiteral("crucialOnly"))->isChecked(),
            days.findChild<QCheckBox *>(QStringLiteral("moreCycles"))->isChecked()};
}

QString Told(const Shown &shown)
{
    return QStringLiteral("%1 days, crucial only %2, more cycles %3").arg(shown.span).arg(shown.crucialOnly).arg(shown.moreCycles);
}

}  // namespace

Q_DECLARE_METATYPE(Shown)

class TestDaysOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }
    void theOptionsAreKeptForTheNextRun_data();
    void theOptionsAreKeptForTheNextRun();
};

// What the window was left showing is there in the next run: a new window over the same folder,
// which knows only what the view settings file holds. A damaged or hostile file gives the
// defaults, and a file that cannot be written leaves the options to this run alone.
void TestDaysOptions::theOptionsAreKeptForTheNextRun_data()
{
    QTest::addColumn<QByteArray>("file");  // view.json before the first run; "/" for a folder in its place
    QTest::addColumn<bool>("choose");      // whether the first run chooses 365 days, crucial days only
    QTest::addColumn<Shown>("firstRun");   // shown at the first run's next opening
    QTest::addColumn<Shown>("nextRun");
    const Shown defaults{33, false, false}, chosen{365, true, false};
    QTest::newRow("no file, chosen") << QByteArray() << true << chosen << chosen;
    QTest::newRow("no file, nothing chosen") << QByteArray() << false << defaults << defaults;
    QTest::newRow("kept before") << QByteArray(R"({"daysWindow": {"span": 90, "moreCycles": true}})") << false
                                 << Shown{90, false, true} << Shown{90, false, true};
    QTest::newRow("cut short") << QByteArray(R"({"daysWindow": {"span": 90, "moreCy)") << false << defaults << defaults;
    QTest::newRow("cut short, then chosen") << QByteArray(R"({"daysWindow": {"span": 90, "moreCy)") << true << chosen << chosen;
    QTest::newRow("a span not offered, switches of no kind")
        << QByteArray(R"({"daysWindow": {"span": 1000000, "crucialOnly": "yes", "moreCycles": 1}})") << false << defaults
        << defaults;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5) << true << chosen << chosen;
    QTest::newRow("nested thousands deep") << "{\"x\": " + QByteArray(20000, '[') + QByteArray(20000, ']') + "}" << true
                                           << chosen << chosen;
    QTest::newRow("a folder in its place") << QByteArray("/") << true << chosen << defaults;
}

void TestDaysOptions::theOptionsAreKeptForTheNextRun()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, choose);
    QFETCH(Shown, firstRun);
    QFETCH(Shown, nextRun);
    const Shown defaults{33, false, false};
    std::optional<WindowHarness> first(std::in_place);
    const std::filesystem::path folder = first->folder.path();
    const std::filesystem::path view = folder / kViewSettingsFileName;
    if (file == "/")
        std::filesystem::create_directory(view);
    else if (!file.isEmpty())
        std::ofstream(view, std::ios::binary).write(file.constData(), file.size());
    first->tabs()->setCurrentIndex(1);
    DaysWindow *days = first->openDays();
    QVERIFY(days);
    if (choose) {
        QCOMPARE(Told(ShownBy(*days)), Told(defaults));
        days->findChild<QComboBox *>(QStringLiteral("span"))->setCurrentIndex(2);
        days->findChild<QCheckBox *>(QStringLiteral("crucialOnly"))->setChecked(true);
    }
    days->close();
    QTRY_VERIFY(first->w().findChildren<DaysWindow *>().isEmpty());
    days = first->openDays();
    QCOMPARE(Told(ShownBy(*days)), Told(firstRun));

    // The next run, over the same folder.
    const TempFolder kept;  // the first run's folder outlives its window
    std::filesystem::copy(folder, kept.path(), std::filesystem::copy_options::recursive);
    first.reset();
    frmMain next(kept.path(), kept.path());
    next.Form_Load();
    WindowProbe::Menu(next).ShowDays();
    days = next.findChild<DaysWindow *>(QStringLiteral("Days"));
    QVERIFY(days);
    QCOMPARE(Told(ShownBy(*days)), Told(nextRun));
    const auto *model = days->findChild<QTableView *>(QStringLiteral("table"))->model();
    QCOMPARE(std::size_t(model->rowCount()),
             DaysTable(WindowProbe::State(next).BirthDate, WindowProbe::State(next).CurrentDate, nextRun.span, nextRun.crucialOnly, nextRun.moreCycles).size());
}

QTEST_MAIN(TestDaysOptions)
#include "test_daysoptions.moc"
