// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Schnipp Schnapp" without a screen: changes of picture, the pot and its price,
// snap keys, judging a snap and the end.
#include <QTest>

#include "state/AppState.h"
#include "games/topic/SnapRules.h"
#include "ui/Random.h"

namespace {
// Gives a draw just above n/9, inside the n-th ninth of [0, 1); pick(4) is 0.4544….
double pick(int n) { return n / 9.0 + 0.01; }
} // namespace

class TestSnapRules : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. The global state is rebuilt from its defaults so that no test
    // inherits another's players or keys, and 'A' and 'L' are set because snapKeyOf and judge
    // compare typed keys against them.
    void init()
    {
        appState() = AppState{};
        appState().PlayerKeyA = 'A';
        appState().PlayerKeyB = 'L';
    }
    void changesAlternateAndFillThePot();
    void pointsPayForThePot_data();
    void pointsPayForThePot();
    void snapKeys_data();
    void snapKeys();
    void judge_data();
    void judge();
};

void TestSnapRules::changesAlternateAndFillThePot()
{
    // The left side draws 4, the right 4 too; the left then draws 4 again, which it had, and 2.
    ui::ScriptedRandom random({pick(4), pick(4), pick(4), pick(2)}, ui::ScriptedRandom::AfterScript::Fail);
    ui::installRandom(&random);
    SnapRules rules;
    rules.reset();
    QVERIFY(!rules.SnapsOpen && !rules.match());
    // The first change after reset is always the left side, and it opens snapping.
    QCOMPARE(rules.change(), SnapRules::Change::Left);
    QVERIFY(rules.SnapsOpen && !rules.match());
    QCOMPARE(rules.change(), SnapRules::Change::Right);
    QVERIFY(rules.match());
    QCOMPARE(rules.change(), SnapRules::Change::Left);
    QCOMPARE(rules.LeftWord, int16_t(2));
    QVERIFY(!rules.match());
    QCOMPARE(random.seedings, 3); // once a change, not once a draw
    ui::installRandom(nullptr);
    // Three changes have each added one to the pot and taken one point, in turn from A, B and A:
    // 25 − 2 = 23 for A and 25 − 1 = 24 for B.
    QCOMPARE(rules.Pot, int16_t(3));
    QCOMPARE(rules.PointsA, int16_t(23));
    QCOMPARE(rules.PointsB, int16_t(24));
    // Emptied sides are no match, whatever words they had.
    rules.RightWord = rules.LeftWord;
    QVERIFY(rules.match());
    rules.clearSides();
    QVERIFY(!rules.match());
    // A full pot ends the game before any change.
    rules.Pot = 50;
    QCOMPARE(rules.change(), SnapRules::Change::PotFull);
    // All four scripted draws are used up by now, so any draw here would hit the Fail setting;
    // PotFull returns before drawing and leaves the pot at 50.
    QCOMPARE(rules.Pot, int16_t(50));
}

void TestSnapRules::pointsPayForThePot_data()
{
    QTest::addColumn<bool>("rightSide");
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<int>("pointsB");
    QTest::addColumn<int>("afterA");
    QTest::addColumn<int>("afterB");
    // FlashPhase picks the side that changes, and that side's player pays one point; a player with
    // no points left passes the cost to the other.
    QTest::newRow("left: A pays") << false << 3 << 3 << 2 << 3;
    QTest::newRow("right: B pays") << true << 3 << 3 << 3 << 2;
    QTest::newRow("left, A has none: B pays") << false << 0 << 3 << 0 << 2;
    QTest::newRow("right, B has none: A pays") << true << 3 << 0 << 2 << 0;
}

void TestSnapRules::pointsPayForThePot()
{
    QFETCH(bool, rightSide);
    QFETCH(int, pointsA);
    QFETCH(int, pointsB);
    QFETCH(int, afterA);
    QFETCH(int, afterB);
    ui::ScriptedRandom random({pick(1)});
    ui::installRandom(&random);
    SnapRules rules;
    rules.reset();
    rules.FlashPhase = rightSide;
    rules.PointsA = int16_t(pointsA);
    rules.PointsB = int16_t(pointsB);
    rules.change();
    ui::installRandom(nullptr);
    QCOMPARE(int(rules.PointsA), afterA);
    QCOMPARE(int(rules.PointsB), afterB);
    // Each change flips FlashPhase, so the two sides alternate.
    QCOMPARE(rules.FlashPhase, !rightSide);
}

void TestSnapRules::snapKeys_data()
{
    QTest::addColumn<bool>("two");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("key");
    QTest::newRow("A's key") << true << int('A') << int('A');
    QTest::newRow("A's key in small letters") << true << int('a') << int('A');
    QTest::newRow("B's key") << true << int('l') << int('L');
    QTest::newRow("another key") << true << int('x') << 0;
    // With one player, B's key is not a snap key, because the computer snaps only through
    // ComputerSnapKey.
    QTest::newRow("B's key against the computer") << false << int('L') << 0;
}

void TestSnapRules::snapKeys()
{
    QFETCH(bool, two);
    QFETCH(int, code);
    QFETCH(int, key);
    appState().TwoPlayers = two;
    QCOMPARE(int(SnapRules::snapKeyOf(code)), key);
}

void TestSnapRules::judge_data()
{
    QTest::addColumn<bool>("match");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("potWinner");
    // A right snap gives the pot to the snapper, a wrong one to the other player; the computer
    // counts as player 2.
    QTest::newRow("A right") << true << int('A') << 1;
    QTest::newRow("A wrong") << false << int('A') << 2;
    QTest::newRow("B right") << true << int('L') << 2;
    QTest::newRow("B wrong") << false << int('L') << 1;
    QTest::newRow("the computer right") << true << int(SnapRules::ComputerSnapKey) << 2;
}

void TestSnapRules::judge()
{
    QFETCH(bool, match);
    QFETCH(int, key);
    QFETCH(int, potWinner);
    SnapRules rules;
    rules.reset();
    rules.LeftWord = 3;
    rules.RightWord = match ? 3 : 4;
    rules.LeftShown = rules.RightShown = true;
    rules.SnapsOpen = true;
    // The winner gains the whole pot of 7: A goes from 40 to 47, or B from 3 to 10.
    rules.Pot = 7;
    rules.PointsA = 40;
    rules.PointsB = 3;
    const SnapRules::Judgement j = rules.judge(int16_t(key));
    QCOMPARE(j.right, match);
    QCOMPARE(j.potWinner, potWinner);
    QCOMPARE(int(rules.PointsA), potWinner == 1 ? 47 : 40);
    QCOMPARE(int(rules.PointsB), potWinner == 2 ? 10 : 3);
    QCOMPARE(rules.Pot, int16_t(0));
    QVERIFY(!rules.SnapsOpen);
    // Neither player has reached 50, so there is no winner yet.
    QCOMPARE(rules.winner(), 0);
    rules.PointsB = 50;
    QCOMPARE(rules.winner(), 2);
    rules.PointsA = 50;
    // With both players at 50, winner() returns 1, so A is checked before B.
    QCOMPARE(rules.winner(), 1);
}

QTEST_GUILESS_MAIN(TestSnapRules)
#include "tst_snap_rules.moc"
