// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <set>

#include "games/alltopic/JigsawRules.h"
#include "ui/Random.h"

class TestJigsawRules : public QObject {
    Q_OBJECT
private slots:
    void pieces_data();
    void pieces();
    void attempts_data();
    void attempts();
    void comment_data();
    void comment();
    void wholeGameCountsPictures();
};

// Midpoint of the k-th of twelve equal bands of [0, 1), so a draw scaled by twelve and truncated
// gives k without rounding at a band edge: piece(3) = 3.5 / 12 ≈ 0.29 → 3.
static double piece(int k) { return (k + 0.5) / 12.0; }

// A std::set sorts and deduplicates, so the test compares which pieces are lifted, not the order
// in which they were lifted.
static std::set<int> liftedOf(const JigsawRules& r)
{
    std::set<int> out;
    for (int k = 0; k < JigsawRules::PieceCount; ++k)
        if (r.lifted(k))
            out.insert(k);
    return out;
}

void TestJigsawRules::pieces_data()
{
    QTest::addColumn<QList<int>>("startDraws");
    QTest::addColumn<QList<int>>("started");
    QTest::addColumn<QList<int>>("moreDraws"); // for one more piece
    QTest::addColumn<int>("more");
    QTest::newRow("plain") << QList<int>{2, 9} << QList<int>{2, 9} << QList<int>{3} << 3;
    // The start never lifts the two middle pieces, nor one piece twice; one more is never a piece
    // already lifted.
    QTest::newRow("middle pieces drawn again") << QList<int>{5, 6, 0, 6, 5, 11} << QList<int>{0, 11}
                                               << QList<int>{11, 0, 5} << 5;
    QTest::newRow("same piece drawn again") << QList<int>{4, 4, 4, 10} << QList<int>{4, 10} << QList<int>{4, 10, 4, 6}
                                            << 6;
    // Start: 6 is refused as a middle piece, 7 is taken, 5 is refused as a middle piece, 7 is
    // refused as a duplicate, 6 is refused again, and 1 is taken. One more: 7, 1 and 7 are already
    // lifted, so 0 is taken.
    QTest::newRow("all three refusals") << QList<int>{6, 7, 5, 7, 6, 1} << QList<int>{1, 7} << QList<int>{7, 1, 7, 0}
                                        << 0;
}

void TestJigsawRules::pieces()
{
    QFETCH(QList<int>, startDraws);
    QFETCH(QList<int>, started);
    QFETCH(QList<int>, moreDraws);
    QFETCH(int, more);
    // Every number of the script is drawn, and not one more; each lift reseeds once.
    ui::ScriptedRandom random({}, ui::ScriptedRandom::AfterScript::Fail);
    // The whole script is queued before the first call; with AfterScript::Fail, any extra draw
    // fails the test.
    for (int k : startDraws + moreDraws)
        random.push(piece(k));
    ui::installRandom(&random);
    JigsawRules r;
    // Starts the picture before any lift, so the first check is that a fresh picture has nothing
    // lifted.
    r.nextPicture();
    QVERIFY(liftedOf(r).empty());
    r.liftStartingPieces();
    QCOMPARE(random.draws, int(startDraws.size()));
    QCOMPARE(random.seedings, 1);
    QCOMPARE(liftedOf(r), std::set<int>(started.begin(), started.end()));
    QCOMPARE(r.liftOneMore(), more);
    ui::installRandom(nullptr);
    QCOMPARE(random.draws, int(startDraws.size() + moreDraws.size()));
    QCOMPARE(random.seedings, 2);
    // The two starting pieces plus the one more.
    QCOMPARE(r.liftedCount(), 3);
    QVERIFY(r.lifted(more));

    // The next picture starts covered.
    r.nextPicture();
    QCOMPARE(r.liftedCount(), 0);
}

void TestJigsawRules::attempts_data()
{
    QTest::addColumn<int>("wrong"); // wrong attempts before the last one
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("verdicts"); // N named, W wrong, F the tenth wrong
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("points");
    // The rows give points = 11 − attempt: attempt 1 scores 10, attempt 4 scores 7, and attempt 10
    // scores 1.
    QTest::newRow("first attempt") << 0 << "der Tisch" << "N" << 1 << 10;
    QTest::newRow("fourth attempt") << 3 << "der Tisch" << "WWWN" << 4 << 7;
    QTest::newRow("tenth attempt") << 9 << "der Tisch" << "WWWWWWWWWN" << 10 << 1;
    // After the tenth wrong guess the verdict is Failed, Attempt stands at 11, and the picture
    // scores nothing.
    QTest::newRow("never named") << 9 << "der Tasch" << "WWWWWWWWWF" << 11 << 0;
    // The letter case counts: "Der Tisch" is not the answer.
    QTest::newRow("letter case") << 0 << "Der Tisch" << "W" << 2 << 0;
}

void TestJigsawRules::attempts()
{
    QFETCH(int, wrong);
    QFETCH(QString, last);
    QFETCH(QString, verdicts);
    QFETCH(int, attempt);
    QFETCH(int, points);
    JigsawRules r;
    r.newGame();
    // A nonzero score shows that scorePicture adds to the total rather than overwriting it.
    r.Score = 5; // earned on the pictures before
    r.nextPicture();
    r.newWord(3, QStringLiteral("der Tisch"));
    QCOMPARE(r.Attempt, int16_t(1));
    QCOMPARE(r.WordIndex, int16_t(3));
    QString got;
    auto judge = [&](const QString& text) {
        switch (r.check(text)) {
        case JigsawRules::Verdict::Named: got += u'N'; break;
        case JigsawRules::Verdict::Wrong: got += u'W'; break;
        case JigsawRules::Verdict::Failed: got += u'F'; break;
        }
    };
    // The same wrong text is used every time, so a repeated guess still uses up an attempt.
    for (int a = 0; a < wrong; ++a)
        judge(QStringLiteral("der ?????"));
    judge(last);
    QCOMPARE(got, verdicts);
    QCOMPARE(r.Attempt, int16_t(attempt));
    QCOMPARE(r.Solved, verdicts.endsWith(u'N'));
    r.scorePicture();
    // An unsolved picture leaves the earlier 5 unchanged.
    QCOMPARE(r.Score, int16_t(5 + (r.Solved ? points : 0)));
}

void TestJigsawRules::comment_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("fantastic");
    // The rows mark three boundaries: attempt 3 against attempt 4 on an early picture, a score of
    // 80 against 81, and on the tenth picture a first attempt alone is not fantastic.
    QTest::newRow("third attempt") << 3 << 3 << 24 << true;
    QTest::newRow("fourth attempt") << 3 << 4 << 21 << false;
    QTest::newRow("last picture, first attempt, 80") << 10 << 1 << 80 << false;
    QTest::newRow("last picture, above 80") << 10 << 4 << 81 << true;
    QTest::newRow("above 80 before the last") << 9 << 8 << 85 << true;
}

void TestJigsawRules::comment()
{
    QFETCH(int, picture);
    QFETCH(int, attempt);
    QFETCH(int, score);
    QFETCH(bool, fantastic);
    JigsawRules r;
    r.PictureCount = int16_t(picture);
    r.Attempt = int16_t(attempt);
    r.Score = int16_t(score);
    QCOMPARE(r.fantastic(), fantastic);
}

void TestJigsawRules::wholeGameCountsPictures()
{
    JigsawRules r;
    r.PictureCount = 10;
    r.Score = 70;
    // newGame clears Score and also PictureCount, because the loop expects the count to run from
    // 1.
    r.newGame();
    QCOMPARE(r.Score, int16_t(0));
    for (int p = 1; p <= 10; ++p) {
        // lastPicture stays false until the tenth nextPicture.
        QVERIFY(!r.lastPicture());
        r.nextPicture();
        QCOMPARE(r.PictureCount, int16_t(p));
    }
    QVERIFY(r.lastPicture());
}

// QTEST_MAIN supplies main, which runs each private slot. Each _data slot runs once per row of its
// matching test slot.
QTEST_MAIN(TestJigsawRules)
#include "tst_jigsaw_rules.moc"
