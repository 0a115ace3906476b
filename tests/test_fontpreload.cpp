// SPDX-License-Identifier: MIT
// The font configuration read ahead on another thread, in the order the program starts: the
// toolkit must use that configuration, not read its own.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <fontconfig/fontconfig.h>

#include "testapplication.h"
#include "ui/widgets/fonts.h"
#include "ui/workarounds/fontpreload.h"

using namespace ondrix;

class FontPreloadTest : public QObject {
    Q_OBJECT
public:
    FontPreloadTest(bool readAhead, FcConfig *configuration) : readAhead_(readAhead), configuration_(configuration) {}

private slots:
    void toolkitUsesTheConfigurationReadAhead()
    {
        QVERIFY(readAhead_);
        testing::SetUpTestApplication();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
        QCOMPARE(QFontInfo(MakeFont(kWindowFont)).family(), QStringLiteral("Liberation Sans"));
        // A configuration read a second time would be a new one.
        QCOMPARE(FcConfigGetCurrent(), configuration_);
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
    FcConfig *configuration_;
};

int main(int argc, char *argv[])
{
    // As the program starts: the configuration is read while the application connects.
    FontConfigurationPreload preload;
    QApplication app(argc, argv);
    const bool readAhead = preload.Wait();
    FontPreloadTest test(readAhead, FcConfigGetCurrent());
    return QTest::qExec(&test, argc, argv);
}

#include "test_fontpreload.moc"
