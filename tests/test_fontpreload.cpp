// The font configuration read ahead on another thread, in the order the program starts.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include "testapplication.h"
#include "ui/fontpreload.h"
#include "ui/fonts.h"

using namespace ondrix;

class FontPreloadTest : public QObject {
    Q_OBJECT
public:
    explicit FontPreloadTest(bool readAhead) : readAhead_(readAhead) {}

private slots:
    void toolkitUsesTheConfigurationReadAhead()
    {
        QVERIFY(readAhead_);
        testing::SetUpTestApplication();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
        QCOMPARE(QFontInfo(MakeFont(kWindowFont)).family(), QStringLiteral("Liberation Sans"));
    }

    void waitingTwiceOrNeverIsHarmless()
    {
        { FontConfigurationPreload unwaited; }  // must join, not terminate
        FontConfigurationPreload preload;
        QVERIFY(preload.Wait());
        QVERIFY(preload.Wait());
    }

private:
    bool readAhead_;
};

int main(int argc, char *argv[])
{
    // As the program starts: the configuration is read while the application connects.
    FontConfigurationPreload preload;
    QApplication app(argc, argv);
    FontPreloadTest test(preload.Wait());
    return QTest::qExec(&test, argc, argv);
}

#include "test_fontpreload.moc"
