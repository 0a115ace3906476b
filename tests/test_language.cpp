// The user's language for what the program adds: the chart's menu and Qt's own texts follow the
// system's language, German and French at least; the window's own texts never change. Run under
// several languages by CTest; an unknown one falls back to English.
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "ui/chartdrawing.h"
#include "ui/datenames.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

struct Expected {
    QString copyChart, print, yes;
};

Expected ForSystemLanguage()
{
    switch (QLocale().language()) {
    case QLocale::German:
        return {QStringLiteral("Diagramm kopieren"), QStringLiteral("Drucken…"), QStringLiteral("&Ja")};
    case QLocale::French:
        return {QStringLiteral("Copier le graphique"), QStringLiteral("Imprimer…"), QStringLiteral("&Oui")};
    default:
        return {QStringLiteral("Copy Chart"), QStringLiteral("Print…"), QStringLiteral("&Yes")};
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
        QVERIFY(h.chartMenu().SaveChart(svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString title = QStringLiteral("Ondrix %1, %2 12 2026").arg(weekday, month);
        QVERIFY2(text.contains(QStringLiteral("<title>%1</title>").arg(title.toHtmlEscaped())), qPrintable(title));
        QVERIFY(ChartJobName(h.state(), DateNamesOf(QLocale())).contains(month + QStringLiteral(" 12 2026")));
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
