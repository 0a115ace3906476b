// SPDX-License-Identifier: MIT
// The People dialog on real widgets: add, refuse, edit, show, compare and remove, with the
// Settings page, the chart and the files following.
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>
#include <QAction>
#include <QtTest>
#include <functional>

#include "ui/widgets/datefield.h"
#include "storage/peoplefile.h"
#include "ui/days/dayswindow.h"
#include "ui/people/comparedialog.h"
#include "ui/people/peopledialog.h"
#include "nextdialog.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Fills the person form and presses OK.
void Answer(QWidget *form, const QString &name, QDate birth = {})
{
    form->findChild<QLineEdit *>(QStringLiteral("name"))->setText(name);
    if (birth.isValid())
        form->findChild<QDateEdit *>(QStringLiteral("birth"))->setDate(birth);
    QMetaObject::invokeMethod(form, "accept");
}

QStringList Names(QTreeWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(1);
    return names;
}

}  // namespace

class PeopleDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void addEditRefuseShowAndRemove()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)));
        h.tabs()->setCurrentIndex(1);
        PeopleDialog dialog(h.model(), h.folder.path(), &h.w());
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));

        // Add proposes the birth date shown: the first person is the user in two keystrokes.
        QDate proposed;
        OnNextDialog([&](QWidget *form) {
            proposed = form->findChild<QDateEdit *>(QStringLiteral("birth"))->date();
            Answer(form, QStringLiteral("  Me  "));
        });
        dialog.Add();
        QCOMPARE(proposed, QDate(1979, 10, 24));
        QCOMPARE(Names(list), QStringList{"Me"});
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("\u2713"));  // marked as shown
        QCOMPARE(LoadPeople(h.folder.path()).people, (std::vector<Person>{{"Me", Day(1979, 10, 24)}}));

        // A name taken, without regard to case, is refused and the form stays with what was typed.
        QString refusal;
        bool stayedOpen = false;
        OnNextDialog([&](QWidget *form) {
            Answer(form, QStringLiteral("ME"));
            refusal = form->findChild<QLabel *>(QStringLiteral("problem"))->text();
            stayedOpen = form->isVisible();
            QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("name"))->text(), QStringLiteral("ME"));
            Answer(form, QString());
            QVERIFY(form->isVisible());  // an empty name is refused too
            QMetaObject::invokeMethod(form, "reject");
        });
        dialog.Add();
        QVERIFY(stayedOpen);
        QVERIFY2(refusal.contains(QLatin1String("already")), qPrintable(refusal));
        QCOMPARE(Names(list), QStringList{"Me"});

        OnNextDialog([&](QWidget *form) { Answer(form, QStringLiteral("Łucja"), QDate(2010, 3, 1)); });
        dialog.Add();
        QCOMPARE(Names(list), (QStringList{"Łucja", "Me"}));  // sorted by name

        // Edit renames; the list and the file follow.
        list->setCurrentItem(list->topLevelItem(0));
        OnNextDialog([&](QWidget *form) { Answer(form, QStringLiteral("Lucy"), QDate(2010, 3, 2)); });
        dialog.Edit();
        QCOMPARE(Names(list), (QStringList{"Lucy", "Me"}));
        QCOMPARE(LoadPeople(h.folder.path()).people.front(), (Person{"Lucy", Day(2010, 3, 2)}));

        // Show makes Lucy the one shown, through the Settings page's fields; the chart keeps the
        // day it was stepped to.
        QTest::mouseClick(h.control<QPushButton>("cmdYearBack"), Qt::LeftButton);
        const DateSerial stepped = h.state().CurrentDate;
        list->setCurrentItem(list->topLevelItem(0));
        dialog.Show();
        QCOMPARE(h.state().CurrentDate, stepped);
        QCOMPARE(h.state().ChosenPerson, std::string("Lucy"));
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 1)), QStringLiteral("3"));
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 2)), QStringLiteral("2"));
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 3)), QStringLiteral("2010"));
        QCOMPARE(h.state().BirthDate, Day(2010, 3, 2));
        QCOMPARE(h.control<QLabel>("lblDays")->text(),
                 QStringLiteral("You have lived %1 days").arg(int(Day(2001, 4, 30) - Day(2010, 3, 2))));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("\u2713"));
        QCOMPARE(list->topLevelItem(1)->text(0), QString());

        // The birth date of the one shown corrected: the chart follows, as it follows a new name.
        list->setCurrentItem(list->topLevelItem(0));
        OnNextDialog([&](QWidget *form) { Answer(form, QStringLiteral("Lucy"), QDate(2010, 3, 5)); });
        dialog.Edit();
        QCOMPARE(h.state().BirthDate, Day(2010, 3, 5));
        QCOMPARE(h.state().CurrentDate, stepped);
        QCOMPARE(h.state().ChosenPerson, std::string("Lucy"));
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 2)), QStringLiteral("5"));
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("\u2713"));

        // Remove asks first: no keeps, yes removes.
        list->setCurrentItem(list->topLevelItem(1));
        OnNextDialog([](QWidget *box) { static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click(); });
        dialog.Remove();
        QCOMPARE(Names(list), (QStringList{"Lucy", "Me"}));
        OnNextDialog([](QWidget *box) { static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click(); });
        dialog.Remove();
        QCOMPARE(Names(list), QStringList{"Lucy"});
        QCOMPARE(LoadPeople(h.folder.path()).people.size(), 1u);

        // The record follows as if the date had been set by hand.
        h.w().close();
        QCOMPARE(h.Saved().BirthDate, Day(2010, 3, 5));
    }

    // With a person shown, the caption, the chart's name and the proposed file names carry the
    // name; the same window without people proposes what it always did.
    void whoIsShownIsAlwaysVisible()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2026, 12, 13)));
        h.tabs()->setCurrentIndex(1);
        QCOMPARE(Caption(h), QStringLiteral("Sunday, Dec 13 2026"));
        QCOMPARE(h.chartExports().ProposedFileName(), QStringLiteral("Ondrix chart 2026-12-13.png"));
        QCOMPARE(h.chartView()->accessibleName(), QStringLiteral("Biorhythm chart, Nov 27 to Dec 29 2026"));

        h.model().SetPeople({{"Ann/../x", Day(1979, 10, 24)}, {"Bo", Day(1979, 10, 24)}, {"Cy", Day(1990, 1, 1)}});
        h.model().SetChosenPerson("Bo");  // born the same day as Ann: the one last chosen
        h.graph().DrawGraph();
        QCOMPARE(Caption(h), QStringLiteral("Bo \u2014 Sunday, Dec 13 2026"));
        QCOMPARE(h.chartExports().ProposedFileName(), QStringLiteral("Bo chart 2026-12-13.png"));
        QCOMPARE(h.chartView()->accessibleName(), QStringLiteral("Bo: Biorhythm chart, Nov 27 to Dec 29 2026"));

        h.model().SetChosenPerson({});
        h.graph().DrawGraph();
        // A name steers no path.
        QCOMPARE(h.chartExports().ProposedFileName(), QStringLiteral("Ann_.._x chart 2026-12-13.png"));

        // Compared: both names, and the other person's curves dashed in the same colours.
        const auto solid = h.chart.strokes.size();
        h.model().SetComparedPerson(Person{"Cy", Day(1990, 1, 1)});
        h.graph().DrawGraph();
        // The caption becomes the key: a sample and a name each, then the date.
        QCOMPARE(Caption(h), QStringLiteral(" \u2014 Sunday, Dec 13 2026"));
        QCOMPARE(h.chart.texts[h.chart.texts.size() - 3].text, std::string("Ann/../x"));
        QCOMPARE(h.chart.texts[h.chart.texts.size() - 2].text, std::string("Cy"));
        std::size_t dashed = 0;
        for (const auto &stroke : h.chart.strokes)
            dashed += stroke.style == DrawStyle::Dashed && stroke.width == 2 ? 1 : 0;
        QCOMPARE(dashed, std::size_t(3 * 33 + 3));
        QCOMPARE(h.chart.strokes.size(), solid + 3 * 33 + 2 * 3);
        // Both in the proposed name, joined by a word: no "&" in a file's name.
        QCOMPARE(h.chartExports().ProposedFileName(), QStringLiteral("Ann_.._x and Cy chart 2026-12-13.png"));
    }

    // Showing the compared person swaps the two; with the one shown so far not in the list, the
    // comparison ends. Nobody is ever compared with themselves, nor with the same birth date.
    void showingTheComparedPersonSwapsTheTwo()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2026, 12, 13)));
        h.tabs()->setCurrentIndex(1);
        h.model().SetPeople({{"Anna", Day(1979, 10, 24)}, {"Mum", Day(1950, 5, 6)}, {"Twin", Day(1979, 10, 24)}});
        QVERIFY(SavePeople(h.folder.path(), h.state().People));  // the dialog opens on the file's list
        h.model().SetChosenPerson("Anna");
        h.model().SetComparedPerson(h.state().People[1]);
        const auto pick = [](QWidget *dialog, const QString &name) {
            auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                if (list->topLevelItem(i)->text(1) == name)
                    list->setCurrentItem(list->topLevelItem(i));
        };
        bool compareForShown = true, compareForTwin = true, compareForOther = false;
        OnNextDialog([&](QWidget *dialog) {
            auto *compare = dialog->findChild<QPushButton *>(QStringLiteral("compare"));
            pick(dialog, QStringLiteral("Anna"));
            compareForShown = compare->isEnabled();
            pick(dialog, QStringLiteral("Twin"));
            compareForTwin = compare->isEnabled();
            pick(dialog, QStringLiteral("Mum"));
            compareForOther = compare->isEnabled();
            dialog->findChild<QPushButton *>(QStringLiteral("show"))->click();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        h.chartMenu().ShowPeople();
        QVERIFY(!compareForShown);
        QVERIFY(!compareForTwin);
        QVERIFY(compareForOther);
        QCOMPARE(h.state().BirthDate, Day(1950, 5, 6));
        QVERIFY(h.state().ComparedPerson);
        QCOMPARE(h.state().ComparedPerson->name, std::string("Anna"));
        QCOMPARE(h.chart.texts[h.chart.texts.size() - 3].text, std::string("Mum"));
        QCOMPARE(h.chart.texts[h.chart.texts.size() - 2].text, std::string("Anna"));

        // The compared birth date set on the Settings page: no comparison is drawn, and the menu
        // offers none to hide.
        const auto hideComparison = [&] {
            for (QAction *action : h.chartMenu().Actions())
                if (action->text() == QLatin1String("Hide Comparison"))
                    return action;
            return static_cast<QAction *>(nullptr);
        };
        QVERIFY(hideComparison() && hideComparison()->isVisible());
        h.tabs()->setCurrentIndex(0);
        WindowProbe::Settings(h.w()).Dates().FillDateFields(DateGroup::Birth, CalendarDateOf(Day(1979, 10, 24)));
        h.tabs()->setCurrentIndex(1);
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
        QCOMPARE(Caption(h), QStringLiteral("Anna \u2014 Sunday, Dec 13 2026"));
        QVERIFY(!hideComparison()->isVisible());

        // Shown by a date nobody in the list has: showing the compared one ends the comparison.
        WindowProbe::Settings(h.w()).Dates().FillDateFields(DateGroup::Birth, CalendarDateOf(Day(1960, 1, 1)));
        QCOMPARE(h.state().BirthDate, Day(1960, 1, 1));
        OnNextDialog([&](QWidget *dialog) {
            pick(dialog, QStringLiteral("Anna"));
            dialog->findChild<QPushButton *>(QStringLiteral("show"))->click();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        h.chartMenu().ShowPeople();
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
        QVERIFY(!h.state().ComparedPerson);
        QCOMPARE(Caption(h), QStringLiteral("Anna \u2014 Sunday, Dec 13 2026"));
    }

    // An empty list says how to add someone; the days lived are counted to the chart's date,
    // which the column's head names.
    void theListSaysHowToBeginAndToWhichDayItCounts()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2026, 12, 13)));
        {
            PeopleDialog empty(h.model(), h.folder.path(), &h.w());
            const QString hint = empty.findChild<QLabel *>(QStringLiteral("status"))->text();
            QVERIFY2(hint.contains(QLatin1String("Add")), qPrintable(hint));
        }
        h.model().SetPeople({{"Anna", Day(1980, 1, 1)}});
        h.model().SetChartDate(Day(2001, 4, 30));  // the chart stepped away from the Settings page's date
        PeopleDialog dialog(h.model(), h.folder.path(), &h.w());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("status"))->text(), QString());
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
        const QString head = list->headerItem()->text(3);
        QVERIFY2(head.contains(QLatin1String("2001")) && head.contains(QLatin1String("30")), qPrintable(head));
        QCOMPARE(list->topLevelItem(0)->text(3), QLocale().toString(int(Day(2001, 4, 30) - Day(1980, 1, 1))));
    }

    void compareShowsTheFormulasValues()
    {
        const QStringList lines = CompareDialog::Lines({"A", Day(2000, 2, 28)}, {"B", Day(2000, 3, 1)});
        QCOMPARE(lines, (QStringList{"Physical: 83 %", "Emotional: 86 %", "Intellectual: 88 %", "Mean: 85 %"}));
    }

    // A name is text wherever the windows show it: the list, the Remove question, the Compare
    // heading. As markup, <img src=/dev/zero> would read the device until memory ran out.
    void namesAreTextNeverMarkup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("an image of a device") << QStringLiteral("<img src=/dev/zero>");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
        QTest::newRow("an entity and a tag") << QStringLiteral("Tom &amp; <i>Jerry</i>");
    }

    void namesAreTextNeverMarkup()
    {
        QFETCH(QString, name);
        WindowHarness h(Record(Day(1980, 5, 17), Day(2001, 4, 30)), false);
        // Anna is shown, born on the record's birth date.
        QVERIFY(SavePeople(h.folder.path(), {{"Anna", Day(1980, 5, 17)}, {name.toStdString(), Day(1990, 1, 1)}}));
        h.w().Form_Load();
        QVERIFY(h.waitForFirstFrame());
        PeopleDialog dialog(h.model(), h.folder.path(), &h.w());
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
        QVERIFY(Names(list).contains(name));
        list->setCurrentItem(list->topLevelItem(int(Names(list).indexOf(name))));

        QString asked;
        Qt::TextFormat askedAs = Qt::AutoText;
        OnNextDialog([&](QWidget *box) {
            auto *question = static_cast<QMessageBox *>(box);
            asked = question->text();
            askedAs = question->textFormat();
            question->button(QMessageBox::No)->click();
        });
        dialog.Remove();
        QCOMPARE(askedAs, Qt::PlainText);
        QVERIFY(asked.contains(name));

        QStringList headings;
        QList<Qt::TextFormat> formats;
        OnNextDialog([&](QWidget *compare) {
            for (QLabel *label : compare->findChildren<QLabel *>()) {
                headings << label->text();
                formats << label->textFormat();
            }
            QMetaObject::invokeMethod(compare, "reject");
        });
        dialog.Compare();
        const qsizetype heading = headings.indexOf(QStringLiteral("Anna and %1").arg(name));
        QVERIFY2(heading >= 0, qPrintable(headings.join(QLatin1Char('|'))));
        QCOMPARE(formats.at(heading), Qt::PlainText);
        QCOMPARE(Names(list).size(), 2);  // nothing removed on No
    }

    // Another copy of the program adds someone while this one runs: the People dialog shows them.
    void theDialogShowsWhatAnotherCopyAdded()
    {
        WindowHarness h(Record(Day(1980, 5, 17), Day(2001, 4, 30)), false);
        QVERIFY(SavePeople(h.folder.path(), {{"Anna", Day(1980, 5, 17)}}));
        h.w().Form_Load();
        QCOMPARE(ChangePeople(h.folder.path(), {PeopleChange::Kind::Add, {}, {"Bob", Day(1990, 1, 1)}}).outcome,
                 PeopleChanged::Outcome::Done);
        QStringList shown;
        OnNextDialog([&](QWidget *dialog) {
            shown = Names(dialog->findChild<QTreeWidget *>(QStringLiteral("list")));
            QMetaObject::invokeMethod(dialog, "reject");
        });
        h.chartMenu().ShowPeople();
        QCOMPARE(shown, (QStringList{"Anna", "Bob"}));
    }

    // A damaged people file never stops the program: it is kept aside and the user told once.
    void aDamagedFileIsSetAsideAndTold()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)), false);
        std::ofstream(h.folder.path() / kPeopleFileName) << R"([{"name": "Anna", "birth": "1980-05-17"}, 42])";
        h.w().Form_Load();
        QVERIFY(h.w().isVisible());
        QVERIFY(h.waitForFirstFrame());
        auto *box = h.w().findChild<QMessageBox *>(QStringLiteral("peopleDamaged"));
        QVERIFY(box);
        QVERIFY(box->text().contains(QLatin1String("people.json.damaged")));
        QCOMPARE(h.state().People, (std::vector<Person>{{"Anna", Day(1980, 5, 17)}}));
        QVERIFY(std::filesystem::exists(h.folder.path() / "people.json.damaged"));
        box->close();
    }

    // An edit that another copy made impossible meanwhile (the person removed) is refused, and
    // the chart keeps the person and date it showed.
    void aRefusedEditLeavesTheChart()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)), false);
        QVERIFY(SavePeople(h.folder.path(), {{"Anna", Day(1979, 10, 24)}}));
        h.w().Form_Load();
        QVERIFY(h.waitForFirstFrame());
        h.model().SetChosenPerson("Anna");
        PeopleDialog dialog(h.model(), h.folder.path(), &h.w());
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("list"));
        list->setCurrentItem(list->topLevelItem(0));
        QCOMPARE(ChangePeople(h.folder.path(), {PeopleChange::Kind::Remove, "Anna", {}}).outcome, PeopleChanged::Outcome::Done);
        QString warned;
        OnNextDialog([&](QWidget *form) {
            OnNextDialog([&](QWidget *box) {
                warned = static_cast<QMessageBox *>(box)->text();
                QMetaObject::invokeMethod(box, "accept");
            });
            Answer(form, QStringLiteral("Anne"), QDate(1979, 10, 25));
        });
        dialog.Edit();
        QVERIFY2(warned.contains(QLatin1String("removed from the list")), qPrintable(warned));
        QCOMPARE(h.state().BirthDate, Day(1979, 10, 24));
        QCOMPARE(h.state().ChosenPerson, std::string("Anna"));
    }

    // A list that can be neither read whole nor kept aside is told of once, however often it is
    // read again for a person asked for on the bus.
    void aDamagedFileThatStaysIsToldOnce()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)), false);
        std::ofstream(h.folder.path() / kPeopleFileName) << R"([{"name": "Anna", "birth": "1980-05-17"}, 42])";
        std::ofstream(h.folder.path() / "people.json.damaged") << "taken";
        for (int n = 2; n < 1000; ++n)
            std::ofstream(h.folder.path() / ("people.json.damaged." + std::to_string(n))) << "taken";
        h.w().Form_Load();
        QVERIFY(h.waitForFirstFrame());
        const auto boxes = [&] { return h.w().findChildren<QMessageBox *>(QStringLiteral("peopleDamaged")); };
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().front()->text().contains(QLatin1String("kept aside either")));
        for (int asked = 0; asked < 3; ++asked)
            h.w().ShowPersonOnDay(std::string("Anna"), Day(2030, 1, 1));
        QCOMPARE(boxes().size(), 1);
        boxes().front()->close();
        QTRY_COMPARE(boxes().size(), 0);
        h.w().ShowPersonOnDay(std::string("Anna"), Day(2030, 1, 2));
        QCOMPARE(boxes().size(), 0);
        QCOMPARE(h.state().CurrentDate, Day(2030, 1, 2));
    }

    // A hundred-character name neither widens the windows past a screen nor scrolls the People
    // list's other columns out of sight; it is cut with "…" and kept whole where it is read out.
    void aLongNameKeepsTheWindowsInBounds()
    {
        WindowHarness h(Record(Day(1979, 10, 24), Day(2001, 4, 30)), false);
        h.w().Form_Load();
        QVERIFY(h.waitForFirstFrame());
        DaysWindow *days = h.openDays();
        QTRY_VERIFY(days->isVisible());
        const int daysWidth = days->width();
        const std::string name = "Anna-Maria <b>\"Ōkami\"</b> & O'Neil-" + std::string(64, 'x');
        h.model().SetPeople({{"Bo", Day(1979, 10, 24)}, {name, Day(1990, 1, 1)}});
        h.model().SetChosenPerson("Bo");
        h.model().SetComparedPerson(Person{name, Day(1990, 1, 1)});
        QCoreApplication::processEvents();
        QVERIFY(days->findChild<QComboBox *>(QStringLiteral("whose"))->isVisible());
        QCOMPARE(days->width(), daysWidth);

        PeopleDialog people(h.model(), h.folder.path(), &h.w());
        people.show();
        auto *list = people.findChild<QTreeWidget *>(QStringLiteral("list"));
        QCOMPARE(list->topLevelItem(0)->text(1), QString::fromStdString(name));  // sorted by name
        list->setCurrentItem(list->topLevelItem(0), 1);
        QCoreApplication::processEvents();
        QVERIFY2(list->horizontalScrollBar()->value() == 0 && list->header()->length() <= list->viewport()->width() + 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(list->header()->length()).arg(list->viewport()->width())));

        CompareDialog compare({"Bo", Day(1979, 10, 24)}, {name, Day(1990, 1, 1)}, &h.w());
        QVERIFY2(compare.sizeHint().width() < 640, qPrintable(QString::number(compare.sizeHint().width())));
        QVERIFY(compare.findChild<QLabel *>(QStringLiteral("result"))->accessibleName().contains(QString::fromStdString(name)));
    }

private:
    static QString Caption(const WindowHarness &h) { return QString::fromStdString(h.chart.texts.back().text); }
};

QTEST_MAIN(PeopleDialogTest)
#include "test_peopledialog.moc"
