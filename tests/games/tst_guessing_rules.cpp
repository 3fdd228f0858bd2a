// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Rate mal !" without a screen: the sequence, whose turn and which picture, judging
// and the end.
#include <QTest>

#include "state/AppState.h"
#include "games/topic/GuessingRules.h"
#include "ui/Random.h"

class TestGuessingRules : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function: it resets the global app state and gives words 0 to 8 a
    // lowercase and a capitalised form, which are the only two spellings judge accepts, so "das
    // Wort4" and "DAS WORT4" pass while "Das Wort4" fails.
    void init()
    {
        appState() = AppState{};
        for (int w = 0; w < 9; ++w) {
            appState().Words[w] = QStringLiteral("das Wort%1").arg(w);
            appState().WordsUpper[w] = QStringLiteral("DAS WORT%1").arg(w);
        }
    }
    void startDrawsEachPictureOnce();
    void nextTurn_data();
    void nextTurn();
    void judge_data();
    void judge();
};

// The expected Order follows the scripted values with the repeated 3 left out, so ten values
// produce nine distinct pictures, and the seedings check confirms that all ten values were used.
void TestGuessingRules::startDrawsEachPictureOnce()
{
    // 3 comes twice and is drawn again; every draw after a reseeding.
    ui::ScriptedRandom random({3 / 9.0 + 0.01, 3 / 9.0 + 0.01, 5 / 9.0 + 0.01, 0.01, 1 / 9.0 + 0.01, 2 / 9.0 + 0.01,
                               4 / 9.0 + 0.01, 6 / 9.0 + 0.01, 7 / 9.0 + 0.01, 8 / 9.0 + 0.01},
                              ui::ScriptedRandom::AfterScript::Fail);
    ui::installRandom(&random);
    GuessingRules rules;
    // The Guessed, TimesSeen, Position and PointsA fields are set to non-default values so that
    // the checks after start() can show that start() resets every one of them.
    rules.Guessed[2] = true;
    rules.TimesSeen[4] = 3;
    rules.Position = 5;
    rules.PointsA = 4;
    rules.start();
    // Removing the script here keeps later tests from drawing from this used-up random source.
    ui::installRandom(nullptr);
    QCOMPARE(rules.Order, (std::array<int16_t, 9>{3, 5, 0, 1, 2, 4, 6, 7, 8}));
    QCOMPARE(random.seedings, 10);
    QCOMPARE(rules.Guessed, (std::array<bool, 9>{}));
    QCOMPARE(rules.TimesSeen, (std::array<int16_t, 9>{}));
    QCOMPARE(rules.Position, int16_t(-1));
    QCOMPARE(rules.LastWord, int16_t(-1));
    QCOMPARE(rules.PointsA, int16_t(0));
}

void TestGuessingRules::nextTurn_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("guessed"); // words named already
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("nextPosition");
    QTest::addColumn<int>("lastWord");
    QTest::addColumn<int>("nextPlayer");
    // Order is 8, 7, ..., 0: the picture at p shows word 8 - p.
    QTest::newRow("the first turn") << -1 << QList<int>{} << 2 << 0 << -1 << 1;
    QTest::newRow("the next picture") << 0 << QList<int>{} << 1 << 1 << 8 << 2;
    // Starting from position 2 (word 6), positions 3 and 4 show the named words 5 and 4, so the
    // turn moves on to position 5 and LastWord becomes 6.
    QTest::newRow("named pictures are skipped") << 2 << QList<int>{5, 4} << 2 << 5 << 6 << 1;
    QTest::newRow("from the last to the first") << 8 << QList<int>{} << 1 << 0 << 0 << 2;
    // Starting from position 7 (word 1), the search skips position 8 and wraps past positions 0
    // and 1, which show named words, then stops at position 2.
    QTest::newRow("wrapping past named ones") << 7 << QList<int>{0, 8, 7} << 1 << 2 << 1 << 2;
    QTest::newRow("no player yet: A begins") << -1 << QList<int>{} << 0 << 0 << -1 << 1;
}

void TestGuessingRules::nextTurn()
{
    QFETCH(int, position);
    QFETCH(QList<int>, guessed);
    QFETCH(int, player);
    QFETCH(int, nextPosition);
    QFETCH(int, lastWord);
    QFETCH(int, nextPlayer);
    GuessingRules rules;
    rules.Order = {8, 7, 6, 5, 4, 3, 2, 1, 0};
    rules.Position = int16_t(position);
    for (int w : guessed)
        rules.Guessed[w] = true;
    rules.CurrentPlayer = int16_t(player);
    rules.nextTurn();
    QCOMPARE(rules.Position, int16_t(nextPosition));
    QCOMPARE(rules.LastWord, int16_t(lastWord));
    QCOMPARE(rules.CurrentPlayer, int16_t(nextPlayer));
}

void TestGuessingRules::judge_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("computerTyped");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("pointsBefore"); // A's and B's together, A having them
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("over");
    QTest::newRow("right") << "das Wort4" << "" << 1 << 0 << true << false;
    QTest::newRow("in capitals") << "DAS WORT4" << "" << 2 << 0 << true << false;
    QTest::newRow("the computer's answer") << "" << "das Wort4" << 2 << 0 << true << false;
    QTest::newRow("wrong") << "das Wort3" << "" << 1 << 0 << false << false;
    QTest::newRow("mixed case is wrong") << "Das Wort4" << "" << 1 << 0 << false << false;
    QTest::newRow("the ninth point") << "das Wort4" << "" << 2 << 8 << true << true;
    // With nothing typed by either side the answer counts as wrong, so the total stays at eight
    // and the game goes on.
    QTest::newRow("wrong with eight points") << "" << "" << 1 << 8 << false << false;
}

void TestGuessingRules::judge()
{
    QFETCH(QString, typed);
    QFETCH(QString, computerTyped);
    QFETCH(int, player);
    QFETCH(int, pointsBefore);
    QFETCH(bool, right);
    QFETCH(bool, over);
    GuessingRules rules;
    rules.Order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Because Order is the identity, position 4 shows word 4, the word the rows type.
    rules.Position = 4;
    rules.CurrentPlayer = int16_t(player);
    rules.PointsA = int16_t(pointsBefore);
    bool ended = false;
    QCOMPARE(rules.judge(typed, computerTyped, ended), right);
    QCOMPARE(ended, over);
    const int gained = right ? 1 : 0;
    // The points from before the turn all sit with A, and only the current player gains the point.
    // In "the ninth point", B's point brings the total to nine and ends the game.
    QCOMPARE(int(rules.PointsA), pointsBefore + (player == 1 ? gained : 0));
    QCOMPARE(int(rules.PointsB), player == 2 ? gained : 0);
    QCOMPARE(rules.Guessed[4], right);
    // A picture counts as seen only in a game that goes on.
    QCOMPARE(rules.TimesSeen[4], int16_t(over ? 0 : 1));
    if (over)
        QCOMPARE(rules.winner(), rules.PointsB < rules.PointsA ? 1 : 2);
}

QTEST_GUILESS_MAIN(TestGuessingRules)
#include "tst_guessing_rules.moc"
