// SPDX-License-Identifier: GPL-3.0-or-later
// "Verpasste Wörter öfter": with a given record, the shares of the weighted draws among all the
// built-in words and among a set's words lie within stated bounds, and the missed words come
// back in the games often enough for a child to notice; with practice off the draw stays the
// even one.
#include <QSet>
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

// "word:answers:days ago;..." for Anna in the zoo, or "set>word:answers:days ago" in another
// set; answers R right, W wrong.
void write(const QString& answers, const QString& set = QStringLiteral("der Zoo (1)"))
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString& entry : answers.split(u';', Qt::SkipEmptyParts)) {
        const QString inSet = entry.contains(u'>') ? entry.section(u'>', 0, 0) : set;
        const QStringList f = entry.section(u'>', -1).split(u':');
        for (QChar c : f[1])
            record::add(QStringLiteral("Anna"), 6, inSet, f[0], QString(),
                        c == u'R' ? record::Outcome::Right : record::Outcome::Wrong, now.addDays(-f[2].toInt()));
    }
}

// Three words Anna missed, in three topics.
const char* const ThreeMissed = "der Zoo (1)>der Löwe:W:0;Formen>das Herz:W:0;die Farben>lila:W:0";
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
    void sharesAmongAllWords_data();
    void sharesAmongAllWords();
    void missedWordsComeBackInTheGames();
    void longUnseenFromFourteenDays_data();
    void longUnseenFromFourteenDays();
    void millionaireAsksAboutThePractisedWord_data();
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

void TestPractice::sharesAmongAllWords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("watched"); // "set>word;...": the words whose share is measured
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const QString missed = QString::fromUtf8(ThreeMissed);
    // All 702 built-in words: 699 new ones weigh 4, a missed one 8, a known one 1; one draw in
    // four is among the words to practise alone.
    QTest::newRow("three missed among 702: one in four") << missed << missed << 0.125 << 0.30;
    QTest::newRow("each of the three: one in twelve") << missed << "Formen>das Herz" << 0.07 << 0.10;
    QTest::newRow("a known word now and then")
        << missed + ";Formen>der Kreis:RRR:0" << "Formen>der Kreis" << 0.0 << 0.0015;
    QTest::newRow("one missed word, beside a known one")
        << "Formen>das Herz:W:0;Formen>der Kreis:RRR:0" << "Formen>das Herz" << 0.22 << 0.28;
    QTest::newRow("missed, then right again: no longer practised")
        << "Formen>das Herz:WR:0" << "Formen>das Herz" << 0.0 << 0.003;
}

void TestPractice::sharesAmongAllWords()
{
    QFETCH(QString, record);
    QFETCH(QString, watched);
    QFETCH(double, low);
    QFETCH(double, high);
    Drawing d(20261215);
    write(record);
    QSet<QString> words;
    for (const QString& w : watched.split(u';'))
        words.insert(w.section(u':', 0, 0));
    const auto candidates = practice::allWords(QStringLiteral("ANNA"), QDateTime::currentDateTimeUtc());
    int total = 0;
    for (const auto& c : candidates)
        total += c.word.isEmpty() ? c.weight / record::weight::New : 1;
    QCOMPARE(total, TopicCatalogue::TopicCount * 9);
    int hits = 0;
    for (int i = 0; i < Draws; ++i) {
        const auto& c = candidates[size_t(practice::drawCandidate(candidates))];
        hits += words.contains(TopicCatalogue::title(c.topic) + u'>' + c.word) ? 1 : 0;
    }
    const double got = double(hits) / Draws;
    qInfo("%s: %.4f", qPrintable(watched), got);
    // Millionär and Puzzlespiel never play the last topic twice running, missed words or not.
    const int zoo = TopicCatalogue::indexOf(QStringLiteral("der Zoo (1)"));
    for (int i = 0; i < 2000; ++i)
        QVERIFY(candidates[size_t(practice::drawCandidate(candidates, zoo))].topic != zoo);
    QVERIFY2(got >= low && got <= high,
             qPrintable(QStringLiteral("%1 drawn %2, expected %3..%4").arg(watched).arg(got).arg(low).arg(high)));
}

void TestPractice::missedWordsComeBackInTheGames()
{
    // Galgen's draw as a child plays it: topic and word, with the real word file. Three missed
    // words of 702 come at least once in eight games (about one in four); without practice
    // hardly ever (3 in 702).
    for (const bool on : {true, false}) {
        TestRig rig(QStringLiteral(LEXI_DATA_DIR));
        QTemporaryDir dir;
        record::open(dir.path() + QStringLiteral("/record.sqlite"));
        ui::ClockRandom random;
        random.mix(on ? 7 : 8);
        ui::installRandom(&random);
        write(QString::fromUtf8(ThreeMissed));
        appState().CurrentLearner = QStringLiteral("Anna");
        record::setPractice(QStringLiteral("Anna"), on);
        const QStringList missed{"der Löwe", "das Herz", "lila"};
        constexpr int Games = 400;
        int hits = 0;
        for (int i = 0; i < Games; ++i) {
            QVERIFY(PickRandomTopic());
            hits += missed.contains(appState().Words[size_t(RandomWordIndex())]) ? 1 : 0;
        }
        ui::installRandom(&rig.random);
        record::close();
        const double got = double(hits) / Games;
        qInfo("practice %s: %d of %d games drew a missed word", on ? "on" : "off", hits, Games);
        if (on)
            QVERIFY2(got >= 1.0 / 8, qPrintable(QString::number(got)));
        else
            QVERIFY2(got < 1.0 / 40, qPrintable(QString::number(got)));
    }
}

void TestPractice::longUnseenFromFourteenDays_data()
{
    QTest::addColumn<QString>("recent");
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<int>("weight");
    constexpr qint64 Day = 24 * 3600;
    QTest::newRow("known, 13 days 23 h") << "RRR" << 13 * Day + 23 * 3600 << 1;
    QTest::newRow("known, 14 days") << "RRR" << 14 * Day << 2;
    QTest::newRow("missed, 13 days 23 h") << "W" << 13 * Day + 23 * 3600 << 8;
    QTest::newRow("missed, 14 days") << "W" << 14 * Day << 16;
    QTest::newRow("learning, 13 days 23 h 59 min") << "R" << 14 * Day - 60 << 4;
    QTest::newRow("learning, 14 days 1 min") << "R" << 14 * Day + 60 << 8;
}

void TestPractice::longUnseenFromFourteenDays()
{
    QFETCH(QString, recent);
    QFETCH(qint64, secondsAgo);
    QFETCH(int, weight);
    // Every hour of a day, so that no midnight between the two times decides.
    for (int hour = 0; hour < 24; ++hour) {
        const QDateTime now(QDate(2026, 12, 14), QTime(hour, 30), Qt::UTC);
        record::WordRecord r;
        r.recent = recent;
        r.standing = record::standingOf(recent);
        r.lastSeen = now.addSecs(-secondsAgo);
        QCOMPARE(record::wordWeight(&r, now), weight);
    }
}

void TestPractice::millionaireAsksAboutThePractisedWord_data()
{
    QTest::addColumn<QList<double>>("script"); // the other boxes' draws, as words
    QTest::addColumn<QList<int>>("words");
    // The picture's word comes from the weighted draw; the other three are drawn as ever, never
    // one already in a box.
    QTest::newRow("the picture's word drawn again") << QList<double>{1, 0, 2, 3} << QList<int>{1, 0, 2, 3};
    QTest::newRow("the second box's word drawn again") << QList<double>{1, 0, 0, 2, 3} << QList<int>{1, 0, 2, 3};
    QTest::newRow("the third box's word drawn again") << QList<double>{4, 5, 5, 4, 1, 6} << QList<int>{1, 4, 5, 6};
}

void TestPractice::millionaireAsksAboutThePractisedWord()
{
    QFETCH(QList<double>, script);
    QFETCH(QList<int>, words);
    TestRig rig(fixtureDir());
    MillionaireRules rules;
    for (double w : script)
        rig.random.push(w / 9 + 0.01);
    for (int b = 0; b < 4; ++b)
        rig.random.push((b + 0.5) / 4);
    rules.drawQuestion(9, 1);
    QCOMPARE(rules.QuestionWords, (std::array<int16_t, 4>{int16_t(words[0]), int16_t(words[1]), int16_t(words[2]),
                                                          int16_t(words[3])}));
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
