// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the pairs game without a screen: who begins, turning boxes, judging a turn, the
// score and the end.
#include <QTest>

#include "state/AppState.h"
#include "games/topic/MemoryRules.h"
#include "ui/Random.h"

using Turns = QList<std::pair<int, int>>;

namespace {
// Each value lies inside place n of 18 with a small margin, so scaling by 18 lands safely in [n,
// n+1): box(5) = 0.2878, and times 18 that is 5.18.
double box(int n) { return n / 18.0 + 0.01; }

// A game started with item i behind box i: boxes n and n + 9 are the pairs.
MemoryRules started(MemoryRules rules = MemoryRules())
{
    // The eighteen draws put item i behind box i. The scripted source is a local, so it is
    // uninstalled again before it goes out of scope and before any later draw could reach it.
    ui::ScriptedRandom random;
    for (int i = 0; i < 18; ++i)
        random.push(box(i));
    ui::installRandom(&random);
    // The rules arrive by value, so a caller's preset fields, such as whoBegins' points, reach
    // start() only through this copy, and start() must clear them.
    rules.start();
    ui::installRandom(nullptr);
    return rules;
}

// Plays one turn as the screen does: two boxes, then the judgement. True when the game is over.
bool play(MemoryRules& rules, int a, int b)
{
    // The first box's result is ignored. Only the second turnOver() reports that two boxes lie
    // open, as openBoxesAndTurnability shows.
    rules.turnOver(a);
    if (!rules.turnOver(b))
        return false;
    // A miss covers both boxes again and passes the turn. A found pair is checked for the end
    // before closeTurn(), so the winning turn never reaches closeTurn() and the finder stays
    // CurrentPlayer.
    if (!rules.openPair()) {
        rules.miss();
        return false;
    }
    if (rules.win())
        return true;
    rules.closeTurn();
    return false;
}
} // namespace

class TestMemoryRules : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before every test function and data row. AppState and TurnRules::LastWinner
    // outlive a single game, so a previous row's winner would otherwise change who begins.
    void init()
    {
        appState() = AppState{};
        TurnRules::LastWinner = 0;
    }
    void whoBegins_data();
    void whoBegins();
    void turns_data();
    void turns();
    void openBoxesAndTurnability();
};

// Only a last winner of 1 lets player 2 begin. Every other value, including 0 and 3, gives player
// 1.
void TestMemoryRules::whoBegins_data()
{
    QTest::addColumn<int>("lastWinner");
    QTest::addColumn<int>("beginner");
    QTest::newRow("fresh run") << 0 << 1;
    QTest::newRow("A won") << 1 << 2;
    QTest::newRow("B won") << 2 << 1;
    QTest::newRow("a Ticktacktoe draw") << 3 << 1;
}

void TestMemoryRules::whoBegins()
{
    QFETCH(int, lastWinner);
    QFETCH(int, beginner);
    TurnRules::LastWinner = int16_t(lastWinner);
    // Nonzero points before start() show that start() zeroes them and leaves no box chosen (-1).
    MemoryRules before;
    before.PointsA = 4;
    before.PointsB = 5;
    const MemoryRules rules = started(before);
    QCOMPARE(rules.CurrentPlayer, int16_t(beginner));
    QCOMPARE(rules.PointsA, int16_t(0));
    QCOMPARE(rules.PointsB, int16_t(0));
    QCOMPARE(rules.FirstBox, int16_t(-1));
    QCOMPARE(rules.SecondBox, int16_t(-1));
}

// Each turn is a pair of box numbers. A turn scores when the numbers differ by 9, in either order.
void TestMemoryRules::turns_data()
{
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<int>("pointsB");
    QTest::addColumn<int>("player"); // whose turn after them
    QTest::addColumn<int>("winner"); // 0 while the game runs
    const Turns allPairs = {{0, 9}, {1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 16}, {8, 17}};
    QTest::newRow("a pair: same player again") << Turns{{0, 9}} << 1 << 0 << 1 << 0;
    QTest::newRow("a pair the other way round") << Turns{{13, 4}} << 1 << 0 << 1 << 0;
    QTest::newRow("no pair: the turn passes") << Turns{{0, 1}} << 0 << 0 << 2 << 0;
    QTest::newRow("B's pair after A's miss") << Turns{{0, 1}, {1, 10}} << 0 << 1 << 2 << 0;
    QTest::newRow("A takes all nine") << allPairs << 9 << 0 << 1 << 1;
    // Traced: A misses 0/1, B takes the pairs 0 to 4 for five points, B misses 5/15, A takes 5 to
    // 8 for four. A found the last pair, so player 1 is to move, and B wins 5 to 4.
    const Turns bWins = {{0, 1}, {0, 9}, {1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 15}, {5, 14}, {6, 15}, {7, 16}, {8, 17}};
    QTest::newRow("B five to four") << bWins << 4 << 5 << 1 << 2;
}

void TestMemoryRules::turns()
{
    QFETCH(Turns, turns);
    QFETCH(int, pointsA);
    QFETCH(int, pointsB);
    QFETCH(int, player);
    QFETCH(int, winner);
    MemoryRules rules = started();
    bool over = false;
    for (const auto& [a, b] : turns) {
        // No turn may follow one that ended the game.
        QVERIFY(!over);
        over = play(rules, a, b);
    }
    QCOMPARE(over, winner > 0);
    QCOMPARE(rules.PointsA, int16_t(pointsA));
    QCOMPARE(rules.PointsB, int16_t(pointsB));
    QCOMPARE(rules.CurrentPlayer, int16_t(player));
    QCOMPARE(TurnRules::LastWinner, int16_t(winner));
    int won = 0;
    // Box state 2 marks a won box, and each point wins two boxes, so four plus five points means
    // eighteen won boxes.
    for (int16_t st : rules.BoxState)
        won += st == 2;
    QCOMPARE(won, 2 * (pointsA + pointsB));
}

void TestMemoryRules::openBoxesAndTurnability()
{
    // Boxes outside 0..17 are never turnable. An open box stays unturnable until it is covered
    // again.
    MemoryRules rules = started();
    QVERIFY(!rules.turnable(-1) && !rules.turnable(18) && rules.turnable(0));
    QVERIFY(!rules.turnOver(3));
    QVERIFY(!rules.turnable(3));
    QVERIFY(rules.turnOver(5));
    QCOMPARE(rules.BoxState[3], int16_t(1));
    QCOMPARE(rules.TimesSeen[5], int16_t(1));
    rules.miss();
    // Covered again, but remembered as seen.
    QVERIFY(rules.turnable(3) && rules.turnable(5));
    QCOMPARE(rules.TimesSeen[3], int16_t(1));
    // reset() clears the seen counts back to a default-built Boxes array.
    rules.reset();
    QCOMPARE(rules.TimesSeen, MemoryRules::Boxes{});
}

// The rules run with no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestMemoryRules)
#include "tst_memory_rules.moc"
