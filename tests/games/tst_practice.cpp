// SPDX-License-Identifier: GPL-3.0-or-later
// "Verpasste Wörter öfter": with a given record, the shares of the weighted draws of words and
// topics lie within stated bounds; with practice off the draw stays the even one.
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "games/alltopic/MillionaireRules.h"
#include "games/alltopic/Practice.h"
#include "games/alltopic/RandomTopic.h"
#include "state/Record.h"
#include "wordsets/TopicCatalogue.h"

namespace {
constexpr int Draws = 20000;
constexpr double Bound = 0.02; // about seven standard errors at this many draws

// "word:answers:days ago;..." for Anna in the zoo; answers R right, W wrong.
void write(const QString& answers, const QString& set = QStringLiteral("der Zoo (1)"))
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& entry : answers.split(u';', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(u':');
        for (QChar c : f[1])
            record::add(QStringLiteral("Anna"), 6, set, f[0], QString(),
                        c == u'R' ? record::Outcome::Right : record::Outcome::Wrong, now.addDays(-f[2].toInt()));
    }
}
// A record of its own and a seeded real random source for many draws.
struct Drawing {
    TestRig rig{fixtureDir()};
    QTemporaryDir dir;
    ui::ClockRandom random;
    explicit Drawing(uint64_t seed)
    {
        record::open(dir.path() + QStringLiteral("/record.sqlite"));
        random.mix(seed);
        ui::installRandom(&random);
    }
    ~Drawing()
    {
        ui::installRandom(&rig.random);
        record::close();
    }
};
} // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void wordShares_data();
    void wordShares();
    void topicShares_data();
    void topicShares();
    void millionaireAsksAboutThePractisedWord();
};

void TestPractice::wordShares_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("share");
    // Weights: to practise 8, new 4, learning 4, known 1; a met word unseen for 14 days counts twice.
    QTest::newRow("a missed word") << "der Löwe:W:0" << true << "der Löwe" << 8.0 / 40;
    QTest::newRow("a new word beside it") << "der Löwe:W:0" << true << "der Tiger" << 4.0 / 40;
    QTest::newRow("a known word, now and then") << "der Tiger:RRR:0" << true << "der Tiger" << 1.0 / 33;
    QTest::newRow("known, long unseen") << "der Tiger:RRR:20" << true << "der Tiger" << 2.0 / 34;
    QTest::newRow("learning, long unseen") << "der Bär:R:30" << true << "der Bär" << 8.0 / 40;
    QTest::newRow("missed, then right again") << "der Bär:WR:0" << true << "der Bär" << 4.0 / 36;
    QTest::newRow("all known but one missed") << "der Löwe:RRR:0;der Tiger:RRR:0;der Elefant:RRR:0;die Giraffe:RRR:0;"
                                                 "das Zebra:RRR:0;der Affe:RRR:0;das Nashorn:RRR:0;das Nilpferd:RRR:0;"
                                                 "der Bär:W:0"
                                              << true << "der Bär" << 8.0 / 16;
    QTest::newRow("practice off: even") << "der Löwe:W:0" << false << "der Löwe" << 1.0 / 9;
}

void TestPractice::wordShares()
{
    QFETCH(QString, record);
    QFETCH(bool, practice);
    QFETCH(QString, word);
    QFETCH(double, share);
    Drawing d(20261214);
    loadZoo();
    appState().TopicIndex = int16_t(TopicCatalogue::indexOf(QStringLiteral("der Zoo (1)")));
    appState().CurrentLearner = QStringLiteral("anna");
    write(record);
    record::setPractice(QStringLiteral("Anna"), practice);
    int hits = 0;
    for (int i = 0; i < Draws; ++i)
        hits += appState().Words[size_t(RandomWordIndex())] == word ? 1 : 0;
    const double got = double(hits) / Draws;
    QVERIFY2(std::abs(got - share) < Bound, qPrintable(QStringLiteral("%1 drawn %2, expected %3").arg(word).arg(got).arg(share)));
}

void TestPractice::topicShares_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<double>("share");
    const QString allKnown = QStringLiteral("der Löwe:RRR:0;der Tiger:RRR:0;der Elefant:RRR:0;die Giraffe:RRR:0;"
                                            "das Zebra:RRR:0;der Affe:RRR:0;das Nashorn:RRR:0;das Nilpferd:RRR:0;"
                                            "der Bär:RRR:0");
    QString allMissed = allKnown;
    allMissed.replace(QStringLiteral("RRR"), QStringLiteral("W"));
    // A topic weighs the sum of its nine words; 77 untouched topics weigh 36 each.
    QTest::newRow("nothing met: even") << "" << "der Zoo (1)" << 1.0 / 78;
    QTest::newRow("known completely") << allKnown << "der Zoo (1)" << 9.0 / (77 * 36 + 9);
    QTest::newRow("all missed") << allMissed << "der Zoo (1)" << 72.0 / (77 * 36 + 72);
    QTest::newRow("one missed word") << "der Löwe:W:0" << "der Zoo (1)" << 40.0 / (77 * 36 + 40);
}

void TestPractice::topicShares()
{
    QFETCH(QString, record);
    QFETCH(QString, topic);
    QFETCH(double, share);
    Drawing d(4711);
    write(record);
    const std::vector<int> weights = practice::topicWeights(QStringLiteral("ANNA"), QDateTime::currentDateTimeUtc());
    const int index = TopicCatalogue::indexOf(topic);
    int hits = 0;
    for (int i = 0; i < Draws * 5; ++i)
        hits += practice::drawWeighted(weights) == index ? 1 : 0;
    const double got = double(hits) / (Draws * 5);
    QVERIFY2(std::abs(got - share) < std::max(0.005, share / 4),
             qPrintable(QStringLiteral("%1 drawn %2, expected %3").arg(topic).arg(got).arg(share)));
}

void TestPractice::millionaireAsksAboutThePractisedWord()
{
    // The picture's word comes from the weighted draw; the other three are drawn as ever.
    TestRig rig(fixtureDir());
    MillionaireRules rules;
    rig.random.push(1.0 / 9 + 0.01); // word 1 is the first other: already the picture's, drawn again
    rig.random.push(0.01);
    rig.random.push(2.0 / 9 + 0.01);
    rig.random.push(3.0 / 9 + 0.01);
    for (int b = 0; b < 4; ++b)
        rig.random.push((b + 0.5) / 4);
    rules.drawQuestion(9, 1);
    QCOMPARE(rules.QuestionWords, (std::array<int16_t, 4>{1, 0, 2, 3}));
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
