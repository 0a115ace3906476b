// SPDX-License-Identifier: MIT
// The sound output loaded on first use from the program's folder, and what happens without it.
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "tempfolder.h"
#include "ui/sound/soundplayer.h"

using namespace ondrix;

namespace {

bool MultimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains("libQt6Multimedia");
}

Sweep ShortSweep()
{
    return SynthesizeSweep({*SerialFromParts(2000, 1, 1), *SerialFromParts(2000, 1, 17), SweepCycles::Emotional,
                            SweepSpeed::Fast, {}});
}

}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT
private slots:
    void noPluginBesideTheProgram();
    void noSoundServer();
};

// A folder without the plugin: nothing is loaded from anywhere else, the working folder included.
void TestSoundPlayer::noPluginBesideTheProgram()
{
    TempFolder empty, working;
    QFile::copy(QStringLiteral(ONDRIX_SOUND_PLUGIN), QString::fromStdString((working.path() / SoundPlayer::kPluginFileName).string()));
    const QString before = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(working.path().string()));
    SoundPlayer player(empty.path(), nullptr);
    QString error;
    QVERIFY(!player.Play(ShortSweep(), &error));
    QDir::setCurrent(before);
    QVERIFY(error.contains(QLatin1String("no sound plugin")));
    QVERIFY(!player.IsPlaying());
    QVERIFY(!MultimediaLoaded());
}

// The plugin loads, but no server answers: refused at once, never playing.
void TestSoundPlayer::noSoundServer()
{
    QVERIFY(!MultimediaLoaded());
    SoundPlayer player(std::filesystem::path(ONDRIX_SOUND_PLUGIN).parent_path(), nullptr);
    QSignalSpy ended(&player, &SoundPlayer::playingEnded);
    QString error;
    QVERIFY(!player.Play(ShortSweep(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!player.IsPlaying());
    QVERIFY(MultimediaLoaded());
    QCOMPARE(ended.count(), 0);
    QVERIFY(!player.Play(ShortSweep(), &error));  // and again, as the second press of P
}

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "test_soundplayer.moc"
