// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "GameTestSupport.h"
#include "games/topic/Snap.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

// Random numbers r for DrawWord: word n is drawn by n / 9 + a little.
static double word(int n) { return n / 9.0 + 0.01; }

class TestSnap : public QObject {
    Q_OBJECT
private slots:
    void firstChangesAndScores();
    void rightSnapByEachPlayer_data();
    void rightSnapByEachPlayer();
    void wrongSnapGivesPotToOther();
    void snapRightAfterWeiterIsWrong();
    void computerSnapsOnlyOnEqualPictures_data();
    void computerSnapsOnlyOnEqualPictures();
    void computerDelay_data();
    void computerDelay();
    void onlyTheComputerSnapsForItself();
    void pauseWithFullPotEndsTheGame();
    void fiftyChangesNobodyWins();
    void computerWinsGame();
    void playerWinsGame();
    void pauseAndWeiter();
    void effectsOffStillSpeaks();
    void minimisedRoundPauses();
    void weiterWhileMinimisedWaitsPaused();
    void keysDuringRoundPressNoButton_data();
    void keysDuringRoundPressNoButton();
    void fullScreenKeysWorkDuringRound();
    void longNames_data();
    void longNames();
    void labelsCentredOnTheirBoxes();
    void snappedWordsReadableBehindResult();
};

// A Snap screen at the button bar with players and the zoo loaded, its result dialogs answered.
struct Game {
    TestRig rig;
    Results results;
    Snap& snap;
    explicit Game(bool two) : snap(ready(two)) { results.install(rig); }
    static Snap& ready(bool two)
    {
        setPlayers(two);
        loadZoo();
        appState().CurrentGame = 1;
        Snap& s = ui::screen<Snap>();
        s.show();
        s.stopHandler();
        return s;
    }
    // Beginnen, with the first words of the left and the right side.
    void begin(int left, int right)
    {
        rig.random.push(word(left));
        rig.random.push(word(right));
        snap.Command1->click();
    }
    void key(char c) { QTest::keyClick(snap.PictureBox[0], c); }
    // Beginnen, then 49 changes with no snap: the pot is full and the next change ends the game.
    void fillPot()
    {
        for (int i = 0; i < 120; ++i)
            rig.random.push(word(i % 9));
        snap.Command1->click();
        rig.advance(49 * 1500);
        QCOMPARE(snap.Rules.Pot, int16_t(50));
    }
};

void TestSnap::firstChangesAndScores()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    QCOMPARE(snap.PlayA->text(), QStringLiteral("Anna (A)"));
    QCOMPARE(snap.ScoreBox[0]->x(), snap.PlayA->x() + snap.PlayA->width() + 8);
    g.begin(3, 5);
    QCOMPARE(snap.Rules.PointsA, int16_t(24));
    QCOMPARE(snap.Rules.PointsB, int16_t(25));
    QCOMPARE(snap.Rules.Pot, int16_t(1));
    QCOMPARE(snap.Played->text(), QStringLiteral("1"));
    QCOMPARE(snap.WordBox[0]->text(), QStringLiteral("die Giraffe"));
    QVERIFY(snap.WordBox[1]->text().isEmpty());
    QCOMPARE(ui::picturePath(snap.Image1[0]), fixtureDir() + "Pictures/zoo1/zoo13.jpg");
    QVERIFY(!snap.Command2->isHidden() && !snap.Command10->isHidden() && snap.Command1->isHidden());
    rig.advance(20); // the left word is spoken by its sound tick
    QCOMPARE(rig.sound.names(), QStringList{"zoo13.wav"});

    rig.advance(1479);
    QCOMPARE(snap.Rules.Pot, int16_t(1));
    rig.advance(1);
    QCOMPARE(snap.Rules.PointsA, int16_t(24));
    QCOMPARE(snap.Rules.PointsB, int16_t(24));
    QCOMPARE(snap.Rules.Pot, int16_t(2));
    QCOMPARE(snap.WordBox[1]->text(), QStringLiteral("der Affe"));
    rig.advance(20);
    QCOMPARE(rig.sound.names().last(), QStringLiteral("zoo15.wav"));
    QVERIFY(rig.modalsShown.isEmpty());
}

void TestSnap::rightSnapByEachPlayer_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<int>("pointsB");
    QTest::addColumn<QString>("result");
    // Small letters count as capitals.
    QTest::newRow("player A") << 'a' << 26 << 24 << "Richtig!|Anna gewinnt!| Anna wins! ";
    QTest::newRow("player B") << 'L' << 24 << 26 << "Richtig!|Ben gewinnt!| Ben wins! ";
}

void TestSnap::rightSnapByEachPlayer()
{
    QFETCH(char, key);
    QFETCH(int, pointsA);
    QFETCH(int, pointsB);
    QFETCH(QString, result);
    Game g(true);
    auto& [rig, results, snap] = g;
    g.begin(4, 4);
    rig.advance(1500);
    g.key(key);
    QCOMPARE(results.shown, QStringList{result});
    QCOMPARE(int(snap.Rules.PointsA), pointsA);
    QCOMPARE(int(snap.Rules.PointsB), pointsB);
    QCOMPARE(snap.Rules.Pot, int16_t(0));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("dingdong.wav"));
    // Weiter: the game goes on 100 ms later, left side first, from empty sides.
    QVERIFY(snap.isEnabled());
    QVERIFY(snap.WordBox[0]->text().isEmpty() && snap.WordBox[1]->text().isEmpty());
    rig.random.push(word(1));
    rig.advance(100);
    QCOMPARE(snap.WordBox[0]->text(), QStringLiteral("der Tiger"));
    QVERIFY(snap.WordBox[1]->text().isEmpty());
    QCOMPARE(snap.Rules.Pot, int16_t(1));
    QCOMPARE(snap.Timer1->interval(), 1500);
}

void TestSnap::wrongSnapGivesPotToOther()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    g.begin(1, 2);
    rig.advance(1500);
    g.key('A');
    QCOMPARE(results.shown, QStringList{"Falsch!|Ben gewinnt!| Ben wins! "});
    QCOMPARE(snap.Rules.PointsA, int16_t(24));
    QCOMPARE(snap.Rules.PointsB, int16_t(26));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("error.wav"));
    // Keys that are no player's key are ignored.
    rig.advance(100);
    g.key('x');
    QCOMPARE(results.shown.size(), 1);
}

void TestSnap::snapRightAfterWeiterIsWrong()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    g.begin(1, 2);
    rig.advance(1500);
    g.key('L'); // wrong: pot to Anna
    // The left side now draws the number the emptied right side still holds.
    rig.random.push(word(2));
    rig.advance(100);
    QCOMPARE(snap.Rules.LeftWord, snap.Rules.RightWord);
    g.key('L');
    QCOMPARE(results.shown.last(), QStringLiteral("Falsch!|Anna gewinnt!| Anna wins! "));
}

void TestSnap::computerSnapsOnlyOnEqualPictures_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("delay");
    QTest::newRow("beginner 90 %") << 1 << 1350;
    QTest::newRow("intermediate 60 %") << 2 << 900;
    QTest::newRow("expert 35 %") << 3 << 525;
}

void TestSnap::computerSnapsOnlyOnEqualPictures()
{
    QFETCH(int, difficulty);
    QFETCH(int, delay);
    Game g(false);
    auto& [rig, results, snap] = g;
    appState().Difficulty = int16_t(difficulty);
    snap.applyOptions(); // what the options dialog's OK does
    // Different pictures: the computer stays still for the whole interval.
    rig.random.push(word(0));
    rig.random.push(word(6));
    rig.random.push(word(6)); // left again, now equal to the right
    snap.Command1->click();
    rig.advance(1500 + 1499);
    QVERIFY(results.shown.isEmpty());
    rig.advance(1); // the left side changes to the right side's word
    QCOMPARE(snap.Rules.LeftWord, snap.Rules.RightWord);
    rig.advance(delay - 1);
    QVERIFY(results.shown.isEmpty());
    rig.advance(1);
    QCOMPARE(results.shown, QStringList{"Richtig!|Der Computer gewinnt!| The computer wins! "});
}

void TestSnap::computerDelay_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("delay");
    QTest::newRow("1500 beginner") << 1500 << 1 << 1350;
    QTest::newRow("1500 intermediate") << 1500 << 2 << 900;
    QTest::newRow("1500 expert") << 1500 << 3 << 525;
    QTest::newRow("1001 expert, half to even") << 1001 << 3 << 350;
    QTest::newRow("1000 expert") << 1000 << 3 << 350;
    QTest::newRow("2500 expert") << 2500 << 3 << 875;
    QTest::newRow("2500 intermediate") << 2500 << 2 << 1500;
}

void TestSnap::computerDelay()
{
    QFETCH(int, interval);
    QFETCH(int, difficulty);
    QFETCH(int, delay);
    QCOMPARE(SnapRules::computerDelay(interval, difficulty), delay);
}

void TestSnap::onlyTheComputerSnapsForItself()
{
    Game g(false);
    auto& [rig, results, snap] = g;
    QCOMPARE(snap.PlayB->text(), QStringLiteral("Der Computer (?)"));
    g.begin(2, 2);
    rig.advance(1500);
    // "?" from the keyboard and Ctrl+A (character 1) are no snaps, and neither is Ctrl or Alt
    // with the player's own key.
    g.key('?');
    QTest::keyClick(snap.PictureBox[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(snap.PictureBox[0], Qt::Key_A, Qt::AltModifier);
    QVERIFY(results.shown.isEmpty());
    QVERIFY(snap.Rules.SnapsOpen);
    // The computer's own snap still comes, at level 2 after 900 ms.
    rig.advance(900);
    QCOMPARE(results.shown, QStringList{"Richtig!|Der Computer gewinnt!| The computer wins! "});
    QCOMPARE(snap.Rules.PointsB, int16_t(26));
}

void TestSnap::pauseWithFullPotEndsTheGame()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    g.fillPot();
    snap.Command10->click(); // Pause
    snap.Command10->click(); // Weiter: the full pot ends the game
    QCOMPARE(results.shown, QStringList{"Niemand gewinnt !||"});
    // Nothing of the round runs on at the button bar.
    QVERIFY(!snap.Command1->isHidden() && snap.Command10->isHidden());
    QVERIFY(!snap.Timer1->isArmed() && !snap.Timer4->isArmed());
    QVERIFY(!snap.Rules.SnapsOpen);
    const int sounds = rig.sound.played.size();
    rig.advance(10000);
    g.key('A');
    QCOMPARE(results.shown.size(), 1);
    QCOMPARE(rig.sound.played.size(), sounds);
    QCOMPARE(snap.Rules.PointsA, int16_t(25));
    QCOMPARE(snap.Rules.Pot, int16_t(0));
}

void TestSnap::fiftyChangesNobodyWins()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    g.fillPot();
    QCOMPARE(snap.Rules.PointsA + snap.Rules.PointsB, 0);
    QVERIFY(results.shown.isEmpty());
    rig.advance(1500);
    QCOMPARE(results.shown, QStringList{"Niemand gewinnt !||"});
    QVERIFY(rig.sound.names().contains("complete.wav"));
    // Back at the button bar with fresh scores.
    QVERIFY(!snap.Command1->isHidden() && snap.Command2->isHidden() && snap.Command10->isHidden());
    QVERIFY(snap.isEnabled());
    QCOMPARE(snap.Rules.PointsA, int16_t(25));
    QVERIFY(!snap.Timer1->isArmed());
}

void TestSnap::computerWinsGame()
{
    Game g(false);
    auto& [rig, results, snap] = g;
    g.begin(0, 1);
    snap.Rules.PointsA = 0; // the sum stays 50
    snap.Rules.PointsB = 49;
    rig.advance(1500);
    QCOMPARE(snap.Rules.PointsB, int16_t(48));
    g.key('A'); // wrong: the pot goes to the computer
    QCOMPARE(results.shown, QStringList{"Falsch!|Der Computer gewinnt!| The computer wins! "});
    QCOMPARE(rig.sound.names().last(), QStringLiteral("laugh.wav"));
    QVERIFY(!snap.Command1->isHidden());
}

void TestSnap::playerWinsGame()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    g.begin(7, 7);
    snap.Rules.PointsA = 1;
    snap.Rules.PointsB = 48;
    rig.advance(1500); // B pays the change: 1 : 47, pot 2
    g.key('l');
    QCOMPARE(snap.Rules.PointsB, int16_t(49));
    rig.random.push(word(8));
    rig.advance(100);  // left: Anna pays her last point
    QCOMPARE(snap.Rules.PointsA, int16_t(0));
    rig.random.push(word(8));
    rig.advance(1500); // right: Ben pays
    QCOMPARE(snap.Rules.PointsB, int16_t(48));
    QCOMPARE(snap.Rules.LeftWord, snap.Rules.RightWord);
    g.key('L');
    QCOMPARE(results.shown.last(), QStringLiteral("Richtig!|Ben gewinnt!| Ben wins! "));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("success.wav"));
}

void TestSnap::pauseAndWeiter()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    g.begin(3, 3);
    rig.advance(700);
    snap.Command10->click();
    QCOMPARE(snap.Command10->text(), QStringLiteral("Weiter"));
    QCOMPARE(snap.Command10->toolTip(), QStringLiteral(" Continue "));
    rig.advance(5000);
    QCOMPARE(snap.Rules.Pot, int16_t(1));
    g.key('A'); // ignored while paused
    QVERIFY(results.shown.isEmpty());
    rig.random.push(word(5));
    snap.Command10->click();
    QCOMPARE(snap.Command10->text(), QStringLiteral("Pause"));
    QCOMPARE(snap.Rules.Pot, int16_t(2)); // a new picture at once
    rig.advance(1499);
    QCOMPARE(snap.Rules.Pot, int16_t(2));
    rig.advance(1);
    QCOMPARE(snap.Rules.Pot, int16_t(3));
}

void TestSnap::effectsOffStillSpeaks()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    appState().SoundEffectsOn = false;
    g.begin(2, 2);
    rig.advance(1500);
    rig.advance(20);
    g.key('A');
    QCOMPARE(rig.sound.names(), QStringList({"zoo12.wav", "zoo12.wav"}));
}

void TestSnap::minimisedRoundPauses()
{
    // The computer would snap 900 ms after the equal pictures; the child minimises the window
    // first: the round pauses as by Pause, nothing is scored and no dialog comes up meanwhile.
    Game g(false);
    auto& [rig, results, snap] = g;
    g.begin(2, 2);
    rig.advance(1500);
    QVERIFY(snap.Timer4->isArmed());
    snap.setWindowState(Qt::WindowMinimized);
    QCOMPARE(snap.Command10->text(), QStringLiteral("Weiter"));
    QCOMPARE(snap.Command10->toolTip(), QStringLiteral(" Continue "));
    QVERIFY(!snap.Timer1->isArmed() && !snap.Timer4->isArmed());
    QVERIFY(!snap.Rules.SnapsOpen);
    rig.advance(60000);
    QVERIFY(results.shown.isEmpty());
    QVERIFY(rig.modalsShown.isEmpty());
    QCOMPARE(snap.Rules.Pot, int16_t(2));
    // Back on the screen the round waits for Weiter, which shows a new picture at once.
    snap.setWindowState(Qt::WindowNoState);
    rig.advance(5000);
    QCOMPARE(snap.Rules.Pot, int16_t(2));
    rig.random.push(word(5));
    snap.Command10->click();
    QCOMPARE(snap.Command10->text(), QStringLiteral("Pause"));
    QCOMPARE(snap.Rules.Pot, int16_t(3));
    QVERIFY(snap.Timer1->isArmed());
    // Minimised while paused, or at the button bar, changes nothing.
    snap.Command2->click();
    snap.setWindowState(Qt::WindowMinimized);
    QVERIFY(!snap.Command1->isHidden() && snap.Command10->isHidden());
}

void TestSnap::weiterWhileMinimisedWaitsPaused()
{
    // The points dialog answered while the game's window is away: the round does not run on
    // behind the player's back but waits, paused.
    Game g(true);
    auto& [rig, results, snap] = g;
    rig.onModal<WinPoints>([&](WinPoints& d) {
        snap.setWindowState(Qt::WindowMinimized);
        d.Command1->click();
    });
    g.begin(4, 4);
    rig.advance(1500);
    g.key('A');
    QVERIFY(snap.isEnabled());
    QCOMPARE(snap.Command10->text(), QStringLiteral("Weiter"));
    QVERIFY(!snap.Timer1->isArmed());
    rig.advance(10000);
    QVERIFY(snap.WordBox[0]->text().isEmpty());
    snap.setWindowState(Qt::WindowNoState);
    rig.random.push(word(1));
    snap.Command10->click();
    QCOMPARE(snap.WordBox[0]->text(), QStringLiteral("der Tiger")); // left side first
    QVERIFY(snap.WordBox[1]->text().isEmpty());
}

void TestSnap::keysDuringRoundPressNoButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Backtab") << int(Qt::Key_Backtab);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestSnap::keysDuringRoundPressNoButton()
{
    // A child's keys during a round never move the focus off the play area and never press a
    // button, not even one that has the focus somehow.
    QFETCH(int, key);
    Game g(true);
    auto& [rig, results, snap] = g;
    QCOMPARE(snap.Command2->focusPolicy(), Qt::NoFocus);
    QCOMPARE(snap.Command10->focusPolicy(), Qt::NoFocus);
    g.begin(1, 2);
    QTest::keyClick(snap.PictureBox[0], Qt::Key(key));
    QCOMPARE(snap.focusWidget(), snap.PictureBox[0]);
    for (QWidget* button : {static_cast<QWidget*>(snap.Command2), static_cast<QWidget*>(snap.Command10)}) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key(key));
    }
    QVERIFY(!snap.Command2->isHidden() && snap.Command1->isHidden());
    QCOMPARE(snap.Command10->text(), QStringLiteral("Pause"));
    QVERIFY(snap.Timer1->isArmed());
    QVERIFY(results.shown.isEmpty());
    // The players' keys still snap wherever the focus is.
    rig.advance(1500);
    QTest::keyClick(snap.Command10, 'a');
    QCOMPARE(results.shown, QStringList{"Falsch!|Ben gewinnt!| Ben wins! "});
    // At the button bar the keys work the buttons again.
    snap.Command2->click();
    snap.Command1->setFocus();
    rig.random.push(word(0));
    QTest::keyClick(snap.Command1, Qt::Key_Return);
    QVERIFY(snap.Command1->isHidden());
}

void TestSnap::fullScreenKeysWorkDuringRound()
{
    // The round takes every key for snapping, but F11 and Escape still switch full screen.
    Game g(true);
    auto& [rig, results, snap] = g;
    g.begin(1, 2);
    QTest::keyClick(snap.PictureBox[0], Qt::Key_F11);
    QVERIFY(snap.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(snap.PictureBox[0], Qt::Key_Escape);
    QVERIFY(!(snap.windowState() & Qt::WindowFullScreen));
    QVERIFY(snap.Rules.SnapsOpen && results.shown.isEmpty());
}

void TestSnap::longNames_data()
{
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short") << "Anna" << "Ben" << false;
    QTest::newRow("25 letters") << "Maximilian Alexander Wolf" << "Anneliese-Charlotte Braun" << false;
    QTest::newRow("25 wide letters") << QString(25, u'W') << QString(25, u'M') << true;
}

void TestSnap::longNames()
{
    // Whatever the names, each player's key and score stay in sight: a long name gets a smaller
    // font or ends in "…", and the whole name is then its tool tip.
    QFETCH(QString, nameA);
    QFETCH(QString, nameB);
    QFETCH(bool, shortened);
    TestRig rig;
    setPlayers(true);
    appState().PlayerNameA = nameA;
    appState().PlayerNameB = nameB;
    appState().CurrentGame = 1;
    Snap& snap = ui::screen<Snap>();
    snap.showPlayers();
    const int gap = ui::twips(120);
    for (int side = 0; side < 2; ++side) {
        QLabel* name = side == 0 ? snap.PlayA : snap.PlayB;
        const QString full = (side == 0 ? nameA : nameB) + (side == 0 ? " (A)" : " (L)");
        QVERIFY(name->text().endsWith(side == 0 ? " (A)" : " (L)"));
        QCOMPARE(name->text().contains(u'…'), shortened);
        QCOMPARE(name->toolTip(), shortened ? full : QString());
        if (!shortened)
            QCOMPARE(name->text(), full);
        QVERIFY(name->width() >= name->sizeHint().width());
        QCOMPARE(snap.ScoreBox[side]->x(), name->x() + name->width() + gap);
    }
    // A's score ends before B's name, B's inside the play area.
    QVERIFY(snap.ScoreBox[0]->geometry().right() < snap.PlayB->x() - gap / 2);
    QVERIFY(snap.ScoreBox[1]->geometry().right() < snap.Background->width() - gap / 2);
    QVERIFY(snap.PlayA->font().pixelSize() >= 16);
}

void TestSnap::labelsCentredOnTheirBoxes()
{
    Game g(true);
    auto& [rig, results, snap] = g;
    QCOMPARE(snap.Label1->pos(), QPoint(ui::twips(4680), ui::twips(840)));
    QCOMPARE(snap.Label1->geometry().center().y(), snap.Played->geometry().center().y());
    QVERIFY(snap.Label1->alignment() & Qt::AlignVCenter);
    QVERIFY(snap.Label1->geometry().right() < snap.Played->x());
    for (int side = 0; side < 2; ++side) {
        QLabel* name = side == 0 ? snap.PlayA : snap.PlayB;
        QCOMPARE(name->geometry().center().y(), snap.ScoreBox[side]->geometry().center().y());
        QVERIFY(name->alignment() & Qt::AlignVCenter);
    }
    QCOMPARE(snap.PlayB->pos(), QPoint(ui::twips(8205), ui::twips(5880)));
}

void TestSnap::snappedWordsReadableBehindResult()
{
    // The screen is disabled behind a result dialog; the snapped words, like the pictures, keep
    // their colours.
    Game g(true);
    auto& [rig, results, snap] = g;
    rig.onModal<WinPoints>([&](WinPoints& d) {
        QVERIFY(!snap.isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(snap.WordBox[0]), static_cast<QWidget*>(snap.PlayA),
                           static_cast<QWidget*>(snap.ScoreBox[1]), static_cast<QWidget*>(snap.Played)}) {
            const QPalette& p = w->palette();
            QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Active, QPalette::WindowText));
        }
        QCOMPARE(snap.WordBox[0]->text(), QStringLiteral("die Giraffe"));
        d.Command1->click();
    });
    g.begin(3, 3);
    rig.advance(1500);
    g.key('A');
    QCOMPARE(rig.modalsShown, QStringList{"WinPoints"});
}

QTEST_MAIN(TestSnap)
#include "tst_snap.moc"
