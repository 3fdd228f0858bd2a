// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "TestSupport.h"
#include "state/AppState.h"
#include "games/alltopic/RandomTopic.h"
#include "wordsets/TopicCatalogue.h"

// The random number that draws topic a of the 78.
static double topic(int a) { return (a + 0.5) / 78.0; }

// Checks ShortTopicTitle's shortening rules, both on single titles and on the whole catalogue.
// Also checks PickRandomTopic's draw, with and without avoiding the last topic, when it succeeds
// and when it fails.
class TestRandomTopic : public QObject {
    Q_OBJECT
private slots:
    void shortTitle_data();
    void shortTitle();
    void shortTitlesOfTheCatalogue();
    void draw_data();
    void draw();
    void galgenMayRepeat();
    void failingDraw_data();
    void failingDraw();
};

// Each row gives a title, its short form without the extended rules, and its short form with them.
// The extended form also drops the part that tells the Verben, Musik and Kinderzimmer topics
// apart.
void TestRandomTopic::shortTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("extended");
    // A trailing number from (1) to (5) is dropped in both forms, so "der Zoo (2)" becomes "der
    // Zoo"; the next rows show that (6) is kept.
    QTest::newRow("numbered") << "der Zoo (2)" << "der Zoo" << "der Zoo";
    QTest::newRow("(5)") << "Berufe (5)" << "Berufe" << "Berufe";
    QTest::newRow("(6) is no rule") << "Berufe (6)" << "Berufe (6)" << "Berufe (6)";
    QTest::newRow("Verben numbered, rule 1 first") << "Verben (3)" << "Verben" << "Verben";
    QTest::newRow("Verben named") << "Verben (Spielen)" << "Verben (Spielen)" << "Verben";
    QTest::newRow("Verben zu Hause") << "Verben (zu Hause)" << "Verben (zu Hause)" << "Verben";
    // Only Utensilien 1 and 2 lose their number and keep "(Utensilien)"; Utensilien 3 stays whole.
    QTest::newRow("utensils 1") << "das Haus (Utensilien 1)" << "das Haus (Utensilien)" << "das Haus (Utensilien)";
    QTest::newRow("utensils 2") << "das Haus (Utensilien 2)" << "das Haus (Utensilien)" << "das Haus (Utensilien)";
    QTest::newRow("utensils 3 is no rule") << "das Haus (Utensilien 3)" << "das Haus (Utensilien 3)"
                                           << "das Haus (Utensilien 3)";
    // The range of numbers is cut and the article is capitalised, but only when the title starts
    // with lower-case "die"; "Die Zahlen 1 bis 9" stays as it is.
    QTest::newRow("numbers") << "die Zahlen 20 bis 100" << "Die Zahlen" << "Die Zahlen";
    QTest::newRow("numbers to 9") << "die Zahlen 1 bis 9" << "Die Zahlen" << "Die Zahlen";
    QTest::newRow("numbers, letter case exact") << "Die Zahlen 1 bis 9" << "Die Zahlen 1 bis 9"
                                                << "Die Zahlen 1 bis 9";
    QTest::newRow("music band") << "die Musik (Band)" << "die Musik (Band)" << "die Musik";
    QTest::newRow("music orchestra") << "die Musik (Orchester)" << "die Musik (Orchester)" << "die Musik";
    // The extended form drops the article only from exactly "das Kinderzimmer"; a longer title is
    // left untouched.
    QTest::newRow("nursery") << "das Kinderzimmer" << "das Kinderzimmer" << "Kinderzimmer";
    QTest::newRow("nursery, whole title only") << "das Kinderzimmer 2" << "das Kinderzimmer 2"
                                               << "das Kinderzimmer 2";
    QTest::newRow("verben, letter case exact") << "verben (Spielen)" << "verben (Spielen)" << "verben (Spielen)";
    QTest::newRow("house outside") << QString::fromUtf8("das Haus (draußen)") << QString::fromUtf8("das Haus (draußen)")
                                   << QString::fromUtf8("das Haus (draußen)");
    QTest::newRow("weather") << "Das Wetter" << "Das Wetter" << "Das Wetter";
    QTest::newRow("empty") << "" << "" << "";
    // A title that is only a number comes out empty, just like the empty title.
    QTest::newRow("only the number") << "(1)" << "" << "";
}

void TestRandomTopic::shortTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, plain);
    QFETCH(QString, extended);
    QCOMPARE(ShortTopicTitle(title, false), plain);
    QCOMPARE(ShortTopicTitle(title, true), extended);
}

void TestRandomTopic::shortTitlesOfTheCatalogue()
{
    // Every built-in title keeps a readable name: no blank left at either end, nothing emptied.
    for (int a = 0; a < TopicCatalogue::TopicCount; ++a)
        for (bool extended : {false, true}) {
            const QString t = ShortTopicTitle(TopicCatalogue::title(a), extended);
            QVERIFY2(!t.isEmpty() && t == t.trimmed(), qPrintable(TopicCatalogue::title(a)));
        }
}

// The columns are whether the last topic is avoided, its index before the draw, the scripted
// random numbers, the topic expected, the last index after the draw, and how many numbers the draw
// takes.
void TestRandomTopic::draw_data()
{
    QTest::addColumn<bool>("avoid");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("lastAfter");
    QTest::addColumn<int>("draws");
    // A new screen's last topic is 0, so its first draw is never "Adjektive (1)".
    QTest::newRow("first draw of a new screen") << true << 0 << QList<double>{0.0, topic(39)} << 39 << 39 << 2;
    // With last at 76 and avoiding on, two draws of 76 are thrown away and the third number, topic
    // 10, is kept: three draws in all.
    QTest::newRow("drawn again as often as needed")
        << true << 76 << QList<double>{topic(76), topic(76), topic(10)} << 10 << 10 << 3;
    // 0.99999999 times 78 gives index 77, the highest; the draw covers 78 topics and stops there.
    QTest::newRow("highest number, never Andere") << true << 0 << QList<double>{0.99999999} << 77 << 77 << 1;
    // Without avoiding, drawing the last topic again is accepted on the first number, and last
    // stays 76.
    QTest::newRow("repeats allowed, last kept") << false << 76 << QList<double>{topic(76)} << 76 << 76 << 1;
    QTest::newRow("topic 0 allowed without avoiding") << false << 0 << QList<double>{0.0} << 0 << 0 << 1;
}

void TestRandomTopic::draw()
{
    QFETCH(bool, avoid);
    QFETCH(int, last);
    QFETCH(QList<double>, script);
    QFETCH(int, drawn);
    QFETCH(int, lastAfter);
    QFETCH(int, draws);
    // The real program folder: every built-in topic loads.
    TestRig rig(QStringLiteral(LEXI_DATA_DIR));
    for (double r : script)
        rig.random.push(r);
    AppState& s = appState();
    s.UserFileInUse = true;
    int16_t lastTopic = int16_t(last);
    // lastTopic goes in by reference and comes back as the drawn index, which is checked against
    // lastAfter below.
    QVERIFY(PickRandomTopic(avoid, lastTopic));
    QCOMPARE(s.TopicTitle, TopicCatalogue::title(drawn));
    QCOMPARE(int(lastTopic), lastAfter);
    QCOMPARE(rig.random.draws, draws);
    // However many numbers the draw takes, the generator is seeded once per call.
    QCOMPARE(rig.random.seedings, 1);
    // A successful draw loads the built-in words, so the flag set above is cleared and nine
    // non-empty words are in place.
    QVERIFY(!s.UserFileInUse);
    QCOMPARE(s.WordCount, int16_t(9));
    for (const QString& w : s.Words)
        QVERIFY(!w.isEmpty());
    QVERIFY(rig.messages.isEmpty());

    // RandomWordIndex maps a number in [0,1) onto the nine words: just below 1 gives 8, and 0
    // gives 0.
    rig.random.push(0.99999999);
    QCOMPARE(RandomWordIndex(), 8);
    rig.random.push(0.0);
    QCOMPARE(RandomWordIndex(), 0);
}

// Called with no arguments, PickRandomTopic lets topic 12 come twice running; each call takes one
// number and seeds once, so there are two of each.
void TestRandomTopic::galgenMayRepeat()
{
    TestRig rig(QStringLiteral(LEXI_DATA_DIR));
    rig.random.push(topic(12));
    QVERIFY(PickRandomTopic());
    QCOMPARE(appState().TopicTitle, TopicCatalogue::title(12));
    rig.random.push(topic(12));
    QVERIFY(PickRandomTopic());
    QCOMPARE(appState().TopicTitle, TopicCatalogue::title(12));
    QCOMPARE(rig.random.draws, 2);
    QCOMPARE(rig.random.seedings, 2);
}

void TestRandomTopic::failingDraw_data()
{
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("missing");
    // The fixture's word file has no "der Zoo (2)", and "die Farben" lacks its fourth picture.
    QTest::newRow("title not in the word file") << 77 << "der Zoo (2)";
    QTest::newRow("a picture missing") << 19 << "colours3.jpg";
}

// The default TestRig reads the fixture folder rather than the real program folder, so the draw of
// index 77 or 19 fails.
void TestRandomTopic::failingDraw()
{
    QFETCH(int, drawn);
    QFETCH(QString, missing);
    TestRig rig;
    rig.random.push(topic(drawn));
    int16_t last = 0;
    // A failed load returns false after one draw, without drawing another topic; it shows one
    // message naming the missing title or picture and beeps once.
    QVERIFY(!PickRandomTopic(true, last));
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].contains(missing), qPrintable(rig.messages[0]));
    QCOMPARE(rig.beeps, 1);
    // The first word stays empty after the failed load.
    QVERIFY(appState().Words[0].isEmpty());
    QCOMPARE(rig.random.draws, 1);
}

QTEST_MAIN(TestRandomTopic)
#include "tst_randomtopic.moc"
