// SPDX-License-Identifier: MIT
// The calendar kept current by the real window: rewritten after the first frame and never before
// it, after every change of the people, and made or removed by its menu item, whose dialog says
// where the file is.
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "nextdialog.h"
#include "storage/keptcalendar.h"
#include "ui/reminder/calendarkeeper.h"
#include "ui/state/appstatemodel.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

std::string Contents(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::filesystem::path &file, const std::string &text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

QAction *KeepItem(WindowHarness &h)
{
    for (QAction *action : h.chartView()->actions())
        if (action->text() == QLatin1String("Keep My Calendar Current"))
            return action;
    return nullptr;
}

const std::string kStale = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";

}  // namespace

class KeptCalendarTest : public QObject {
    Q_OBJECT
    TempFolder data;
    std::filesystem::path kept;

private slots:
    void initTestCase()
    {
        SetUpTestApplication();
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
        kept = data.path() / "ondrix" / "crucial-days.ics";
    }
    void cleanup() { std::filesystem::remove(kept); }

    // Neither the people nor a stale file are touched before the window's first frame; after
    // it, the file holds the people's year ahead, the same text a rewrite would give again.
    void theStartRewritesAStaleFileAfterTheFirstFrame()
    {
        Put(kept, kStale);
        WindowHarness h(std::nullopt, false);
        std::ofstream(h.folder.path() / "people.json")
            << R"([{"name": "Anna <b>&", "birth": "1979-10-24"}, {"name": "Ben", "birth": "1990-02-28"}])";
        h.w().Form_Load();
        QVERIFY(h.w().isVisible());
        QVERIFY(h.state().People.empty());
        QCOMPARE(Contents(kept), kStale);
        QVERIFY(h.waitForFirstFrame());
        QCOMPARE(h.state().People.size(), std::size_t(2));
        QTRY_VERIFY(Contents(kept) != kStale);
        const std::string text = Contents(kept);
        QCOMPARE(KeptCalendarText(h.state().People, Today(), "20000101T000000Z", text), text);
        QVERIFY(text.find("SUMMARY:Crucial day for Ben: ") != std::string::npos);
    }

    void theStartMakesNoFileThatIsOff()
    {
        WindowHarness h;
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(!std::filesystem::exists(kept));
    }

    // Every change of the people is in the file at once; a change that leaves it current leaves
    // it untouched.
    void changesOfThePeopleAreKept()
    {
        Put(kept, kStale);
        WindowHarness h;
        QTRY_VERIFY(Contents(kept) != kStale);
        h.model().SetPeople({{"Cy O'Neil", Day(2001, 7, 15)}});
        QVERIFY(Contents(kept).find("Crucial day for Cy O'Neil: ") != std::string::npos);
        struct stat before {}, after {};
        QCOMPARE(::stat(kept.c_str(), &before), 0);
        h.model().SetChosenPerson("Cy O'Neil");
        QCOMPARE(::stat(kept.c_str(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        // With nobody in the list, the birth date shown is the one kept.
        h.model().SetPeople({});
        h.model().SetBirthDate(Day(1985, 12, 31));
        QVERIFY(Contents(kept).find("-born-19851231@") != std::string::npos);
        QVERIFY(Contents(kept).find("Crucial day for") == std::string::npos);
    }

    // On makes the file and says where it is, with a Copy button and each calendar's step; off
    // removes it; the item follows the file when the menu opens.
    void theMenuItemMakesAndRemovesTheFile()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        QAction *keep = KeepItem(h);
        QVERIFY(keep && keep->isCheckable() && !keep->isChecked());
        QString shownPath, steps;
        OnNextDialog([&](QWidget *dialog) {
            shownPath = dialog->findChild<QLineEdit *>(QStringLiteral("keptCalendarPath"))->text();
            steps = dialog->findChild<QLabel *>(QStringLiteral("keptCalendarSteps"))->text();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("copyKeptCalendarPath")), Qt::LeftButton);
            static_cast<QDialog *>(dialog)->reject();
        });
        keep->trigger();
        QVERIFY(std::filesystem::exists(kept));
        QVERIFY(Contents(kept).find("BEGIN:VEVENT") != std::string::npos);
        QCOMPARE(shownPath, QString::fromStdString(kept.string()));
        QCOMPARE(QGuiApplication::clipboard()->text(), shownPath);
        for (const char *calendar : {"GNOME Calendar", "Evolution", "KOrganizer", "Monitor file", "Thunderbird", "file://"})
            QVERIFY2(steps.contains(QLatin1String(calendar)), calendar);
        keep->trigger();
        QVERIFY(!std::filesystem::exists(kept));
        // Made elsewhere (by another copy), the item is ticked when the menu opens.
        Put(kept, kStale);
        MenuOpenedByKey(h.chartView(), Qt::Key_Menu);
        QVERIFY(keep->isChecked());
    }
};

QTEST_MAIN(KeptCalendarTest)
#include "test_keptcalendar.moc"
