// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "games/alltopic/MillionaireRules.h"
#include "ui/Random.h"

class TestMillionaireRules : public QObject {
    Q_OBJECT
private slots:
    void question_data();
    void question();
    void games_data();
    void games();
    void winningsForEveryCount();
};

// Random numbers that draw word n of 9 and number n of 0..3.
static double word(int n) { return (n + 0.5) / 9.0; }
static double box(int n) { return (n + 0.5) / 4.0; }

void TestMillionaireRules::question_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<int>("rightBox");
    QTest::newRow("no repeats") << QList<double>{word(5), word(1), word(2), word(3), box(0), box(1), box(2), box(3)}
                                << QList<int>{5, 1, 2, 3} << QList<int>{0, 1, 2, 3} << 0;
    // A word or a box number already drawn is drawn again, as often as needed.
    QTest::newRow("repeats drawn again")
        << QList<double>{word(0), word(4), word(4), word(0), word(8), word(2), box(3), box(3), box(1), box(0), box(1),
                         box(2)}
        << QList<int>{0, 4, 8, 2} << QList<int>{3, 1, 0, 2} << 2;
    QTest::newRow("the picture's word in the last box")
        << QList<double>{word(8), word(7), word(6), word(6), word(6), word(0), box(3), box(2), box(1), box(1), box(0)}
        << QList<int>{8, 7, 6, 0} << QList<int>{3, 2, 1, 0} << 3;
}

void TestMillionaireRules::question()
{
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, words);
    QFETCH(QList<int>, order);
    QFETCH(int, rightBox);
    // Every number of the script is drawn, and not one more.
    ui::ScriptedRandom random(std::deque<double>(draws.begin(), draws.end()), ui::ScriptedRandom::AfterScript::Fail);
    ui::installRandom(&random);
    MillionaireRules r;
    r.drawQuestion(9);
    ui::installRandom(nullptr);
    QCOMPARE(random.draws, int(draws.size()));
    QCOMPARE(random.seedings, 0); // the topic's draw has seeded the generator
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(r.QuestionWords[size_t(i)], int16_t(words[i]));
        QCOMPARE(r.BoxOrder[size_t(i)], int16_t(order[i]));
    }
    QCOMPARE(r.RightBox, int16_t(rightBox));

    // The boxes fill one by one, each with its word; the picture's word stands in the right box.
    QCOMPARE(r.ShownBox, int16_t(-1));
    for (int b = 0; b < 4; ++b) {
        QVERIFY(!r.allShown());
        QCOMPARE(r.showNextBox(), b);
        QCOMPARE(r.wordInBox(b), words[order[b]]);
    }
    QVERIFY(r.allShown());
    QCOMPARE(r.wordInBox(rightBox), words[0]);
}

void TestMillionaireRules::games_data()
{
    QTest::addColumn<QString>("answers"); // r right, w wrong
    QTest::addColumn<QString>("verdicts"); // R right, W wrong, M the fifteenth right
    QTest::addColumn<int>("correct");
    QTest::newRow("wrong first answer") << "w" << "W" << 0;
    QTest::newRow("wrong after two") << "rrw" << "RRW" << 2;
    QTest::newRow("fourteen right, then wrong") << "rrrrrrrrrrrrrrw" << "RRRRRRRRRRRRRRW" << 14;
    QTest::newRow("all fifteen") << "rrrrrrrrrrrrrrr" << "RRRRRRRRRRRRRRM" << 15;
}

void TestMillionaireRules::games()
{
    QFETCH(QString, answers);
    QFETCH(QString, verdicts);
    QFETCH(int, correct);
    MillionaireRules r;
    r.CorrectCount = 7; // left from an earlier game
    r.newGame();
    QString got;
    for (int q = 0; q < answers.size(); ++q) {
        r.RightBox = int16_t(q % 4);
        r.choose(answers[q] == u'r' ? q % 4 : (q + 1) % 4);
        switch (r.judge()) {
        case MillionaireRules::Verdict::Right: got += u'R'; break;
        case MillionaireRules::Verdict::Wrong: got += u'W'; break;
        case MillionaireRules::Verdict::Millionaire: got += u'M'; break;
        }
    }
    QCOMPARE(got, verdicts);
    QCOMPARE(r.CorrectCount, int16_t(correct));
}

// The amount won after each number of right answers, 0 to 15, as the ladder shows them.
void TestMillionaireRules::winningsForEveryCount()
{
    MillionaireRules r;
    const QStringList amounts = {"0",      "100",    "200",    "300",     "500",     "1.000",   "2.000",   "4.000",
                                 "8.000", "16.000", "32.000", "64.000", "125.000", "250.000", "500.000", "1 Million"};
    for (int right = 0; right <= 15; ++right) {
        r.CorrectCount = int16_t(right);
        r.FindWinnings();
        QCOMPARE(r.Winnings, amounts[right]);
    }
    // Any other count leaves the amount as it was.
    for (int other : {-1, 16}) {
        r.CorrectCount = int16_t(other);
        r.FindWinnings();
        QCOMPARE(r.Winnings, QStringLiteral("1 Million"));
    }
}

QTEST_MAIN(TestMillionaireRules)
#include "tst_millionaire_rules.moc"
