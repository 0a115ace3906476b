// SPDX-License-Identifier: MIT
// Printing and SVG files come from a plugin of the program's own, loaded at their first use from
// the program's folder (this test's): the window starts without the printing and SVG libraries.
#include <QFile>
#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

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

    // Only a file at a full path that this user or the system owns and no one else may write,
    // offering the interface asked for; once loaded, the file is not looked at again.
    void refusedPlugins()
    {
        const std::filesystem::path own = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                                          kVectorPluginFileName;
        TempFolder folder;
        const auto copyTo = [&](const char *name, int mode) {
            const std::filesystem::path copy = folder.path() / name;
            QFile::copy(QString::fromStdString(own.string()), QString::fromStdString(copy.string()));
            ::chmod(copy.c_str(), mode);
            return copy;
        };
        const std::filesystem::path groupWritable = copyTo("group.so", 0775);
        const std::filesystem::path othersOwn = copyTo("others.so", 0755);
        const bool root = ::geteuid() == 0;
        if (root)
            QVERIFY(::chown(othersOwn.c_str(), 65534, 65534) == 0);  // nobody's
        const std::filesystem::path damaged = folder.path() / "damaged.so";
        {
            QFile junk(QString::fromStdString(damaged.string()));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a library");
        }
        struct Case {
            const char *what;
            std::filesystem::path file;
            const char *reason;  // how the reason begins
        };
        QList<Case> cases{{"missing", folder.path() / "none.so", "no printing plugin at"},
                          {"a folder", folder.path(), "no printing plugin at"},
                          {"a name without its folder", kVectorPluginFileName, "no printing plugin at"},
                          {"writable by its group", groupWritable, "the printing plugin at"},
                          {"not a library", damaged, ""}};
        if (root)
            cases.append({"another user's", othersOwn, "the printing plugin at"});
        for (const Case &c : cases) {
            QPluginLoader loader;
            QString error;
            QVERIFY2(!LoadOwnPlugin<VectorDevices>(loader, c.file, "printing", &error), c.what);
            QVERIFY2(!error.isEmpty() && error.startsWith(QLatin1String(c.reason)), qPrintable(QLatin1String(c.what) + ": " + error));
        }
        QPluginLoader soundLoader;
        QString error;
        QVERIFY(!LoadOwnPlugin<VectorDevices>(soundLoader, ONDRIX_SOUND_PLUGIN, "printing", &error));
        QVERIFY2(error.endsWith(QLatin1String("is not the printing plugin")), qPrintable(error));

        const std::filesystem::path gone = copyTo("gone.so", 0755);
        QPluginLoader loader;
        QVERIFY(LoadOwnPlugin<VectorDevices>(loader, gone, "printing", &error));
        std::filesystem::remove(gone);
        QVERIFY2(LoadOwnPlugin<VectorDevices>(loader, gone, "printing", &error), qPrintable(error));
    }
};

QTEST_MAIN(TestVectorPlugin)
#include "test_vectorplugin.moc"
