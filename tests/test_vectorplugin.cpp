// SPDX-License-Identifier: MIT
// Printing and SVG files come from a plugin of the program's own, loaded at their first use from
// the program's folder (this test's): the window starts without the printing and SVG libraries.
#include <QFile>
#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtTest>
#include <sys/stat.h>

#include "tempfolder.h"
#include "ui/export/chartexport.h"
#include "ui/export/vectordevices.h"
#include "ui/plugins/ownplugin.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

bool Loaded(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains(library);
}

}  // namespace

class TestVectorPlugin : public QObject {
    Q_OBJECT
private slots:
    // The window's start loads neither library; the first SVG loads both, and the file is SVG.
    void loadedAtTheFirstSvg()
    {
        WindowHarness h;
        h.tabs()->setCurrentIndex(1);
        QVERIFY(!Loaded("libQt6Svg") && !Loaded("libQt6PrintSupport"));

        const QByteArray svg = EncodeChart(
            MakeChartDrawing(h.state(), {}, EnglishDateNames(), h.chartView()->Image(), QFont()), ChartFormat::Svg);
        QVERIFY(Loaded("libQt6Svg") && Loaded("libQt6PrintSupport"));
        QXmlStreamReader reader(svg);
        int texts = 0;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
                ++texts;
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(texts > 0);
    }

    // Only a file of the program's own that no one else may write, offering the interface asked for.
    void refusedPlugins()
    {
        const std::filesystem::path own = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                                          kVectorPluginFileName;
        TempFolder folder;
        const std::filesystem::path shared = folder.path() / kVectorPluginFileName;
        QVERIFY(QFile::copy(QString::fromStdString(own.string()), QString::fromStdString(shared.string())));
        QVERIFY(::chmod(shared.c_str(), 0664) == 0);
        struct Case {
            const char *what;
            std::filesystem::path file;
            const char *reason;
        };
        for (const Case &c : {Case{"missing", folder.path() / "none.so", "no printing plugin at"},
                              Case{"writable by its group", shared, "no printing plugin at"},
                              Case{"not a plugin", folder.path(), "no printing plugin at"}}) {
            QPluginLoader loader;
            QString error;
            QVERIFY2(!LoadOwnPlugin<VectorDevices>(loader, c.file, "printing", &error), c.what);
            QVERIFY2(error.startsWith(QLatin1String(c.reason)), qPrintable(error));
        }
        QPluginLoader soundLoader;
        QString error;
        QVERIFY(!LoadOwnPlugin<VectorDevices>(soundLoader, ONDRIX_SOUND_PLUGIN, "printing", &error));
        QVERIFY2(error.endsWith(QLatin1String("is not the printing plugin")), qPrintable(error));
        QPluginLoader loader;
        QVERIFY(LoadOwnPlugin<VectorDevices>(loader, own, "printing", &error));
    }
};

QTEST_MAIN(TestVectorPlugin)
#include "test_vectorplugin.moc"
