// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "games/topic/ConnectionsComputer.h"
#include "ui/Random.h"

// The computer's choice of square as a table of boards. A board is written row by row: '2' the
// computer's square, '1' its opponent's, '.' free.
class TestConnectionsComputer : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void blocksBeforeChance_data();
    void blocksBeforeChance();
};

static std::array<int16_t, 9> board(const QString& text)
{
    std::array<int16_t, 9> b{};
    for (int i = 0; i < 9; ++i)
        b[i] = text[i] == '.' ? int16_t(0) : int16_t(text[i].digitValue());
    return b;
}

// The random number that draws square n.
static double square(int n) { return n / 9.0 + 0.01; }

void TestConnectionsComputer::choice_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("seedings"); // reseedings from the clock

    const QList<double> none;
    // Its own line before the opponent's, at every level.
    for (int level = 1; level <= 3; ++level)
        QTest::addRow("win before block, level %d", level) << "22.11...." << 5 << level << none << 2 << 0;
    // With two winning squares (2 and 6), the earlier pattern's target.
    for (int level = 1; level <= 3; ++level)
        QTest::addRow("earlier pattern wins, level %d", level) << "22.211.1." << 8 << level << none << 6 << 0;

    // The opponent's line is blocked at levels 2 and 3; level 1 does not see it.
    QTest::newRow("block, level 2") << "11..2...." << 4 << 2 << none << 2 << 0;
    QTest::newRow("block, level 3") << "11..2...." << 4 << 3 << none << 2 << 0;
    QTest::newRow("no block, level 1: chance") << "11..2...." << 4 << 1 << QList<double>{square(4), square(0), square(8)}
                                               << 8 << 1;
    // The opening rules are level 3's only.
    QTest::newRow("no opening rule at level 2") << "1........" << 2 << 2 << QList<double>{square(7)} << 7 << 1;

    // Level 3, move 1: random squares without reseeding until a corner.
    QTest::newRow("first move: a corner") << "........." << 1 << 3
                                          << QList<double>{square(4), square(1), square(6)} << 6 << 0;
    // Move 2: the centre after a corner, 2 after the centre, 6 after 1 or 5, else 2.
    QTest::newRow("after corner 0: centre") << "1........" << 2 << 3 << none << 4 << 0;
    QTest::newRow("after corner 8: centre") << "........1" << 2 << 3 << none << 4 << 0;
    QTest::newRow("after the centre: 2") << "....1...." << 2 << 3 << none << 2 << 0;
    QTest::newRow("after edge 1: 6") << ".1......." << 2 << 3 << none << 6 << 0;
    QTest::newRow("after edge 5: 6") << ".....1..." << 2 << 3 << none << 6 << 0;
    QTest::newRow("after edge 3: 2") << "...1....." << 2 << 3 << none << 2 << 0;
    QTest::newRow("after edge 7: 2") << ".......1." << 2 << 3 << none << 2 << 0;
    // Move 3, after its own corner.
    QTest::newRow("corner 0, opponent's edge: centre") << "21......." << 3 << 3 << none << 4 << 0;
    QTest::newRow("corner 0, opponent's centre: 8") << "2...1...." << 3 << 3 << none << 8 << 0;
    QTest::newRow("corner 0, opponent on 8: 6") << "2.......1" << 3 << 3 << none << 6 << 0;
    QTest::newRow("corner 2, opponent on 6: 0") << "..2...1.." << 3 << 3 << none << 0 << 0;
    QTest::newRow("corner 6, opponent on 2: 8") << "..1...2.." << 3 << 3 << none << 8 << 0;
    QTest::newRow("corner 8, opponent on 0: 2") << "1.......2" << 3 << 3 << none << 2 << 0;
    QTest::newRow("corner 8, opponent's centre: 0") << "....1...2" << 3 << 3 << none << 0 << 0;
    // Move 4: the first free of 4, 1, 3.
    QTest::newRow("move 4: 1") << "1...2...1" << 4 << 3 << none << 1 << 0;
    QTest::newRow("move 4: 3") << ".1..2...1" << 4 << 3 << none << 3 << 0;
    // Move 5: two threats at once.
    QTest::newRow("move 5, rule 1") << "2..12...1" << 5 << 3 << none << 2 << 0;
    QTest::newRow("move 5, rule 13") << "2121....." << 5 << 3 << none << 6 << 0;
    QTest::newRow("move 5, rule 13 not at level 2") << "2121....." << 5 << 2 << QList<double>{square(5)} << 5 << 1;
    // Move 6.
    QTest::newRow("move 6: holds 0, takes 8") << "21.2.11.." << 6 << 3 << none << 8 << 0;
    QTest::newRow("move 7: no opening rule") << "21..12.21" << 7 << 3 << QList<double>{square(8), square(2)} << 2 << 1;

    // A rule that names a taken square gives way to chance (a board no game reaches).
    QTest::newRow("taken square named: chance") << "1...2...." << 2 << 3 << QList<double>{square(4), square(8)}
                                                << 8 << 1;
    QTest::newRow("full board") << "212121121" << 10 << 3 << none << -1 << 0;
}

void TestConnectionsComputer::choice()
{
    QFETCH(QString, board);
    QFETCH(int, move);
    QFETCH(int, level);
    QFETCH(QList<double>, randoms);
    QFETCH(int, expected);
    QFETCH(int, seedings);
    // A script that runs out means the computer drew where the table says it does not.
    ui::ScriptedRandom random({randoms.begin(), randoms.end()}, ui::ScriptedRandom::AfterScript::Fail);
    ui::installRandom(&random);
    const int chosen = computerSquare(::board(board), move, level);
    ui::installRandom(nullptr);
    QCOMPARE(chosen, expected);
    QCOMPARE(random.seedings, seedings);
    QCOMPARE(random.draws, int(randoms.size()));
}

// At levels 2 and 3 the opponent's open line is blocked before anything is left to chance: a
// computer that skipped the block would take the free square the script offers.
void TestConnectionsComputer::blocksBeforeChance_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("expected");
    QTest::newRow("row") << "11..2...." << 4 << 2;
    QTest::newRow("column") << "1..1....2" << 4 << 6;
    QTest::newRow("diagonal") << "1...1..2." << 4 << 8;
    QTest::newRow("anti-diagonal") << "..1.1..2." << 4 << 6;
}

void TestConnectionsComputer::blocksBeforeChance()
{
    QFETCH(QString, board);
    QFETCH(int, move);
    QFETCH(int, expected);
    for (int level = 2; level <= 3; ++level) {
        // Chance would pick the first free square that is not the block.
        int offered = 0;
        while (board[offered] != '.' || offered == expected)
            ++offered;
        ui::ScriptedRandom random({square(offered), square(offered), square(offered)});
        ui::installRandom(&random);
        const int chosen = computerSquare(::board(board), move, level);
        ui::installRandom(nullptr);
        QCOMPARE(chosen, expected);
    }
}

QTEST_APPLESS_MAIN(TestConnectionsComputer)
#include "tst_connections_computer.moc"
