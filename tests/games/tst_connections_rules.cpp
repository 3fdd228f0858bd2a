// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of Ticktacktoe without a screen: the deal, who starts, claims, lines and the end.
#include <QTest>

#include "state/AppState.h"
#include "games/topic/ConnectionsRules.h"
#include "ui/Random.h"

namespace {
// n / 9 + 0.01 lies just inside the n-th ninth of the unit interval, so a draw that picks one of
// nine lands on n: pick(4) is about 0.454, which is 4.09 ninths.
double pick(int n) { return n / 9.0 + 0.01; }

// A started game with every picture and word in its own place.
struct Started {
    ui::ScriptedRandom random;
    ConnectionsRules rules;
    Started()
    {
        // Two runs of 0 to 8, the first for the picture order and the second for the word order,
        // as dealDrawsAgainUntilNew shows; each value is new when drawn, so both orders come out
        // as 0 to 8.
        for (int round = 0; round < 2; ++round)
            for (int n = 0; n < 9; ++n)
                random.push(pick(n));
        // The script is a member of this struct, so it is uninstalled straight after the deal and
        // no installed pointer to it outlives the start.
        ui::installRandom(&random);
        rules.start();
        ui::installRandom(nullptr);
    }
};
} // namespace

class TestConnectionsRules : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test function. LastWinner is a static of TurnRules, shared by every
        // rules object, so it is cleared along with the app state; otherwise one test's winner
        // would decide who starts in the next.
        appState() = AppState{};
        appState().PlayerNameA = QStringLiteral("Anna");
        appState().PlayerNameB = QStringLiteral("Ben");
        TurnRules::LastWinner = 0;
    }
    void dealDrawsAgainUntilNew();
    void whoStarts_data();
    void whoStarts();
    void claims_data();
    void claims();
    void computerPlaysWhoBearsItsName_data();
    void computerPlaysWhoBearsItsName();
};

// Order takes 4, draws 4 again as taken, then 0 to 8 without 4: ten draws. WordOrder takes 8,
// rejects it twice, then takes 0 to 7: eleven draws, 21 in all.
void TestConnectionsRules::dealDrawsAgainUntilNew()
{
    // Square 1 draws 4 again and then 0; word box 0 draws 8, then 8 twice more for box 1.
    ui::ScriptedRandom random({pick(4), pick(4), pick(0), pick(1), pick(2), pick(3), pick(5), pick(6), pick(7),
                               pick(8), pick(8), pick(8), pick(8), pick(0), pick(1), pick(2), pick(3), pick(4),
                               pick(5), pick(6), pick(7)},
                              ui::ScriptedRandom::AfterScript::Fail);
    ui::installRandom(&random);
    ConnectionsRules rules;
    // A board left from an earlier game, which start must clear, as the check on Board below
    // shows.
    rules.Board = {1, 2, 1, 2, 1, 2, 1, 2, 1};
    rules.start();
    ui::installRandom(nullptr);
    QCOMPARE(rules.Order, (std::array<int16_t, 9>{4, 0, 1, 2, 3, 5, 6, 7, 8}));
    QCOMPARE(rules.WordOrder, (std::array<int16_t, 9>{8, 0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(random.seedings, random.draws); // each draw reseeded
    QCOMPARE(random.draws, 21);
    QCOMPARE(rules.Board, (std::array<int16_t, 9>{}));
    QCOMPARE(rules.MoveNumber, int16_t(1));
    // Word box k names the square that pictures its word.
    QCOMPARE(rules.squareOfBox(0), 8);
    QCOMPARE(rules.squareOfBox(1), 1);
}

void TestConnectionsRules::whoStarts_data()
{
    QTest::addColumn<int>("lastWinner");
    QTest::addColumn<int>("startedLast"); // StartingPlayer before the game
    QTest::addColumn<int>("starter");
    // Winner 1 hands the start to B and winner 2 to A; a draw (3) or no winner (0) gives it to
    // whoever did not begin last, and on a fresh run, with startedLast 0, to A.
    QTest::newRow("fresh run") << 0 << 0 << 1;
    QTest::newRow("A won: B starts") << 1 << 1 << 2;
    QTest::newRow("B won: A starts") << 2 << 1 << 1;
    QTest::newRow("draw after A began") << 3 << 1 << 2;
    QTest::newRow("draw after B began") << 3 << 2 << 1;
    QTest::newRow("stopped game after A began") << 0 << 1 << 2;
}

void TestConnectionsRules::whoStarts()
{
    QFETCH(int, lastWinner);
    QFETCH(int, startedLast);
    QFETCH(int, starter);
    TurnRules::LastWinner = int16_t(lastWinner);
    ui::ScriptedRandom random;
    ui::installRandom(&random);
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 9; ++n)
            random.push(pick(n));
    ConnectionsRules rules;
    rules.StartingPlayer = int16_t(startedLast);
    rules.start();
    ui::installRandom(nullptr);
    QCOMPARE(rules.CurrentPlayer, int16_t(starter));
    QCOMPARE(rules.StartingPlayer, int16_t(starter));
    QCOMPARE(TurnRules::LastWinner, int16_t(0));
}

void TestConnectionsRules::claims_data()
{
    QTest::addColumn<QList<int>>("squares"); // claimed in turn, A first
    QTest::addColumn<QString>("results");    // one letter a claim: n next, t taken, o over
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("moveNumber");
    // MoveNumber starts at 1 and counts each claim that is not Taken: five claims leave 6, and in
    // the row with two taken squares three claims leave 4.
    QTest::newRow("A across") << QList<int>{0, 3, 1, 4, 2} << "nnnno" << 1 << 6;
    QTest::newRow("B down") << QList<int>{0, 2, 1, 5, 4, 8} << "nnnnno" << 2 << 7;
    QTest::newRow("A diagonal") << QList<int>{2, 0, 4, 1, 6} << "nnnno" << 1 << 6;
    QTest::newRow("taken: same player again") << QList<int>{4, 4, 0, 0, 8} << "ntntn" << 0 << 4;
    // A full board with no line records 3; in the next row A's ninth square, 0, completes the top
    // row and the left column at once and still counts as one win for A.
    QTest::newRow("draw") << QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8} << "nnnnnnnno" << 3 << 10;
    QTest::newRow("ninth claim wins two lines") << QList<int>{1, 4, 2, 5, 3, 7, 6, 8, 0} << "nnnnnnnno" << 1 << 10;
}

void TestConnectionsRules::claims()
{
    QFETCH(QList<int>, squares);
    QFETCH(QString, results);
    QFETCH(int, winner);
    QFETCH(int, moveNumber);
    Started g;
    QString seen;
    for (int square : squares) {
        // Read before the claim, since a claim that leaves the game open hands the turn on.
        const int player = g.rules.CurrentPlayer;
        const auto r = g.rules.claim(square);
        seen += r == ConnectionsRules::Claim::Next ? 'n' : r == ConnectionsRules::Claim::Taken ? 't' : 'o';
        // A Taken claim leaves the square to whoever already holds it, so its owner is checked
        // only for the other results.
        if (r != ConnectionsRules::Claim::Taken)
            QCOMPARE(g.rules.Board[square], int16_t(player));
        // The turn passes only after a claim that leaves the game open.
        QCOMPARE(g.rules.CurrentPlayer, int16_t(r == ConnectionsRules::Claim::Next ? TurnRules::next(player) : player));
    }
    QCOMPARE(seen, results);
    QCOMPARE(TurnRules::LastWinner, int16_t(winner));
    QCOMPARE(g.rules.MoveNumber, int16_t(moveNumber));
}

void TestConnectionsRules::computerPlaysWhoBearsItsName_data()
{
    // The computer moves for whichever player's name is exactly Der Computer, side A included; the
    // comparison is case-sensitive, as the last row shows.
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<int>("player");
    QTest::addColumn<bool>("computer");
    QTest::newRow("one player, A's turn") << "Anna" << "Der Computer" << 1 << false;
    QTest::newRow("one player, B's turn") << "Anna" << "Der Computer" << 2 << true;
    QTest::newRow("a person named so") << "Der Computer" << "Ben" << 1 << true;
    QTest::newRow("two people") << "Anna" << "Ben" << 2 << false;
    QTest::newRow("only the exact name") << "Anna" << "der Computer" << 2 << false;
}

void TestConnectionsRules::computerPlaysWhoBearsItsName()
{
    QFETCH(QString, nameA);
    QFETCH(QString, nameB);
    QFETCH(int, player);
    QFETCH(bool, computer);
    appState().PlayerNameA = nameA;
    appState().PlayerNameB = nameB;
    // A bare TurnRules without start is enough, since the answer depends only on the names and
    // CurrentPlayer.
    TurnRules rules;
    rules.CurrentPlayer = int16_t(player);
    QCOMPARE(rules.computerToMove(), computer);
}

QTEST_GUILESS_MAIN(TestConnectionsRules)
#include "tst_connections_rules.moc"
