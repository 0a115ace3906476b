// SPDX-License-Identifier: MIT
// The main window on real widgets: start-up, pages, closing, where settings live, About.
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QMenu>
#include <QContextMenuEvent>
#include <QTimer>
#include <QtTest>

#include "nextdialog.h"
#include "ui/widgets/colorslider.h"
#include "ui/widgets/datefield.h"
#include "ui/about/aboutpage.h"
#include "ui/window/afterfirstframe.h"
#include "ui/workarounds/rawimage.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Sets a flag when its widget is painted.
class PaintSeen : public QObject {
public:
    PaintSeen(QWidget *widget, bool *painted) : QObject(widget), painted_(painted) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            *painted_ = true;
        return false;
    }

private:
    bool *painted_;
};

// Counts the addresses handed to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

void WriteFile(const std::filesystem::path &file, const std::string &bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

int VisibleFrames(frmMain &w)
{
    int visible = 0;
    for (int k = 1; k <= 3; ++k)
        visible += Find(w, "Frame", k)->isVisible() ? 1 : 0;
    return visible;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void startsOnAboutPageWithoutChart()
    {
        WindowHarness h;
        QVERIFY(h.w().isVisible());
        QCOMPARE(h.state().ActivePage, 3);
        QCOMPARE(h.tabs()->currentIndex(), 2);
        QCOMPARE(VisibleFrames(h.w()), 1);
        QVERIFY(h.control("Frame", 3)->isVisible());
        QVERIFY(h.chart.erased.empty());
        QCOMPARE(h.control<QLabel>("lblCycles", 4)->text(), QStringLiteral("Label4"));
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(h.control("Frame", k)->pos(), QPoint(12, 45));
        QCOMPARE(h.w().focusWidget(), h.tabs()->tabBar());
        QCOMPARE(h.w().windowTitle(), QStringLiteral("Ondrix "));
        QCOMPARE(h.w().size(), QSize(442, 356));
        const QList<QSize> iconSizes = h.w().windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));

        // First run: the defaults, shown in the six fields.
        QCOMPARE(h.state().BirthDate, 29152.0);
        QCOMPARE(h.state().CurrentDate, kToday);
        QCOMPARE(h.state().Colors, kDefaultColors);
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 1)), QStringLiteral("10"));
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 2)), QStringLiteral("24"));
        QCOMPARE(Text(h.control<DateField>("txtBirthdate", 3)), QStringLiteral("1979"));
        QCOMPARE(Text(h.control<DateField>("txtDate", 1)), QStringLiteral("12"));
        QCOMPARE(Text(h.control<DateField>("txtDate", 2)), QStringLiteral("12"));
        QCOMPARE(Text(h.control<DateField>("txtDate", 3)), QStringLiteral("2026"));
        QCOMPARE(h.state().DaysLived, 46368 - 29152);
        QCOMPARE(h.control<QLabel>("lblDays")->text(), QStringLiteral("You have lived  17216 days"));
    }

    void graphTabDrawsEveryTimeItIsChosen()
    {
        WindowHarness h;
        QTabBar *tabs = h.tabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(h.state().ActivePage, 2);
        QVERIFY(h.control("Frame", 2)->isVisible());
        QCOMPARE(VisibleFrames(h.w()), 1);
        QCOMPARE(h.chart.erased.size(), size_t{1});
        QCOMPARE(h.control<QLabel>("lblCycles", 7)->text().left(11), QStringLiteral(" Average : "));

        // Clicking the tab already selected shows its page again and draws again.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QVERIFY(h.control("Frame", 2)->isVisible());
        QCOMPARE(h.chart.erased.size(), size_t{2});

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(h.state().ActivePage, 1);
        QCOMPARE(VisibleFrames(h.w()), 1);
        QCOMPARE(h.chart.erased.size(), size_t{2});

        // The arrow keys on the tab strip change the page as well.
        tabs->setFocus();
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(h.state().ActivePage, 2);
        QCOMPARE(h.chart.erased.size(), size_t{3});
    }

    void closingSavesOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc on the tab strip") << "esc-tabs" << int(Qt::NoModifier);
        QTest::newRow("Shift+Esc on a slider") << "esc-slider" << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+Esc on a button") << "esc-button" << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Exit") << "exit" << 0;
        QTest::newRow("close box") << "close" << 0;
    }

    void closingSavesOnce()
    {
        QFETCH(QString, how);
        QFETCH(int, modifiers);
        WindowHarness h;
        h.model().SetChartDate(40000);
        h.model().SetColor(3, 0x123456);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        if (how == "esc-tabs")
            QTest::keyClick(h.tabs()->tabBar(), Qt::Key_Escape, mods);
        else if (how == "esc-slider")
            QTest::keyClick(h.control<ColorSlider>("hsbColor", 2), Qt::Key_Escape, mods);
        else if (how == "esc-button")
            QTest::keyClick(h.control<QPushButton>("cmdDayBack"), Qt::Key_Escape, mods);
        else if (how == "exit")
            QTest::mouseClick(h.control<QPushButton>("Command1"), Qt::LeftButton);
        else
            QApplication::sendEvent(h.w().windowHandle(), new QCloseEvent);
        QVERIFY(!h.w().isVisible());
        const SettingsRecord saved = h.Saved();
        // A second request finds the window unloaded already and writes nothing.
        std::filesystem::remove(h.folder.path() / kSettingsFileName);
        h.w().close();
        QVERIFY(!std::filesystem::exists(h.folder.path() / kSettingsFileName));
        QCOMPARE(saved.CurrentDate, 40000);
        QCOMPARE(saved.BirthDate, 29152);
        QCOMPARE(saved.Colors[3], 0x123456);
    }

    void otherKeysReachTheFocusedControl()
    {
        WindowHarness h;
        QScrollBar *red = h.control<ColorSlider>("hsbColor", 1);
        h.tabs()->setCurrentIndex(0);
        QApplication::setActiveWindow(&h.w());
        red->setFocus();
        QTest::keyClick(red, Qt::Key_Right);
        QCOMPARE(red->value(), 1);
        QVERIFY(h.w().isVisible());
    }

    void nextStartShowsTheNavigatedDate()
    {
        WindowHarness first;
        first.tabs()->setCurrentIndex(1);
        first.control<QPushButton>("cmdYearBack")->click();
        first.w().close();
        const SettingsRecord saved = first.Saved();
        QCOMPARE(saved.CurrentDate, kToday - 365);

        WindowHarness second(saved);
        QCOMPARE(Text(second.control<DateField>("txtDate", 3)), QStringLiteral("2025"));
        QCOMPARE(second.state().CurrentDate, kToday - 365);
        QCOMPARE(second.state().DaysLived, int(kToday - 365 - 29152));
    }

    // The record is on the disk a moment after a change, before the window closes: a crash or a
    // power cut then loses no more than that moment.
    void theRecordFollowsAChangeBeforeExit()
    {
        WindowHarness h;
        QTest::mouseClick(h.tabs()->tabBar(), Qt::LeftButton, {}, h.tabs()->tabBar()->tabRect(1).center());
        QTest::mouseClick(h.control<QPushButton>("cmdYearBack"), Qt::LeftButton);
        QTest::mouseClick(h.control<QPushButton>("cmdYearBack"), Qt::LeftButton);
        const DateSerial twoYearsBack = *AddToDate(kToday, DateUnit::Year, -2);
        QCOMPARE(h.state().CurrentDate, twoYearsBack);
        QTRY_COMPARE_WITH_TIMEOUT(h.Saved().CurrentDate, twoYearsBack, 10000);
        QCOMPARE(std::filesystem::file_size(h.folder.path() / kSettingsFileName), kSettingsRecordSize);
        QVERIFY(h.w().isVisible());
        // Exit still writes it.
        QTest::mouseClick(h.control<QPushButton>("cmdYearBack"), Qt::LeftButton);
        h.w().close();
        QCOMPARE(h.Saved().CurrentDate, *AddToDate(kToday, DateUnit::Year, -3));
    }

    void aboutTextIsReadWholeAndDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lines kept") << QByteArray("one\ntwo\n\n") << QStringLiteral("one\ntwo\n\n");
        QTest::newRow("UTF-8") << QByteArray("Καλημέρα") << QStringLiteral("Καλημέρα");
        QTest::newRow("Greek code page") << QByteArray("\xCA\xE1\xEB\xE7") << QStringLiteral("Καλη");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("NUL bytes") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
        QTest::newRow("broken UTF-8 read as Greek") << QByteArray("\xE2\x82 ok") << QStringLiteral("β‚ ok");
    }

    void aboutTextIsReadWholeAndDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        WindowHarness h(std::nullopt, false);
        WriteFile(h.folder.path() / "Ondrix.txt", bytes.toStdString());
        h.w().Form_Load();
        QCOMPARE(h.control<QPlainTextEdit>("Text1")->toPlainText(), shown);
        QVERIFY(h.control<QPlainTextEdit>("Text1")->isReadOnly());
        QCOMPARE(h.state().ActivePage, 3);
    }

    void unusableAboutTextLeavesTheBoxEmpty()
    {
        WindowHarness missing;  // the temporary program folder has no Ondrix.txt
        QCOMPARE(missing.control<QPlainTextEdit>("Text1")->toPlainText(), QString());
        QCOMPARE(missing.state().ActivePage, 3);
        QCOMPARE(missing.control<QLabel>("lblColor", 2)->text(), QStringLiteral("0"));  // start-up went on

        WindowHarness folder(std::nullopt, false);
        std::filesystem::create_directory(folder.folder.path() / "Ondrix.txt");
        folder.w().Form_Load();
        QCOMPARE(folder.control<QPlainTextEdit>("Text1")->toPlainText(), QString());
        QCOMPARE(folder.state().ActivePage, 3);
    }

    void longAboutTextWrapsAndScrolls()
    {
        WindowHarness h(std::nullopt, false);
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "A line that is long enough to need wrapping inside the narrow About box, number " +
                    std::to_string(i) + "\n";
        WriteFile(h.folder.path() / "Ondrix.txt", text);
        h.w().Form_Load();
        QPlainTextEdit *box = h.control<QPlainTextEdit>("Text1");
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        // The text opens at its start, and keyboard selection starts there.
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        QCOMPARE(box->textCursor().position(), 0);
        box->setFocus();
        QTest::keyClicks(box, "typed");
        QCOMPARE(box->toPlainText(), QString::fromStdString(text));
    }

    // Work held for the first frame runs after the window's first paint, in the order given;
    // once the frame is up, a job added runs from the loop's next turn, never inside its caller.
    void workWaitsForTheFirstFrame()
    {
        QWidget window;
        window.resize(200, 100);
        bool painted = false;
        PaintSeen seen(&window, &painted);
        AfterFirstFrame after(&window);
        QStringList ran;
        after.Add([&] {
            ran << (painted ? QStringLiteral("first, after a paint") : QStringLiteral("first, unpainted"));
            after.Add([&] { ran << QStringLiteral("added by the first"); });
            ran << QStringLiteral("first, done");
        });
        after.Add([&] { ran << QStringLiteral("second"); });
        QCoreApplication::processEvents();
        QVERIFY(ran.isEmpty());
        window.show();
        QTRY_COMPARE(ran, (QStringList{"first, after a paint", "first, done", "second", "added by the first"}));
        after.Add([&] { ran << QStringLiteral("late"); });
        QCOMPARE(ran.size(), 4);
        QTRY_COMPARE(ran.size(), 5);
        QVERIFY(after.Done());
    }

    // The start shows the About page: no chart is drawn, no Calendar or Days window is made and no
    // sound is loaded, before the first frame or after it.
    void theStartDrawsNothingItDoesNotShow()
    {
        WindowHarness h;
        QVERIFY(h.waitForFirstFrame());
        QCoreApplication::processEvents();
        QVERIFY(h.chart.erased.empty() && h.chart.strokes.empty() && h.chart.texts.empty());
        for (const QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(window == &h.w() || !window->isVisible(), qPrintable(window->objectName()));
        QVERIFY(h.w().findChild<QWidget *>(QStringLiteral("frmCalendar")) == nullptr);
        QVERIFY(h.w().findChild<QWidget *>(QStringLiteral("Days")) == nullptr);
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libQt6Multimedia"));
    }

    // When no place can keep the settings, the user is told once, at start-up, where it was tried.
    void settingsThatCannotBeKeptAreToldOnce()
    {
        WindowHarness h(std::nullopt, false);
        std::filesystem::create_directory(h.folder.path() / kSettingsFileName);  // a folder in the file's place
        h.w().Form_Load();
        QVERIFY(h.w().isVisible());
        // Told over the window, once it has been painted.
        QVERIFY(h.w().findChildren<QMessageBox *>(QStringLiteral("settingsLost")).isEmpty());
        QVERIFY(h.waitForFirstFrame());
        const QList<QMessageBox *> told = h.w().findChildren<QMessageBox *>(QStringLiteral("settingsLost"));
        QCOMPARE(told.size(), 1);
        QVERIFY(told.front()->text().contains(QString::fromStdString(h.folder.path().string())));
        told.front()->close();

        WindowHarness fine;
        QVERIFY(fine.waitForFirstFrame());
        QVERIFY(fine.w().findChildren<QMessageBox *>(QStringLiteral("settingsLost")).isEmpty());
    }

    // A save that fails at close (the disk full, the folder made read-only since the start) is
    // told, naming the folder, before the program ends; a close by a signal writes it to
    // standard error instead, with nobody to answer.
    void aSaveThatFailsAtCloseIsTold()
    {
        WindowHarness h;
        std::filesystem::remove(h.folder.path() / kSettingsFileName);
        std::filesystem::create_directory(h.folder.path() / kSettingsFileName);  // a folder in the file's place
        QString told;
        OnNextDialog([&](QWidget *box) {
            told = static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->accept();
        });
        QApplication::sendEvent(h.w().windowHandle(), new QCloseEvent);
        QVERIFY(!h.w().isVisible());
        QVERIFY2(told.contains(QString::fromStdString(h.folder.path().string())), qPrintable(told));

        WindowHarness quiet;
        std::filesystem::remove(quiet.folder.path() / kSettingsFileName);
        std::filesystem::create_directory(quiet.folder.path() / kSettingsFileName);
        quiet.w().CloseWithoutQuestions();
        quiet.w().close();
        QVERIFY(!quiet.w().isVisible());
        QVERIFY(quiet.w().findChildren<QMessageBox *>().isEmpty());
    }

    // In a right-to-left language the window keeps its layout: its tables place every control.
    void theWindowStaysLeftToRightInEveryLanguage()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        {
            WindowHarness h;
            QCOMPARE(h.w().layoutDirection(), Qt::LeftToRight);
            QTabBar *tabs = h.tabs()->tabBar();
            QVERIFY(tabs->tabRect(0).left() < tabs->tabRect(1).left());
            QVERIFY(tabs->tabRect(1).left() < tabs->tabRect(2).left());
            // The tabs end before the Exit button begins, as in English.
            const QRect exit = h.control<QPushButton>("Command1")->geometry();
            QVERIFY(tabs->mapTo(&h.w(), tabs->tabRect(2).topRight()).x() < exit.left());
            QCOMPARE(exit.topLeft(), QPoint(303, 12));
        }
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Under a right-to-left language the step buttons' arrows read as they point: each button
    // looks as it does in English, and back is not forth.
    void stepArrowsReadAsTheyPoint()
    {
        const auto buttons = [] {
            WindowHarness h;
            h.tabs()->setCurrentIndex(1);
            return std::pair{h.control<QPushButton>("cmdDayBack")->grab().toImage(),
                             h.control<QPushButton>("cmdDayForth")->grab().toImage()};
        };
        const auto [back, forth] = buttons();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const auto [backRtl, forthRtl] = buttons();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(back != forth);
        QCOMPARE(backRtl, back);
        QCOMPARE(forthRtl, forth);
    }

    // The chart's menu reads in the direction of its words, as a whole: English words stay left
    // to right under a right-to-left language; right-to-left words make it right to left.
    void theChartsMenuFollowsItsWords_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("language");
        QTest::addColumn<QString>("words");
        QTest::addColumn<Qt::LayoutDirection>("menu");
        QTest::newRow("English") << Qt::LeftToRight << QString() << Qt::LeftToRight;
        QTest::newRow("Hebrew without its words") << Qt::RightToLeft << QString() << Qt::LeftToRight;
        QTest::newRow("Hebrew with its words") << Qt::RightToLeft << QStringLiteral("\u05E9\u05DE\u05D5\u05E8\u2026")
                                               << Qt::RightToLeft;
    }

    void theChartsMenuFollowsItsWords()
    {
        QFETCH(Qt::LayoutDirection, language);
        QFETCH(QString, words);
        QFETCH(Qt::LayoutDirection, menu);
        QApplication::setLayoutDirection(language);
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        if (!words.isEmpty())
            for (QAction *action : h.chartView()->actions())
                action->setText(words);
        std::optional<Qt::LayoutDirection> shown;
        QString first;
        QTimer::singleShot(0, [&] {
            if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = popup->layoutDirection();
                first = popup->actions().value(0)->text();
                popup->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), h.chartView()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(h.chartView(), &event);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(shown);
        QCOMPARE(*shown, menu);
        QVERIFY(!first.isEmpty());
    }

    void websiteButtonHandsTheAddressOverOnEachClick()
    {
        WindowHarness h;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QTest::mouseClick(h.control<QPushButton>("cmdWebsite"), Qt::LeftButton);
        QTest::mouseClick(h.control<QPushButton>("cmdWebsite"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.first(), QUrl(QString::fromLatin1(kWebsiteAddress)));

        // With nothing on the desktop to open it, the click goes unnoticed: no message, no other
        // window, and the program goes on.
        const auto shown = [] {
            int windows = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                windows += widget->isVisible() ? 1 : 0;
            return windows;
        };
        const int before = shown();
        QTest::mouseClick(h.control<QPushButton>("cmdWebsite"), Qt::LeftButton);
        QCOMPARE(shown(), before);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(h.w().isVisible());
    }

    void aboutPictureIsShownAtItsOwnSize()
    {
        WindowHarness h;
        PictureBox *picture = h.control<PictureBox>("Picture2");
        QCOMPARE(picture->geometry(), QRect(3, 9, 420, 288));
        // The mottled green of the texture, painted where nothing lies on it.
        const QColor texture = picture->grab().toImage().pixelColor(10, 280);
        QVERIFY(texture.green() > texture.red() && texture.green() > texture.blue());
    }

    // The program shows pictures unpacked at build time; they must be the committed artwork,
    // transparency included.
    void embeddedPicturesMatchTheirArtwork_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("png");
        QTest::newRow("about") << ":/about.raw" << "about.png";
        QTest::newRow("about 2x") << ":/about@2x.raw" << "about@2x.png";
        QTest::newRow("icon 16") << ":/ondrix-16.raw" << "icons/ondrix-16.png";
        QTest::newRow("icon 32") << ":/ondrix-32.raw" << "icons/ondrix-32.png";
    }

    void embeddedPicturesMatchTheirArtwork()
    {
        QFETCH(QString, raw);
        QFETCH(QString, png);
        const QImage shown = RawImage(raw);
        QImage artwork(QStringLiteral(ONDRIX_RESOURCES "/") + png);
        QVERIFY(!artwork.isNull());
        artwork.setDevicePixelRatio(1.0);  // the reader takes it from "@2x" in the name
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 artwork.convertToFormat(QImage::Format_ARGB32));
    }

    void missingRawPictureGivesNoImage()
    {
        QVERIFY(RawImage(QStringLiteral(":/no-such.raw")).isNull());
    }

    // A classic family is served by its installed substitute, named alone; a character that
    // family lacks is still drawn from another installed font.
    void fontsUseOneInstalledFamilyAndStillFallBack()
    {
        const QFont font = MakeFont(kWindowFont);
        QCOMPARE(font.families(), QStringList{QStringLiteral("Liberation Sans")});
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));

        const QString snowman(QChar(0x2603));
        QVERIFY(!QRawFont::fromFont(font).supportsCharacter(snowman.front()));
        QTextLayout layout(snowman, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs.front().rawFont().familyName() != QStringLiteral("Liberation Sans"));
        QVERIFY(runs.front().glyphIndexes().front() != 0);
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
