// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "TestSupport.h"
#include "state/AppState.h"
#include "app/CommandLine.h"
#include "app/Main.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "ui/Screens.h"

// Covers parsing --game into a game index, the help and version answers given from the raw
// arguments, and whether a parsed request opens a game or the menu.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void earlyAnswers_data();
    void earlyAnswers();
    void startsStraightIntoTheGame_data();
    void startsStraightIntoTheGame();
    void withoutArgumentsTheMenuOpens();
};

// game is the zero-based index, -1 for none; problem says whether parseCommandLine reported a
// message. Both "--game name" and "--game=name" are accepted, and names ignore case, so "Snap"
// gives 0, while an unknown name, a missing name, an unknown option or a bare file name gives -1
// with a problem.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("problem");
    QTest::newRow("none") << QStringList() << -1 << false;
    QTest::newRow("snap") << QStringList{"--game", "snap"} << 0 << false;
    QTest::newRow("memory") << QStringList{"--game", "memory"} << 1 << false;
    QTest::newRow("ticktacktoe") << QStringList{"--game", "ticktacktoe"} << 2 << false;
    QTest::newRow("guess") << QStringList{"--game", "guess"} << 3 << false;
    QTest::newRow("millionaire") << QStringList{"--game", "millionaire"} << 4 << false;
    QTest::newRow("hangman") << QStringList{"--game", "hangman"} << 5 << false;
    QTest::newRow("jigsaw") << QStringList{"--game=jigsaw"} << 6 << false;
    QTest::newRow("capitals") << QStringList{"--game", "Snap"} << 0 << false;
    QTest::newRow("unknown game") << QStringList{"--game", "chess"} << -1 << true;
    QTest::newRow("no game named") << QStringList{"--game"} << -1 << true;
    QTest::newRow("unknown argument") << QStringList{"--fullscreen"} << -1 << true;
    QTest::newRow("a file") << QStringList{"Tiere.txt"} << -1 << true;
    // A mistake beside a good request does not cost the game.
    QTest::newRow("good and bad") << QStringList{"--verbose", "--game", "hangman"} << 5 << true;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, game);
    QFETCH(bool, problem);
    // StartRequest carries both results at once, so r.problem can report one bad argument while
    // r.game still holds the valid request beside it.
    const StartRequest r = parseCommandLine(arguments);
    QCOMPARE(r.game, game);
    QCOMPARE(!r.problem.isEmpty(), problem);
    // The usage names every game the desktop actions use.
    QVERIFY(commandLineUsage().startsWith(QStringLiteral("usage: lexikatz [--game snap|memory|")));
}

// Answers are kept as int in the table and compared after converting earlyAnswer's result, so the
// rows need no registered enum type.
void TestCommandLine::earlyAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("answer");
    const int none = int(EarlyAnswer::None), help = int(EarlyAnswer::Help), version = int(EarlyAnswer::Version);
    QTest::newRow("none") << QStringList() << none;
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    // Help wins even when a valid game request comes first.
    QTest::newRow("help beside a game") << QStringList{"--game", "snap", "--help"} << help;
    QTest::newRow("a game") << QStringList{"--game", "snap"} << none;
    // Qt's own options are no bundles of one-letter options: -reverse holds no -v.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << none;
    // "-platform offscreen" yields no early answer, so Qt's option and its value pass through
    // untouched.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << none;
}

void TestCommandLine::earlyAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, answer);
    QCOMPARE(int(earlyAnswer(arguments)), answer);
    // The texts do not depend on the row's arguments; "hangman, jigsaw." checks that the help's
    // game list ends with the last game.
    QVERIFY(helpText().startsWith(QStringLiteral("Usage: lexikatz [options]\n")));
    QVERIFY(helpText().contains(QStringLiteral("--game <name>")));
    QVERIFY(helpText().contains(QStringLiteral("hangman, jigsaw.")));
    QVERIFY(versionText().startsWith(QStringLiteral("lexikatz 3.")));
}

void TestCommandLine::startsStraightIntoTheGame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("game");
    QTest::newRow("snap") << "snap" << 0;
    QTest::newRow("memory") << "memory" << 1;
    QTest::newRow("ticktacktoe") << "ticktacktoe" << 2;
    QTest::newRow("guess") << "guess" << 3;
    QTest::newRow("millionaire") << "millionaire" << 4;
    QTest::newRow("hangman") << "hangman" << 5;
    QTest::newRow("jigsaw") << "jigsaw" << 6;
}

void TestCommandLine::startsStraightIntoTheGame()
{
    QFETCH(QString, name);
    QFETCH(int, game);
    TestRig rig;
    // The program is started on the fixture folder first; openRequestedGame then acts on the
    // parsed request.
    Main(fixtureDir());
    openRequestedGame(parseCommandLine({QStringLiteral("--game"), name}));
    Menu& menu = ui::screen<Menu>();
    GameScreen& screen = Menu::gameScreen(game);
    // CurrentGame counts from 1 while the request counts from 0: "hangman" has index 5 and gives
    // CurrentGame 6, leaving 0 for the menu.
    QCOMPARE(appState().CurrentGame, int16_t(game + 1));
    QVERIFY(screen.isVisible());
    QVERIFY(menu.isHidden());
    // The game's start is pending on its timer rather than run at once.
    QVERIFY(screen.startKick()->isArmed());
    // The menu's own start still runs behind the game, so the way back finds it ready.
    QVERIFY(menu.Timer1->isArmed());
}

// With no arguments the request's game is -1: the menu shows, CurrentGame stays 0 and every game
// screen stays hidden.
void TestCommandLine::withoutArgumentsTheMenuOpens()
{
    TestRig rig;
    Main(fixtureDir());
    openRequestedGame(parseCommandLine({}));
    QVERIFY(ui::screen<Menu>().isVisible());
    QCOMPARE(appState().CurrentGame, int16_t(0));
    for (GameScreen* g : GameScreen::all())
        QVERIFY(g->isHidden());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
