// SPDX-License-Identifier: MIT
// The chart's exports as a user meets them: printed as drawn, legends in colour, names kept,
// files replaced in place where only they may be written, the months' range said, pictures
// that say their size. Run as an ordinary user (CTest runs it as nobody when the tests run as
// root), so that a folder can refuse to be written.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

#include "ui/chart/chartdrawing.h"
#include "ui/export/chartprinting.h"
#include "nextdialog.h"
#include "ui/export/chartexport.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// As the user types a name into the dialog's own field.
void Type(QFileDialog *dialog, const QString &name)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
}

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page as pixels, and whether a colour close to the given one shows below the chart.
bool ColourBelowChart(const QString &pdf, QColor colour)
{
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     pdf, pdf});
    const QImage page(pdf + QStringLiteral(".png"));
    // The chart's black ground ends where its last mostly black row is; the legend lies below.
    int below = 0;
    for (int y = 0; y < page.height(); ++y) {
        int black = 0;
        for (int x = 0; x < page.width(); ++x)
            black += page.pixelColor(x, y).lightness() < 20 ? 1 : 0;
        if (black > page.width() / 3)
            below = y + 1;
    }
    for (int y = below; y < page.height(); ++y)
        for (int x = 0; x < page.width() / 3; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 30 && qAbs(c.green() - colour.green()) < 30 && qAbs(c.blue() - colour.blue()) < 30)
                return true;
        }
    return false;
}

QString ReadAll(const std::filesystem::path &file)
{
    QFile in(QString::fromStdString(file.string()));
    in.open(QIODevice::ReadOnly);
    return QString::fromUtf8(in.readAll());
}

}  // namespace

class ExportsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::SetUpTestApplication();
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));  // the dialogs open in it
    }

    // The printer gets the PDF's vector drawing, with the legend beneath in its curves' colours.
    void printingDrawsWhatThePdfHolds()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QString pdf = QString::fromStdString((h.folder.path() / "printed.pdf").string());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const ChartDrawing drawing = MakeChartDrawing(h.state(), {}, EnglishDateNames(), h.chartView()->Image(), QFont());
        PrintChartTo(printer, drawing, ChartJobName(h.state(), EnglishDateNames()));
        QCOMPARE(ChartJobName(h.state(), EnglishDateNames()), QStringLiteral("Ondrix chart, Dec 12 2026"));
        QCOMPARE(printer.docName(), QStringLiteral("Ondrix chart, Dec 12 2026"));
        const QString images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QCOMPARE(images.count(QLatin1Char('\n')), 2);  // the list's heading only: no picture inside
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (int row = 4; row <= 7; ++row)
            QVERIFY2(text.contains(h.control<QLabel>("lblCycles", row)->text().trimmed()), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Dec 12 2026")));  // the caption, drawn as text
        // Each cycle's row carries its curve's colour: yellow, green and red by default.
        for (const QColor colour : {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)})
            QVERIFY2(ColourBelowChart(pdf, colour), qPrintable(colour.name()));

        // Save as PDF draws the same page.
        const QString saved = QString::fromStdString((h.folder.path() / "saved.pdf").string());
        QVERIFY(h.chartExports().SaveChart(saved));
        for (const QColor colour : {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)})
            QVERIFY2(ColourBelowChart(saved, colour), qPrintable(colour.name()));
    }

    // The print job is named for the people, in the PDF's own information as text: & < > " ; ,
    // and a line break in a name leave it whole, read back by pdfinfo.
    void aPrintJobNamesThePeopleAsText()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        h.model().SetPeople({{"Anna & Co", h.state().BirthDate}, {"<Ben> \"B\"; x,\ny", Day(2000, 3, 1)}});
        h.model().SetComparedPerson(h.state().People[1]);
        const QString pdf = QString::fromStdString((h.folder.path() / "named.pdf").string());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const QString job = ChartJobName(h.state(), EnglishDateNames());
        PrintChartTo(printer, MakeChartDrawing(h.state(), {}, EnglishDateNames(), h.chartView()->Image(), QFont()), job);
        QCOMPARE(printer.docName(), job);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        QCOMPARE(info.exitCode(), 0);
        const QString read = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(read.contains(QStringLiteral("Anna & Co")) && read.contains(QStringLiteral("<Ben> \"B\"; x,")), qPrintable(read));
    }

    // Print… proposes its file from a name a file may have: "/" would put it in a folder that is
    // not there, "<" made markup of the print dialog's alert. The job keeps the name as it is.
    void printProposesAFileTheNameCannotSteer()
    {
        WindowHarness h;
        QVERIFY(h.waitForFirstFrame());  // the list read from the disk, before this one is set
        h.tabs()->setCurrentIndex(1);
        h.model().SetPeople({{"Ann/<b>Bob</b>", h.state().BirthDate}});
        h.model().SetChosenPerson("Ann/<b>Bob</b>");
        h.graph().DrawGraph();
        QString offered;
        OnNextDialog([&](QWidget *dialog) {
            offered = static_cast<QPrintDialog *>(dialog)->printer()->docName();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        h.chartExports().PrintChart();
        QVERIFY2(offered.startsWith(QLatin1String("Ondrix chart, Ann__b_Bob__b_, ")), qPrintable(offered));
        QVERIFY2(ChartJobName(h.state(), EnglishDateNames()).contains(QLatin1String("Ann/<b>Bob</b>")),
                 qPrintable(ChartJobName(h.state(), EnglishDateNames())));

        // Two long names of two-byte letters: the file offered is one the disk takes.
        const std::string longName = "Анна-" + std::string(96, 'x');
        const std::string other = "Ёжик " + std::string(96, 'y');
        h.model().SetPeople({{longName, h.state().BirthDate}, {other, Day(1990, 1, 1)}});
        h.model().SetChosenPerson(longName);
        h.model().SetComparedPerson(Person{other, Day(1990, 1, 1)});
        h.graph().DrawGraph();
        OnNextDialog([&](QWidget *dialog) {
            offered = static_cast<QPrintDialog *>(dialog)->printer()->docName();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        h.chartExports().PrintChart();
        QVERIFY2(offered.startsWith(QStringLiteral("Ondrix chart, Анна-")) && offered.toUtf8().size() <= 200,
                 qPrintable(QString::number(offered.toUtf8().size())));
    }

    // A page that cannot be written (the file chosen in a folder that is not there) is said, not
    // passed over in silence.
    void aPrintThatFailsIsTold()
    {
        WindowHarness h;
        QVERIFY(h.waitForFirstFrame());
        h.tabs()->setCurrentIndex(1);
        QString warned;
        OnNextDialog([&](QWidget *dialog) {
            QPrinter *printer = static_cast<QPrintDialog *>(dialog)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromStdString((h.folder.path() / "no such folder" / "chart.pdf").string()));
            OnNextDialog([&](QWidget *box) {
                warned = static_cast<QMessageBox *>(box)->text();
                QMetaObject::invokeMethod(box, "accept");
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        h.chartExports().PrintChart();
        QVERIFY2(warned.startsWith(QLatin1String("The page could not be printed")), qPrintable(warned));
    }

    // Printed while comparing: both people's legend rows, each under a heading that names them and
    // says which curves are theirs; the chart's key is drawn as text with both names.
    void aComparisonPrintsBothLegends()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        h.model().SetPeople({{"Anna & Co", h.state().BirthDate}, {"<Ben>", Day(2000, 3, 1)}});
        h.model().SetComparedPerson(h.state().People[1]);
        const QString pdf = QString::fromStdString((h.folder.path() / "both.pdf").string());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintChartTo(printer, MakeChartDrawing(h.state(), {}, EnglishDateNames(), h.chartView()->Image(), QFont()),
                     ChartJobName(h.state(), EnglishDateNames()));
        QStringList lines = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\n'));
        const auto rowsOf = [](DateSerial birth, DateSerial date) {
            QStringList rows;
            for (const std::string &row : LegendTextsOf(DayNumber(birth, date)))
                rows << QString::fromStdString(row).simplified();  // as pdftotext gives a text's blanks
            return rows;
        };
        const qsizetype anna = lines.indexOf(QStringLiteral("Anna & Co, solid curves"));
        const qsizetype ben = lines.indexOf(QStringLiteral("<Ben>, dashed curves"));
        QVERIFY2(anna >= 0 && ben > anna, qPrintable(lines.join(QLatin1Char('|'))));
        for (QString &line : lines)
            line = line.simplified();
        QCOMPARE(lines.mid(anna + 1, 4), rowsOf(h.state().BirthDate, h.state().CurrentDate));
        QCOMPARE(lines.mid(ben + 1, 4), rowsOf(Day(2000, 3, 1), h.state().CurrentDate));
        // The key on the chart: both names, the other's before the date.
        QVERIFY(lines.contains(QStringLiteral("Anna & Co")));
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [](const QString &line) { return line.startsWith(QStringLiteral("<Ben> \u2014 ")); }),
                 qPrintable(lines.join(QLatin1Char('|'))));

        // Without a comparison, the legend's four rows alone, as ever.
        h.model().SetComparedPerson(std::nullopt);
        QCOMPARE(MakeChartDrawing(h.state(), {}, EnglishDateNames(), h.chartView()->Image(), QFont()).legend.size(), 4);
    }

    // In Save Chart As…, the typed name and folder stay when the type changes; a name whose
    // suffix names no type takes the type's, before any question, which names that file.
    void namesAreKept()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const QString folder = QString::fromStdString(h.folder.path().string());
        QString afterTypeChange;
        OnNextDialog([&](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            dialog->setDirectory(folder);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(QStringLiteral("my chart.png"));
            QTest::keyClick(dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);  // SVG
            afterTypeChange = name->text();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        h.chartExports().SaveChartAs();
        QCOMPARE(afterTypeChange, QStringLiteral("my chart.svg"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/my chart.svg")));
        QVERIFY(h.chartView()->accessibleDescription().startsWith(QStringLiteral("Saved as %1/my chart.svg. ").arg(folder)));

        // "chart.v2" beside: the chart goes to chart.v2.png, unasked, and chart.v2 is left alone.
        { std::ofstream(h.folder.path() / "chart.v2") << "the user's notes"; }
        bool asked = false;
        QPointer<QTimer> watch;
        OnNextDialog([&](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            dialog->setDirectory(folder);
            Type(dialog, QStringLiteral("chart.v2"));
            watch = OnNextDialog([&](QWidget *box) {
                asked = true;
                box->close();
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        h.chartExports().SaveChartAs();
        QTest::qWait(50);
        QVERIFY(!asked);
        delete watch;
        QCOMPARE(ReadAll(h.folder.path() / "chart.v2"), QStringLiteral("the user's notes"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/chart.v2.png")));

        // Again: now the question names chart.v2.png, the file that would be written.
        QString question;
        OnNextDialog([&](QWidget *widget) {
            auto *dialog = static_cast<QFileDialog *>(widget);
            dialog->setDirectory(folder);
            Type(dialog, QStringLiteral("chart.v2"));
            OnNextDialog([&](QWidget *box) {
                question = static_cast<QMessageBox *>(box)->text();
                static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        h.chartExports().SaveChartAs();
        QVERIFY2(question.startsWith(QLatin1String("chart.v2.png already exists")), qPrintable(QStringLiteral("[%1]").arg(question)));
    }

    // A link at the target is an existing file whose question names where it points; a dangling
    // one is asked about too. Declined, nothing is written through it.
    void linksAtTheTargetAreAskedAbout()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const auto elsewhere = h.folder.path() / "elsewhere";
        std::filesystem::create_directory(elsewhere);
        { std::ofstream(elsewhere / "real.png") << "kept"; }
        std::filesystem::create_symlink(elsewhere / "real.png", h.folder.path() / "linked.png");
        std::filesystem::create_symlink(h.folder.path() / "nowhere" / "x.png", h.folder.path() / "dangling.png");
        for (const char *name : {"linked.png", "dangling.png"}) {
            QString question;
            OnNextDialog([&](QWidget *widget) {
                auto *dialog = static_cast<QFileDialog *>(widget);
                Type(dialog, QString::fromStdString((h.folder.path() / name).string()));
                OnNextDialog([&](QWidget *box) {
                    question = static_cast<QMessageBox *>(box)->text();
                    static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
                });
                QMetaObject::invokeMethod(dialog, "accept");
            });
            h.chartExports().SaveChartAs();
            QVERIFY2(question.contains(QLatin1String("a link to")), qPrintable(question));
        }
        QCOMPARE(ReadAll(elsewhere / "real.png"), QStringLiteral("kept"));
        QVERIFY(!std::filesystem::exists(h.folder.path() / "nowhere"));
    }

    // A file the user may write, in a folder the user may not: asked, and written in place on yes.
    void aFileOnlyWritableItselfIsWrittenInPlace()
    {
        if (geteuid() == 0)
            QSKIP("root writes every folder; CTest runs this test as nobody");
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        const auto locked = h.folder.path() / "locked";
        std::filesystem::create_directory(locked);
        { std::ofstream(locked / "chart.png") << "old"; }
        chmod(locked.c_str(), 0555);
        const QString target = QString::fromStdString((locked / "chart.png").string());
        const auto save = [&](QMessageBox::StandardButton answer) {
            QString question;
            OnNextDialog([&, answer](QWidget *widget) {
                auto *dialog = static_cast<QFileDialog *>(widget);
                Type(dialog, target);
                OnNextDialog([&, answer](QWidget *box) {
                    question = static_cast<QMessageBox *>(box)->text();
                    static_cast<QMessageBox *>(box)->button(answer)->click();
                });
                QMetaObject::invokeMethod(dialog, "accept");
            });
            h.chartExports().SaveChartAs();
            return question;
        };
        QVERIFY(save(QMessageBox::No).contains(QLatin1String("cannot be replaced whole")));
        QCOMPARE(ReadAll(locked / "chart.png"), QStringLiteral("old"));
        save(QMessageBox::Yes);
        QCOMPARE(QImage(target).size(), QSize(416, 221));
        chmod(locked.c_str(), 0755);
    }

    // The months question says its range and refuses what lies outside it, visibly.
    void theMonthsQuestionSaysItsRange()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        QString label;
        QStringList refusals;
        bool fileAsked = false;
        OnNextDialog([&](QWidget *dialog) {
            label = dialog->findChild<QLabel *>()->text();
            auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("count"));
            auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            auto *problem = dialog->findChild<QLabel *>(QStringLiteral("problem"));
            for (int wrong : {0, 61}) {
                count->setValue(wrong);
                ok->click();
                refusals << (dialog->isVisible() && problem->isVisible() ? problem->text() : QString());
            }
            count->setValue(2);
            OnNextDialog([&](QWidget *files) {
                fileAsked = true;
                static_cast<QDialog *>(files)->reject();
            });
            ok->click();
        });
        h.chartExports().ExportCrucialDays();
        QVERIFY2(label.contains(QLatin1String("(1 to 60)")) && label.contains(QLatin1String("Dec 12 2026")), qPrintable(label));
        QCOMPARE(refusals, (QStringList{"0 is not a number of months from 1 to 60.", "61 is not a number of months from 1 to 60."}));
        QVERIFY(fileAsked);
    }

    // A picture of twice the pixels says so, and prints at the same size.
    void picturesSayTheirSize()
    {
        WindowHarness h;
        for (const qreal ratio : {1.0, 2.0}) {
            QImage picture(QSize(416, 221) * ratio, QImage::Format_RGB32);
            picture.fill(Qt::black);
            picture.setDevicePixelRatio(ratio);
            const QByteArray png = EncodeChart(MakeChartDrawing(h.state(), {}, EnglishDateNames(), picture, QFont()),
                                               ChartFormat::Png);
            const QImage back = QImage::fromData(png, "PNG");
            QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), qRound(96 * ratio));
            QCOMPARE(qRound(back.dotsPerMeterY() * 0.0254), qRound(96 * ratio));
        }
    }

private:
    TempFolder home;
};

QTEST_MAIN(ExportsTest)
#include "test_exports.moc"
