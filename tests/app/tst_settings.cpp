// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept between runs, each test in a configuration folder of its own: the user's own
// ~/.config is never read or written.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "PipeWatch.h"
#include "TestSupport.h"
#include "state/AppState.h"
#include "app/Main.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "state/Settings.h"
#include "help/Help.h"
#include "ui/Screens.h"
#include "wordsets/GetWords.h"

namespace {
QTemporaryDir* home = nullptr;

// Found once, while no pipe stands in its place: QSettings reads the file as it is made.
QString configFile()
{
    static const QString file = QSettings(QStringLiteral("Lexikatz"), QStringLiteral("Lexikatz")).fileName();
    return file;
}
QString documents() { return home->path() + QStringLiteral("/Dokumente"); }

// A run of the program as far as its settings go: a fresh AppState, then what was stored.
void restart()
{
    initAppState(fixtureDir());
    loadSettings();
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void survivesARestart();
    void damagedValuesKeepTheStartingValues_data();
    void damagedValuesKeepTheStartingValues();
    void andereStartsInDocumentsThenInTheLastFolder();
    void switchedOffStoreWritesNothing();
    void windowSizeAndStateSurviveARestart_data();
    void windowSizeAndStateSurviveARestart();
    void pipeAsSettingsFileMovedAside();
    void damagedFileMovedAside_data();
    void damagedFileMovedAside();
};

void TestSettings::init()
{
    QVERIFY2(configFile().startsWith(home->path()), qPrintable(configFile()));
    QFile::remove(configFile());
    enableSettingsStore(true);
}

void TestSettings::cleanup() { enableSettingsStore(false); }

void TestSettings::survivesARestart()
{
    {
        TestRig rig;
        Main(fixtureDir());
        rig.advance(500);
        QVERIFY(appState().MusicOn);
        // The switches as a player turns them.
        ui::screen<Menu>().musik();
        QVERIFY(!appState().MusicOn);
        ui::screen<Help>().toggleEffects();
        AppState& s = appState();
        s.SnapInterval = 2200;
        s.Difficulty = 3;
        s.WordListOption = false;
        s.CapitalKeyboard = true;
        s.ShowKeyboard = true;
        s.TwoPlayers = true;
        s.PlayerNameA = QStringLiteral("Jürgen");
        s.PlayerNameB = QStringLiteral("Zoë");
        s.PlayerKeyA = 'q';
        s.PlayerKeyB = 'p';
        saveSettings();
        // A list chosen with "Andere" (missing here, which does not matter for its folder).
        rig.fileDialogAnswers.push_back(home->path() + QStringLiteral("/Listen/Tiere.txt"));
        QDir(home->path()).mkdir(QStringLiteral("Listen"));
        ui::screen<GetWords>().loadEntry(78);
    }

    TestRig rig;
    Main(fixtureDir());
    const AppState& s = appState();
    QVERIFY(!s.MusicSetting);
    QVERIFY(!s.SoundEffectsOn);
    QCOMPARE(s.SnapInterval, int16_t(2200));
    QCOMPARE(s.Difficulty, int16_t(3));
    QVERIFY(!s.WordListOption && s.CapitalKeyboard && s.ShowKeyboard);
    QVERIFY(s.TwoPlayers);
    QCOMPARE(s.PlayerNameA, QStringLiteral("Jürgen"));
    QCOMPARE(s.PlayerNameB, QStringLiteral("Zoë"));
    QCOMPARE(s.PlayerKeyA, int16_t('q'));
    QCOMPARE(s.PlayerKeyB, int16_t('p'));
    QVERIFY(s.NamesConfirmed && s.KeysConfirmed);
    QCOMPARE(wordListStartFolder(), home->path() + QStringLiteral("/Listen"));
    // Music switched off last time stays off when the menu's first half second is over.
    rig.advance(600);
    QVERIFY(!s.MusicOn);
    QVERIFY(!ui::screen<Menu>().MusicTimer->isArmed());
    QVERIFY(rig.sound.names().isEmpty());
    // And on again.
    ui::screen<Menu>().musik();
    restart();
    QVERIFY(appState().MusicSetting);
}

void TestSettings::damagedValuesKeepTheStartingValues_data()
{
    QTest::addColumn<QStringList>("entries"); // key=value
    QTest::addColumn<QString>("expected");    // effects,music,interval,difficulty,nameA,nameB,keyA,keyB
    QTest::newRow("nothing stored") << QStringList() << "1,1,1500,2,,,0,0";
    QTest::newRow("not a switch") << QStringList{"sound/effects=maybe", "sound/music=0"} << "1,1,1500,2,,,0,0";
    QTest::newRow("out of range") << QStringList{"options/snapInterval=99999", "options/difficulty=7"}
                                  << "1,1,1500,2,,,0,0";
    QTest::newRow("not numbers") << QStringList{"options/snapInterval=schnell", "options/difficulty="}
                                 << "1,1,1500,2,,,0,0";
    QTest::newRow("edges of the slider") << QStringList{"options/snapInterval=1000", "options/difficulty=1"}
                                         << "1,1,1000,1,,,0,0";
    QTest::newRow("one name: no players") << QStringList{"players/nameA=Anna", "players/keyA=97"}
                                          << "1,1,1500,2,,,0,0";
    QTest::newRow("two names, one key") << QStringList{"players/nameA=Anna", "players/nameB=Ben", "players/keyA=97"}
                                        << "1,1,1500,2,Anna,Ben,0,0";
    QTest::newRow("the same key twice")
        << QStringList{"players/nameA=Anna", "players/nameB=Ben", "players/keyA=97", "players/keyB=97"}
        << "1,1,1500,2,Anna,Ben,0,0";
    QTest::newRow("a name too long") << QStringList{"players/nameA=" + QString(40, u'x'), "players/nameB=Ben"}
                                     << "1,1,1500,2," + QString(25, u'x') + ",Ben,0,0";
}

void TestSettings::damagedValuesKeepTheStartingValues()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    {
        QSettings st(QStringLiteral("Lexikatz"), QStringLiteral("Lexikatz"));
        for (const QString& e : entries)
            st.setValue(e.section(u'=', 0, 0), e.section(u'=', 1));
    }
    restart();
    const AppState& s = appState();
    const QString got = QStringList{QString::number(s.SoundEffectsOn), QString::number(s.MusicSetting),
                                    QString::number(s.SnapInterval), QString::number(s.Difficulty), s.PlayerNameA,
                                    s.PlayerNameB, QString::number(s.PlayerKeyA), QString::number(s.PlayerKeyB)}
                            .join(u',');
    QCOMPARE(got, expected);
    QCOMPARE(s.KeysConfirmed, s.PlayerKeyA != 0);
}

void TestSettings::andereStartsInDocumentsThenInTheLastFolder()
{
    TestRig rig;
    restart();
    rig.fileDialogAnswers = {QString(), QString(), QString()};
    GetWords& chooser = ui::screen<GetWords>();
    chooser.loadEntry(78); // cancelled
    const QString lists = home->path() + QStringLiteral("/Klasse 3b");
    QVERIFY(QDir().mkpath(lists));
    appState().LastListFolder = lists;
    chooser.loadEntry(78);
    // A folder that is gone: Documents again.
    QVERIFY(QDir(lists).removeRecursively());
    chooser.loadEntry(78);
    const QString head = QStringLiteral("Open|Text Files (*.txt);;KVTML Files (*.kvtml);;Tabellen (*.csv *.tsv)|");
    QCOMPARE(rig.fileDialogs, QStringList({head + documents(), head + lists, head + documents()}));
}

void TestSettings::switchedOffStoreWritesNothing()
{
    TestRig rig;
    enableSettingsStore(false);
    appState().Difficulty = 3;
    saveSettings();
    QVERIFY(!QFile::exists(configFile()));
    QSettings(QStringLiteral("Lexikatz"), QStringLiteral("Lexikatz")).setValue(QStringLiteral("options/difficulty"), 1);
    restart();
    QCOMPARE(appState().Difficulty, int16_t(2));
}

void TestSettings::windowSizeAndStateSurviveARestart_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QSize>("left");  // the game window's size as the player left it
    QTest::addColumn<QSize>("shown"); // the menu's size in the next run
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // The free area less the room kept for the window manager's frame.
    const QSize room = screen->availableGeometry().size() - QSize(12, 40);
    QTest::newRow("normal") << Qt::WindowNoState << QSize(740, 550) << QSize(740, 550);
    QTest::newRow("larger than the screen") << Qt::WindowNoState << QSize(3000, 2000) << room;
    QTest::newRow("maximised") << Qt::WindowMaximized << QSize(740, 550) << QSize();
    QTest::newRow("full screen") << Qt::WindowFullScreen << QSize(740, 550) << QSize();
}

void TestSettings::windowSizeAndStateSurviveARestart()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QSize, left);
    QFETCH(QSize, shown);
    {
        TestRig rig;
        Main(fixtureDir(), StartSize::FitScreen);
        ui::screen<Menu>().selectGame(0);
        GameScreen* snap = GameScreen::current();
        QVERIFY(snap);
        snap->resize(left);
        snap->setWindowState(state);
        snap->returnToMenu();
        ui::destroyScreens();
    }
    TestRig rig;
    Main(fixtureDir(), StartSize::FitScreen);
    Menu& menu = ui::screen<Menu>();
    QCOMPARE(menu.windowState(), Qt::WindowStates(state));
    if (shown.isValid())
        QCOMPARE(menu.size(), shown);
    // The game takes the menu's state when it opens, as it always did.
    menu.selectGame(0);
    QCOMPARE(GameScreen::current()->windowState(), Qt::WindowStates(state));
    if (shown.isValid())
        QCOMPARE(GameScreen::current()->size(), shown);
    ui::destroyScreens();
}

namespace {
// The files kept aside in the settings folder.
QStringList keptAside()
{
    return QDir(QFileInfo(configFile()).path()).entryList({QStringLiteral("Lexikatz-damaged-*.conf")}, QDir::AllEntries | QDir::System);
}

void removeKeptAside()
{
    for (const QString& name : keptAside())
        QFile::remove(QFileInfo(configFile()).path() + u'/' + name);
}
} // namespace

// A pipe in the settings file's place would hold the start up until someone writes to it: it is
// moved aside unread, the usual settings are used and saved afresh.
void TestSettings::pipeAsSettingsFileMovedAside()
{
    TestRig rig;
    removeKeptAside();
    // Whatever happens, no pipe is left for the next test to open.
    const auto noPipe = qScopeGuard([] {
        if (!QFileInfo(configFile()).isFile())
            QFile::remove(configFile());
    });
    {
        PipeWatch watch(configFile());
        QVERIFY(watch.made());
        restart();
        loadWindowPlacement();
        QVERIFY2(!watch.opened(), "the pipe was opened");
    }
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].startsWith(QStringLiteral("The settings file is not an ordinary file. It has been moved aside as \"")
                                        + QDir::toNativeSeparators(QFileInfo(configFile()).path() + QStringLiteral("/Lexikatz-damaged-"))),
             qPrintable(rig.messages[0]));
    QCOMPARE(keptAside().size(), 1);
    QCOMPARE(appState().Difficulty, int16_t(2));
    appState().Difficulty = 3;
    saveSettings();
    QVERIFY(QFileInfo(configFile()).isFile());
    restart();
    QCOMPARE(appState().Difficulty, int16_t(3));
    QCOMPARE(rig.messages.size(), 1);
    removeKeptAside();
}

void TestSettings::damagedFileMovedAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    QByteArray noise;
    for (int k = 0; k < 200000; ++k)
        noise += char((k * 7919 + k / 13) % 256);
    QTest::newRow("random bytes") << noise << true;
    QTest::newRow("junk between good keys") << QByteArray("[options]\ndifficulty=3\n" + noise.left(5000) + "\n[sound]\nmusic=false\n") << true;
    QTest::newRow("a NUL byte") << QByteArray("[options]\ndifficulty=3\n") + QByteArray(1, '\0') + "\n" << true;
    QTest::newRow("Windows-1252 bytes") << QByteArray("[options]\ndifficulty=3\n[players]\nnameA=J\xfcrgen\n") << true;
    // What the program writes itself is no damage.
    QTest::newRow("umlauts in UTF-8") << QByteArray("[options]\ndifficulty=3\n[players]\nnameA=J\xc3\xbcrgen\nnameB=Zo\xc3\xab\n") << false;
}

// Junk in the settings file (a disk error, another program's bytes) would leave some settings
// read and lose the rest at the next save: the whole file is kept aside instead, with one
// message, and the usual settings are used.
void TestSettings::damagedFileMovedAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    TestRig rig;
    removeKeptAside();
    QDir().mkpath(QFileInfo(configFile()).path());
    QFile f(configFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    restart();
    if (!damaged) {
        QCOMPARE(rig.messages, QStringList());
        QCOMPARE(appState().Difficulty, int16_t(3));
        QCOMPARE(appState().PlayerNameB, QString::fromUtf8("Zoë"));
        QVERIFY(keptAside().isEmpty());
        return;
    }
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].startsWith(QStringLiteral("The settings were damaged. They have been kept as \"")
                                        + QDir::toNativeSeparators(QFileInfo(configFile()).path() + QStringLiteral("/Lexikatz-damaged-"))),
             qPrintable(rig.messages[0]));
    QCOMPARE(appState().Difficulty, int16_t(2));
    QVERIFY(appState().MusicSetting);
    const QStringList aside = keptAside();
    QCOMPARE(aside.size(), 1);
    QFile kept(QFileInfo(configFile()).path() + u'/' + aside[0]);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    // Saved afresh, and read without a word the next time.
    saveSettings();
    restart();
    QCOMPARE(rig.messages.size(), 1);
    removeKeptAside();
}

int main(int argc, char** argv)
{
    // Set before Qt reads them: the configuration and data folders, and a Documents folder.
    QTemporaryDir dir;
    home = &dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    QDir(dir.path()).mkpath(QStringLiteral("config"));
    QDir(dir.path()).mkpath(QStringLiteral("Dokumente"));
    QFile dirs(dir.path() + QStringLiteral("/config/user-dirs.dirs"));
    if (!dirs.open(QIODevice::WriteOnly))
        return 1;
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents()) + "\"\n");
    dirs.close();
    QApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
