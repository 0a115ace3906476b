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

#include "ui/chart/chartdrawing.h"
#include "ui/widgets/datenames.h"
#include "nextdialog.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

struct Expected {
    QString copyChart, print, yes;
    QString redSlider, birthMonth, physical;  // what assistive tools are told
};

Expected ForSystemLanguage()
{
    switch (QLocale().language()) {
    case QLocale::German:
        return {QStringLiteral("Diagramm kopieren"), QStringLiteral("Drucken…"), QStringLiteral("&Ja"),
                QStringLiteral("Hintergrund Rot"), QStringLiteral("Geburtsmonat"), QStringLiteral("Körperlich")};
    case QLocale::French:
        return {QStringLiteral("Copier le graphique"), QStringLiteral("Imprimer…"), QStringLiteral("&Oui"),
                QStringLiteral("Arrière-plan, rouge"), QStringLiteral("Mois de naissance"), QStringLiteral("Physique")};
    default:
        return {QStringLiteral("Copy Chart"), QStringLiteral("Print…"), QStringLiteral("&Yes"),
                QStringLiteral("Background red"), QStringLiteral("Birth month"), QStringLiteral("Physical")};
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
        QAccessibleInterface *month = QAccessible::queryAccessibleInterface(h.control("vscBirthdate", 1));
        QCOMPARE(month->text(QAccessible::Name), expected.birthMonth);
        QCOMPARE(month->text(QAccessible::Value), QLocale().standaloneMonthName(h.state().BirthParts[1]));
        h.tabs()->setCurrentIndex(1);
        const QString reading = h.chartView()->accessibleDescription();
        QVERIFY2(reading.startsWith(QLocale().dayName(6, QLocale::LongFormat)), qPrintable(reading));  // a Saturday
        QVERIFY2(reading.contains(expected.physical + QLatin1Char(' ')), qPrintable(reading));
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
