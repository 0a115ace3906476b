// SPDX-License-Identifier: MIT
// The user's language for what the program adds: the chart's menu and Qt's own texts follow the
// system's language, German and French at least; the window's own texts never change. Run under
// several languages by CTest; an unknown one falls back to English.
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include <QPluginLoader>

#include "ui/chart/chartdrawing.h"
#include "ui/export/vectordevices.h"
#include "ui/plugins/ownplugin.h"
#include "ui/chart/chartreadings.h"
#include "ui/graph/chartview.h"
#include "ui/widgets/datenames.h"
#include "accessibilityevents.h"
#include "nextdialog.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

struct Expected {
    QString copyChart, print, yes;
    QString redSlider, birthMonth, physical;  // what assistive tools are told
    QString calendar, keepCurrent;            // the chart menu's newer items
    // What the chart's keys tell, each from the start of what is heard.
    QString readingPhysical, readingAll, speedFast, theFastest, crucialPhysical, noSound, keys;
    QString soundStopped, playingAll;  // heard only with a sound server, so looked up as the window would
    QString whoseValues;               // a person's name before their values, while comparing
    QString noPrintingPlugin;          // why a missing printing plugin is refused, %1 where it was looked for
};

Expected ForSystemLanguage()
{
    switch (QLocale().language()) {
    case QLocale::German:
        return {QStringLiteral("Diagramm kopieren"), QStringLiteral("Drucken…"), QStringLiteral("&Ja"),
                QStringLiteral("Hintergrund Rot"), QStringLiteral("Geburtsmonat"), QStringLiteral("Körperlich"),
                QStringLiteral("Kalender…"), QStringLiteral("Meinen Kalender aktuell halten"),
                QStringLiteral("Vorlesen: Körperlich."), QStringLiteral("Vorlesen: Alle Zyklen."),
                QStringLiteral("Wiedergabetempo: schnell."), QStringLiteral("Wiedergabetempo: schnell. Das schnellste."),
                QStringLiteral("Kritischer Tag: Körperlich."), QStringLiteral("Keine Tonausgabe: "),
                QStringLiteral("Diagrammtasten: Links und Rechts, ein Tag; Pos1 und Ende"),
                QStringLiteral("Ton angehalten."), QStringLiteral("Wiedergabe: Alle Zyklen."), QStringLiteral("%1: %2"),
                QStringLiteral("kein Druck-Plugin unter %1")};
    case QLocale::French:
        return {QStringLiteral("Copier le graphique"), QStringLiteral("Imprimer…"), QStringLiteral("&Oui"),
                QStringLiteral("Arrière-plan, rouge"), QStringLiteral("Mois de naissance"), QStringLiteral("Physique"),
                QStringLiteral("Calendrier…"), QStringLiteral("Garder mon calendrier à jour"),
                QStringLiteral("Lecture : Physique."), QStringLiteral("Lecture : Tous les cycles."),
                QStringLiteral("Vitesse de lecture audio : rapide."), QStringLiteral("Vitesse de lecture audio : rapide. La plus rapide."),
                QStringLiteral("Jour critique : Physique."), QStringLiteral("Pas de sortie audio : "),
                QStringLiteral("Touches du graphique : Gauche et Droite, un jour ; Début et Fin"),
                QStringLiteral("Son arrêté."), QStringLiteral("Lecture audio : Tous les cycles."), QStringLiteral("%1 : %2"),
                QStringLiteral("aucun module d’impression à l’emplacement %1")};
    default:
        return {QStringLiteral("Copy Chart"), QStringLiteral("Print…"), QStringLiteral("&Yes"),
                QStringLiteral("Background red"), QStringLiteral("Birth month"), QStringLiteral("Physical"),
                QStringLiteral("Calendar…"), QStringLiteral("Keep My Calendar Current"),
                QStringLiteral("Reading Physical."), QStringLiteral("Reading All cycles."),
                QStringLiteral("Sound speed fast."), QStringLiteral("Sound speed fast. The fastest."),
                QStringLiteral("Crucial day of Physical."), QStringLiteral("No sound output: "),
                QStringLiteral("Chart keys: Left and Right, a day; Home and End"),
                QStringLiteral("Sound stopped."), QStringLiteral("Playing All cycles."), QStringLiteral("%1: %2"),
                QStringLiteral("no printing plugin at %1")};
    }
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::SetUpTestApplication();
        qInfo() << "system language:" << QLocale::languageToString(QLocale().language());
    }

    void theChartsMenuSpeaksTheUsersLanguage()
    {
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        const QStringList actions = MenuOpenedByKey(h.chartView(), Qt::Key_Menu);
        const Expected expected = ForSystemLanguage();
        QCOMPARE(actions.value(0), expected.copyChart);
        QCOMPARE(actions.value(2), expected.print);
        QVERIFY2(actions.contains(expected.calendar), qPrintable(actions.join(QLatin1Char('|'))));
        QVERIFY2(actions.contains(expected.keepCurrent), qPrintable(actions.join(QLatin1Char('|'))));
    }

    // What the chart's keys tell a screen reader, in the user's language, the day's reading after it.
    void theChartKeysSpeakTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("told");
        const Expected expected = ForSystemLanguage();
        QTest::newRow("Down: one cycle") << "Down" << expected.readingPhysical + QLatin1Char(' ');
        QTest::newRow("four Downs: all again") << "Down Down Down Down" << expected.readingAll + QLatin1Char(' ');
        QTest::newRow("+: the speed") << "+" << expected.speedFast + QLatin1Char(' ');
        QTest::newRow("+ twice: no faster") << "+ +" << expected.theFastest + QLatin1Char(' ');
        QTest::newRow("Page Down of one cycle") << "Down PgDown" << expected.crucialPhysical + QLatin1Char(' ');
        QTest::newRow("P with no sound output") << "P" << expected.noSound;
        QTest::newRow("H: the keys") << "H" << expected.keys;
    }

    void theChartKeysSpeakTheUsersLanguage()
    {
        QFETCH(QString, keys);
        QFETCH(QString, told);
        WindowHarness h;
        QApplication::setActiveWindow(&h.w());
        h.tabs()->setCurrentIndex(1);
        ChartView *chart = h.chartView();
        chart->setFocus(Qt::TabFocusReason);
        const AccessibilityEvents listening;
        QVERIFY(listening.Active());
        for (const QString &key : keys.split(QLatin1Char(' ')))
            QTest::keySequence(chart, QKeySequence(key));
        const QStringList heard = listening.DescriptionsTold(chart);
        QVERIFY(!heard.isEmpty());
        QVERIFY2(heard.back().startsWith(told), qPrintable(heard.back()));
    }

    // The end of a sound and its start are told only where a sound server plays it: their texts,
    // from the translations the window loaded, in the keys' own words.
    void theSoundsWordsAreTranslatedToo()
    {
        WindowHarness h;
        const Expected expected = ForSystemLanguage();
        QCOMPARE(QCoreApplication::translate("ondrix::ChartKeys", "Sound stopped."), expected.soundStopped);
        QCOMPARE(QCoreApplication::translate("ondrix::ChartKeys", "Playing %1.")
                     .arg(QCoreApplication::translate("ondrix::ChartKeys", "All cycles")),
                 expected.playingAll);
    }

    // Why a missing printing plugin is refused, in the user's language.
    void aMissingPluginIsExplainedInTheUsersLanguage()
    {
        TempFolder folder;
        const std::filesystem::path missing = folder.path() / kVectorPluginFileName;
        QPluginLoader loader;
        QString error;
        QVERIFY(!LoadOwnPlugin<VectorDevices>(loader, missing, QT_TRANSLATE_NOOP("ondrix::OwnPlugin", "printing"), &error));
        QCOMPARE(error, ForSystemLanguage().noPrintingPlugin.arg(QString::fromStdString(missing.string())));
    }

    void theToolkitsOwnTextsToo()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), ForSystemLanguage().yes);
    }

    // The exports' titles and the print job name the chart's date in the user's language.
    void theExportsNameTheDateInTheUsersLanguage()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QString month = QLocale().monthName(12, QLocale::ShortFormat);  // kToday is in December
        const QString weekday = QLocale().dayName(6, QLocale::LongFormat);     // a Saturday
        const QString svg = QString::fromStdString((h.folder.path() / "chart.svg").string());
        QVERIFY(h.chartExports().SaveChart(svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString title = QStringLiteral("Ondrix %1, %2 12 2026").arg(weekday, month);
        QVERIFY2(text.contains(QStringLiteral("<title>%1</title>").arg(title.toHtmlEscaped())), qPrintable(title));
        QVERIFY(ChartJobName(h.state(), DateNamesOf(QLocale())).contains(month + QStringLiteral(" 12 2026")));
    }

    // The months question names the chart's date as the caption under the chart does.
    void theMonthsQuestionNamesTheDateInTheUsersLanguage()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        QString question;
        OnNextDialog([&](QWidget *dialog) {
            for (QLabel *label : dialog->findChildren<QLabel *>())
                question += label->text();
            static_cast<QDialog *>(dialog)->reject();
        });
        h.chartExports().ExportCrucialDays();
        const QString date = QString::fromStdString(LongDateText(kToday, DateNamesOf(QLocale())));
        QVERIFY2(question.contains(date), qPrintable(question + QStringLiteral(" / ") + date));
        QVERIFY2(date.startsWith(QLocale().dayName(6, QLocale::LongFormat)), qPrintable(date));
    }

    // What a screen reader hears is in the user's language, while the window's texts are not.
    void whatAssistiveToolsHearIsTranslated()
    {
        WindowHarness h;
        const Expected expected = ForSystemLanguage();
        auto *red = h.control("hsbColor", 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(red)->text(QAccessible::Name), expected.redSlider);
        QCOMPARE(h.control<QPushButton>("optColor", 1)->text(), QStringLiteral("Background"));
        // A tab is told as the pane it shows, never in another language than the pane.
        QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(h.tabs()->tabBar());
        QCOMPARE(tabs->childCount(), 3);
        for (int tab = 0; tab < 3; ++tab)
            QCOMPARE(tabs->child(tab)->text(QAccessible::Name), h.control("Frame", tab + 1)->accessibleName());
        QAccessibleInterface *month = QAccessible::queryAccessibleInterface(h.control("vscBirthdate", 1));
        QCOMPARE(month->text(QAccessible::Name),
                 expected.birthMonth + QStringLiteral(", ") + QLocale().standaloneMonthName(h.state().BirthParts[1]));
        QCOMPARE(month->text(QAccessible::Value), QLocale().standaloneMonthName(h.state().BirthParts[1]));
        h.tabs()->setCurrentIndex(1);
        const QString reading = h.chartView()->accessibleDescription();
        QVERIFY2(reading.startsWith(QLocale().dayName(6, QLocale::LongFormat)), qPrintable(reading));  // a Saturday
        QVERIFY2(reading.contains(expected.physical + QLatin1Char(' ')), qPrintable(reading));
    }

    // While comparing, the chart's summary names each person before their values, in the words
    // and punctuation of the user's language.
    void whoseReadingIsTranslated()
    {
        WindowHarness h;
        const Expected expected = ForSystemLanguage();
        h.model().SetPeople({{"Ann", Day(2000, 1, 1)}, {"Ben", Day(2000, 1, 8)}});
        h.model().ShowPerson({"Ann", Day(2000, 1, 1)});
        h.model().SetComparedPerson(Person{"Ben", Day(2000, 1, 8)});
        h.tabs()->setCurrentIndex(1);
        const QString summary = h.chartView()->accessibleDescription();
        for (const char *name : {"Ann", "Ben"})
            QVERIFY2(summary.contains(expected.whoseValues.arg(QLatin1String(name), expected.physical + QLatin1Char(' '))),
                     qPrintable(summary));
    }

    // Controls that draw the same words are heard by one name: the check box "Emotional Cycle"
    // as the colour selector "Emotional Cycle", each tab as its pane, the heading "Current Date"
    // as the button.
    void theSameWordsAreHeardAsOneName()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);  // the legend drawn
        QMultiHash<QString, QString> namesByWords;
        for (QWidget *widget : h.w().findChildren<QWidget *>()) {
            QString words;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                words = button->text();
            else if (auto *label = qobject_cast<QLabel *>(widget))
                words = label->text();
            words = words.simplified();
            if (!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) || words == QLatin1String("Ondrix"))
                continue;
            namesByWords.insert(words, QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name));
        }
        QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(h.tabs()->tabBar());
        for (int tab = 0; tab < tabs->childCount(); ++tab)
            namesByWords.insert(h.tabs()->tabText(tab), tabs->child(tab)->text(QAccessible::Name));
        for (int page = 1; page <= 3; ++page)
            namesByWords.insert(h.tabs()->tabText(page - 1), h.control("Frame", page)->accessibleName());
        QVERIFY(namesByWords.count(QStringLiteral("Emotional Cycle")) == 2);
        QVERIFY(namesByWords.count(QStringLiteral("Current Date")) >= 2);
        for (const QString &words : namesByWords.uniqueKeys()) {
            const QStringList names = namesByWords.values(words);
            QVERIFY2(QSet<QString>(names.begin(), names.end()).size() == 1,
                     qPrintable(words + QStringLiteral(": ") + names.join(QStringLiteral(" | "))));
        }
    }

    // What a screen reader hears of the window holds none of its English words under another
    // language: every name and description, of every control, on every page. ("Emotional" is
    // German too and "Axes" French, so they are not among the words looked for.)
    void noEnglishWordIsHeardInAnotherLanguage()
    {
        if (QLocale().language() == QLocale::English || QLocale().language() == QLocale::C
            || ForSystemLanguage().copyChart == QLatin1String("Copy Chart"))
            QSKIP("the program speaks English here");
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QStringList english{"Emotional Cycle", "Physical Cycle", "Intellectual Cycle", "Physical", "Intellectual",
                                  "Rulers", "Ruler", "Exit", "Visit Website", "You have lived", "Current Date",
                                  "Settings", "Graph", "Background", "Crucial Day", "Average", "Apply System",
                                  "Birthdate", "Graph Colors", "Day", "Month", "Year", "days"};
        QStringList heard;
        std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *face) {
            heard << face->text(QAccessible::Name) << face->text(QAccessible::Description);
            for (int i = 0; i < face->childCount(); ++i)
                if (QAccessibleInterface *child = face->child(i))
                    visit(child);
        };
        visit(QAccessible::queryAccessibleInterface(&h.w()));
        QVERIFY(heard.size() > 100);
        for (const QString &text : std::as_const(heard))
            for (const QString &word : english)
                QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, text)));
    }

    // A date read to a screen reader in the language's own words and order, from the locale;
    // English keeps the caption's form.
    void datesAreSaidInTheLanguagesOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("said");
        QTest::newRow("German") << "de_DE" << "Sonntag, 13. Dez. 2026";
        QTest::newRow("Austrian German") << "de_AT" << "Sonntag, 13. Dez. 2026";
        QTest::newRow("French") << "fr_FR" << "dimanche 13 déc. 2026";
        QTest::newRow("Spanish") << "es_ES" << "domingo, 13 de dic de 2026";
        QTest::newRow("English") << "en_US" << "Sunday, Dec 13 2026";
        QTest::newRow("no language") << "C" << "Sunday, Dec 13 2026";
    }

    void datesAreSaidInTheLanguagesOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, said);
        const DateNames names = DateNamesOf(QLocale(locale));
        const DateSerial sunday = *AddToDate(kToday, DateUnit::Day, 1);
        QCOMPARE(QString::fromStdString(SpokenDateText(sunday, names)), said);
        // The chart's reading of that day starts with it; the caption drawn keeps its form.
        AppState state;
        state.BirthDate = Day(1979, 10, 24);
        state.CurrentDate = kToday;
        QVERIFY(ChartReadings::Reading(state, 1, names).startsWith(said + QLatin1Char(':')));
        QVERIFY(QString::fromStdString(LongDateText(sunday, names)).endsWith(QStringLiteral(" 13 2026")));
    }

    // The chart's name gives its span with each day and month in the language's order.
    void theChartsSpanIsSaidInTheLanguagesOrder()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QString december = QLocale().monthName(12, QLocale::ShortFormat);  // the span ends Dec 28
        const QString lastDay = QLocale().language() == QLocale::German   ? QStringLiteral("28. ") + december
                                : QLocale().language() == QLocale::French ? QStringLiteral("28 ") + december
                                                                          : december + QStringLiteral(" 28");
        const QString name = h.chartView()->accessibleName();
        QVERIFY2(name.contains(lastDay + QStringLiteral(" 2026")), qPrintable(name + QStringLiteral(" / ") + lastDay));
    }

    void theWindowsOwnTextsStayAsTheyAre()
    {
        WindowHarness h;
        QTabBar *tabs = h.tabs()->tabBar();
        QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Graph"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("About Ondrix"));
        QCOMPARE(h.control<QPushButton>("Command1")->text(), QStringLiteral("Exit"));
        QCOMPARE(h.control<QPushButton>("cmdReset")->text(), QStringLiteral("Current Date"));
        QCOMPARE(h.w().windowTitle(), QStringLiteral("Ondrix "));
    }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
