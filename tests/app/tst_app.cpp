// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "TestSupport.h"
#include "state/AppState.h"
#include "games/topic/TurnRules.h"
#include "app/Main.h"
#include "state/Sound.h"

// Covers joining a folder with its separator, the values initAppState sets, playback through the
// test rig's sound recorder, and the window icon set only after the first frame.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void appDir_data();
    void appDir();
    void startingValues();
    void playWav();
    void windowIconAfterFirstFrame();
};

// Roots already end in the separator and must not gain another; nested folders gain exactly one.
void TestApp::appDir_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive root") << "C:\\" << "\\" << "C:\\";
    QTest::newRow("nested, Windows") << "C:\\Games\\Lexikatz" << "\\" << "C:\\Games\\Lexikatz\\";
    QTest::newRow("root, Linux") << "/" << "/" << "/";
    QTest::newRow("nested, Linux") << "/opt/lexikatz" << "/" << "/opt/lexikatz/";
}

void TestApp::appDir()
{
    QFETCH(QString, folder);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // separator[0] passes the column's single character as the separator.
    QCOMPARE(folderWithSeparator(folder, separator[0]), expected);
}

void TestApp::startingValues()
{
    // Values changed before initAppState show that it resets the state instead of only filling
    // gaps: Words[0] returns to empty and MusicOn to false.
    appState().Words[0] = "x";
    appState().MusicOn = true;
    initAppState("/opt/lexikatz");
    const AppState& s = appState();
    QCOMPARE(s.AppDir, QStringLiteral("/opt/lexikatz/"));
    QCOMPARE(s.SoundsDir, QStringLiteral("/opt/lexikatz/Sounds/"));
    QCOMPARE(s.PicturesDir, QStringLiteral("/opt/lexikatz/Pictures/"));
    QCOMPARE(s.TopicIndex, int16_t(-1));
    QCOMPARE(s.Words[0], QString());
    QVERIFY(s.TwoPlayers && s.SoundEffectsOn && s.WordListOption);
    QVERIFY(!s.MusicOn && !s.CapitalKeyboard && !s.ShowKeyboard && !s.NamesConfirmed && !s.KeysConfirmed);
    QCOMPARE(s.Difficulty, int16_t(2));
    QCOMPARE(s.SnapInterval, int16_t(1500));
    QCOMPARE(s.CurrentGame, int16_t(0));
    QCOMPARE(TurnRules::LastWinner, int16_t(0)); // a fresh run: nobody won a game yet
    // The root case: "/" plus "Sounds/" gives "/Sounds/" with no doubled slash.
    initAppState("/");
    QCOMPARE(appState().SoundsDir, QStringLiteral("/Sounds/"));
}

void TestApp::playWav()
{
    TestRig rig;
    PlayWav("Music.wav");
    // Missing, broken, or a folder: silence, and the music goes on.
    PlayWav("nothing.wav");
    PlayWav("broken.wav");
    PlayWav("zoo1");
    // An empty full path plays nothing either.
    PlayWavFile("");
    QCOMPARE(rig.sound.names(), QStringList{"Music.wav"});
    // Names given to PlayWav are relative to the sound folder: "zoo1/zoo10.wav" is played as
    // fixtureDir() + "Sounds/zoo1/zoo10.wav", while PlayWavFile takes a full path as it stands.
    PlayWav("zoo1/zoo10.wav");
    PlayWavFile(fixtureDir() + "Sounds/Blank.wav");
    QCOMPARE(rig.sound.names(), QStringList({"Music.wav", "zoo10.wav", "Blank.wav"}));
    QCOMPARE(rig.sound.played[1], fixtureDir() + "Sounds/zoo1/zoo10.wav");
}

// A theme of one red 32x32 icon in a temporary folder, so the test depends on no icon installed on
// the machine.
void TestApp::windowIconAfterFirstFrame()
{
    // An icon theme of one icon.
    QTemporaryDir dir;
    const QString apps = dir.path() + QStringLiteral("/hicolor/32x32/apps");
    QVERIFY(QDir().mkpath(apps));
    QFile index(dir.path() + QStringLiteral("/hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\n");
    index.close();
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(apps + QStringLiteral("/lexi-test.png")));
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    // Requested before any window exists; the application icon must still be null until a window
    // has drawn a frame.
    setWindowIconAfterFirstFrame(QStringLiteral("lexi-test"));
    QWidget window;
    window.resize(60, 40);
    QVERIFY(QApplication::windowIcon().isNull());
    window.show();
    window.repaint();
    // After the first frame the window takes the theme's icon.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!window.windowIcon().isNull());
    // A red centre pixel shows the icon came from the theme's own file.
    QCOMPARE(window.windowIcon().pixmap(32, 32).toImage().pixelColor(16, 16), QColor(Qt::red));
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
