// SPDX-License-Identifier: MIT
// The search service without a bus: it reads the people at every call, opens the window through
// the program it is given, and says when it has been idle.
#include <QSignalSpy>
#include <QtTest>
#include <fstream>

#include "cli/gnomesearchadaptor.h"
#include "cli/searchservice.h"
#include "core/people.h"
#include "tempfolder.h"

using namespace ondrix;

class SearchServiceTest : public QObject {
    Q_OBJECT
private slots:
    void readsThePeopleAtEveryCall()
    {
        TempFolder folder;
        // No people.json exists yet; the launcher lambda accepts every start and records nothing.
        SearchService service(folder.path(), QStringLiteral("/opt/ondrix"), [](const QString &, const QStringList &) { return true; });
        // An empty folder gives no hits rather than an error.
        QVERIFY(service.Search().Find({QStringLiteral("anna")}).isEmpty());
        // The people are written only after the service was built, so the hit below proves the
        // file is read at the call, not at construction.
        std::ofstream(folder.path() / "people.json") << R"([{"name": "Anna", "birth": "1979-10-24"}])";
        // A hit's id is the date given in the search, a space, then the person's name.
        QCOMPARE(service.Search().Find({QStringLiteral("anna"), QStringLiteral("2030-06-01")}), QStringList{"2030-06-01 Anna"});
        // Searching does not create the settings file.
        QVERIFY(!std::filesystem::exists(folder.path() / "Ondrix.dat"));
    }

    // However many ids a caller sends, the answer holds no more than a list's most people.
    void answersAtMostOneMetaAPerson()
    {
        TempFolder folder;
        std::ofstream(folder.path() / "people.json") << R"([{"name": "Anna", "birth": "1979-10-24"}])";
        SearchService service(folder.path(), QStringLiteral("/opt/ondrix"), [](const QString &, const QStringList &) { return true; });
        GnomeSearchAdaptor gnome(service);
        QStringList ids;
        // 28 days, 12 months and 4 years give 1344 ids, all naming Anna, far more than one list
        // can hold.
        for (int day = 1; day <= 28; ++day)
            for (int month = 1; month <= 12; ++month)
                for (int year : {2030, 2031, 2032, 2033})
                    ids << QStringLiteral("%1-%2-%3 Anna").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
        const QList<QVariantMap> metas = gnome.GetResultMetas(ids);
        // The answer is cut to kMostPeople metas however many ids were sent.
        QCOMPARE(metas.size(), qsizetype(kMostPeople));
        // The first id sent is the first one answered, and its name comes from people.json.
        QCOMPARE(metas.front().value(QStringLiteral("id")).toString(), ids.front());
        QCOMPARE(metas.front().value(QStringLiteral("name")).toString(), QStringLiteral("Anna"));
    }

    void opensTheWindowThroughTheProgram_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("arguments");
        // A person's id becomes the open flag, then the person, then the date, in that order.
        QTest::newRow("a person") << "2030-06-01 Anna" << true
                                  << QStringList{"--open", "--person=Anna", "--date=2030-06-01"};
        QTest::newRow("the shown birth date") << "2030-06-01" << true << QStringList{"--open", "--date=2030-06-01"};
        // A null id, the search itself with no hit chosen, still starts the program, with nothing
        // after it.
        QTest::newRow("the search itself") << QString() << true << QStringList();
        // A bare name forms no id, so nothing is started.
        QTest::newRow("no such id") << "Anna" << false << QStringList();
    }
    void opensTheWindowThroughTheProgram()
    {
        QFETCH(QString, id);
        QFETCH(bool, opens);
        QFETCH(QStringList, arguments);
        TempFolder folder;
        QList<QStringList> started;
        // Each start is recorded as the program followed by its arguments.
        SearchService service(folder.path(), QStringLiteral("/opt/ondrix"), [&](const QString &program, const QStringList &given) {
            started.append(QStringList{program} + given);
            return true;
        });
        // The null row reaches Open as no id at all, not as an empty one.
        service.Open(id.isNull() ? std::nullopt : std::optional<QString>(id));
        // Either exactly one start of the given program with the row's arguments, or none.
        QCOMPARE(started, opens ? QList<QStringList>{QStringList{"/opt/ondrix"} + arguments} : QList<QStringList>{});
    }

    void saysWhenIdle()
    {
        TempFolder folder;
        // The last argument sets the idle time to one millisecond, so the signal comes almost at
        // once; no program path is needed for that.
        SearchService service(folder.path(), QString(), [](const QString &, const QStringList &) { return true; },
                              std::chrono::milliseconds(1));
        QSignalSpy idle(&service, &SearchService::idleTimeReached);
        // QSignalSpy::wait runs the event loop until the signal arrives or its timeout passes.
        QVERIFY(idle.wait());
        // By the time the wait returns, the signal has come exactly once.
        QCOMPARE(idle.count(), 1);
    }
};

// The service needs an event loop but no widgets.
QTEST_GUILESS_MAIN(SearchServiceTest)
#include "test_searchservice.moc"
