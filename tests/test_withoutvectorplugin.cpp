// SPDX-License-Identifier: MIT
// Built into a folder of its own, where no ondrix-vector.so lies beside it: the window goes on,
// and only what needs the plugin (SVG files, printing) is refused, each time with its reason.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include "ui/calendar/calendarwindow.h"
#include "ui/export/vectordevices.h"
#include "nextdialog.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// The reason the loader gives for the plugin missing from this program's folder.
QString MissingPlugin()
{
    return QStringLiteral("no printing plugin at %1/%2")
        .arg(QCoreApplication::applicationDirPath(), QLatin1String(kVectorPluginFileName));
}

}  // namespace

struct Message {
    QString title, text;
};

// The message the next dialog shows, closed by its OK button.
static QTimer *ReadMessage(Message &message)
{
    return OnNextDialog([&message](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            widget->close();
            return;
        }
        message = {box->windowTitle(), box->text()};
        box->button(QMessageBox::Ok)->click();
    });
}

class TestWithoutVectorPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                    QLatin1String(kVectorPluginFileName)),
                 "this test must run from a folder without the plugin");
    }

    // An SVG file is not written, directly or through Save As…, and the reason names the missing
    // file; PNG and PDF files need no plugin and are written as ever.
    void svgFilesAreRefusedWithTheReason()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QString folder = QString::fromStdString(h.folder.path().string());
        const QString expected = QStringLiteral("SVG files cannot be written: the part of Ondrix that writes them is "
                                                "missing or damaged (%1).")
                                     .arg(MissingPlugin());

        QString error;
        QVERIFY(!h.chartExports().SaveChart(folder + QStringLiteral("/direct.svg"), &error));
        QCOMPARE(error, expected);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/direct.svg")));

        Message message;
        QPointer<QTimer> watch;
        OnNextDialog([&](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            dialog->setDirectory(folder);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("asked.png"));
            QTest::keyClick(dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);  // SVG
            watch = ReadMessage(message);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        h.chartExports().SaveChartAs();
        delete watch;  // a message that never came must not answer another test's
        QCOMPARE(message.text, QStringLiteral("The chart could not be saved as %1/asked.svg.\n\n%2").arg(folder, expected));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/asked.svg")));
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.svg*"), QStringLiteral(".*.svg*")}, QDir::Files | QDir::Hidden).isEmpty());

        for (const QString &name : {QStringLiteral("/chart.png"), QStringLiteral("/chart.pdf")}) {
            QVERIFY2(h.chartExports().SaveChart(folder + name, &error), qPrintable(error));
            QVERIFY(QFileInfo(folder + name).size() > 0);
        }
    }

    // Print… from the chart and from the calendar says why it cannot print.
    void printingSaysWhy()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QString expected =
            QStringLiteral("Ondrix cannot print: the part of Ondrix that prints is missing or damaged (%1).").arg(MissingPlugin());

        Message message;
        QPointer<QTimer> watch = ReadMessage(message);
        h.chartExports().PrintChart();
        delete watch;
        QCOMPARE(message.title, QStringLiteral("Cannot print"));
        QCOMPARE(message.text, expected);

        for (QAction *action : h.chartMenu().Actions())
            if (action->text() == QStringLiteral("Calendar…"))
                action->trigger();
        auto *calendar = h.w().findChild<CalendarWindow *>(QStringLiteral("frmCalendar"));
        QVERIFY(calendar);
        message = {};
        watch = ReadMessage(message);
        calendar->Print();
        delete watch;
        QCOMPARE(message.title, QStringLiteral("Cannot print"));
        QCOMPARE(message.text, expected);

    }
};

QTEST_MAIN(TestWithoutVectorPlugin)
#include "test_withoutvectorplugin.moc"
