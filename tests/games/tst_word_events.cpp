// SPDX-License-Identifier: GPL-3.0-or-later
// What each game writes into the learner's record, with the real SQLite file: the rules of the
// one place that says what counts, and the games calling it at the moment they judge.
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "games/WordEvents.h"
#include "games/alltopic/Hangman.h"
#include "games/alltopic/Millionaire.h"
#include "games/topic/Connections.h"
#include "games/topic/Guessing.h"
#include "players/ChooseLearner.h"
#include "players/GetNames.h"
#include "state/Record.h"
#include "ui/Screens.h"
#include "wordsets/TopicCatalogue.h"

namespace {
// Every event as "learner|game|word set|word|outcome", oldest first.
QStringList events()
{
    QStringList out;
    QSqlQuery q(record::readConnection());
    q.exec(QStringLiteral("SELECT learner, game, word_set, word, outcome FROM events ORDER BY id"));
    while (q.next())
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        QStringList{"wrong", "right", "seen"}.value(q.value(4).toInt()));
    return out;
}

struct Recorded {
    QTemporaryDir dir;
    Recorded() { record::open(dir.path() + QStringLiteral("/record.sqlite")); }
    ~Recorded()
    {
        ui::destroyScreens();
        record::close();
    }
};

double topicDraw(const QString& title) { return (TopicCatalogue::indexOf(title) + 0.5) / TopicCatalogue::TopicCount; }
double wordDraw(int n) { return (n + 0.5) / 9.0; }
} // namespace

class TestWordEvents : public QObject {
    Q_OBJECT
private slots:
    void whatCounts_data();
    void whatCounts();
    void guessingCountsOnlyPicturesUncoveredBefore();
    void guessingNeverRecordsTheComputer();
    void ticktacktoeRecordsFreeSquaresOnly();
    void aFullDiskNeverStopsAGame();
    void millionaireRecordsTheQuestionsWord();
    void hangmanRecordsTheWordSolvedOrNot_data();
    void hangmanRecordsTheWordSolvedOrNot();
    void familyOrderRecordsForTheLearnerShown();
    void whoPlaysIsAskedOnceARun_data();
    void whoPlaysIsAskedOnceARun();
    void eachOnePlayerGameShowsAndChangesTheLearner();
};

void TestWordEvents::whatCounts_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<std::function<void()>>("judge");
    QTest::addColumn<QString>("event"); // "" when nothing is recorded
    using F = std::function<void()>;
    const QString ben = QStringLiteral("Ben");
    const QString computer = QStringLiteral("Der Computer");
    // Rate mal !: picture 2 (der Elefant) hidden; a guess counts only for a picture uncovered
    // before, and another word of the set is a mistake of order, not a wrong answer.
    auto guess = [=](const char* typed, bool uncovered, const QString& who = QStringLiteral("Ben")) {
        return F([=] { wordEvents::guessingAnswer(who, QString::fromUtf8(typed), 2, uncovered); });
    };
    QTest::newRow("Rate mal ! its word, uncovered before") << 4 << guess("der Elefant", true)
                                                           << "ben|4|der Zoo (1)|der Elefant|right";
    QTest::newRow("Rate mal ! its word in capitals") << 4 << guess("DER ELEFANT", true)
                                                     << "ben|4|der Zoo (1)|der Elefant|right";
    QTest::newRow("Rate mal ! its word, first pass") << 4 << guess("der Elefant", false) << "";
    QTest::newRow("Rate mal ! another word of the set") << 4 << guess("der Löwe", true) << "";
    QTest::newRow("Rate mal ! another word, first pass") << 4 << guess("der Löwe", false) << "";
    QTest::newRow("Rate mal ! another word in capitals") << 4 << guess("DER LÖWE", true) << "";
    QTest::newRow("Rate mal ! misspelt, uncovered before") << 4 << guess("der Elefand", true)
                                                           << "ben|4|der Zoo (1)|der Elefant|wrong";
    QTest::newRow("Rate mal ! only the article, uncovered before") << 4 << guess("der ", true)
                                                                   << "ben|4|der Zoo (1)|der Elefant|wrong";
    QTest::newRow("Rate mal ! misspelt, first pass") << 4 << guess("der Elefand", false) << "";
    QTest::newRow("Rate mal ! computer") << 4 << guess("der Elefant", true, computer) << "";
    QTest::newRow("Ticktacktoe claim") << 3 << F([=] { wordEvents::connectionsClaim(ben, 0); })
                                       << "ben|3|der Zoo (1)|der Löwe|seen";
    QTest::newRow("Ticktacktoe computer") << 3 << F([=] { wordEvents::connectionsClaim(computer, 0); }) << "";
    QTest::newRow("Memory pair") << 2 << F([=] { wordEvents::memoryPair(ben, 8); }) << "ben|2|der Zoo (1)|der Bär|seen";
    QTest::newRow("Snap") << 1 << F([=] { wordEvents::snapCorrect(ben, 1); }) << "ben|1|der Zoo (1)|der Tiger|seen";
    QTest::newRow("Millionär right") << 5 << F([] { wordEvents::millionaireAnswer(3, true); })
                                     << "anna|5|der Zoo (1)|die Giraffe|right";
    QTest::newRow("Millionär wrong") << 5 << F([] { wordEvents::millionaireAnswer(3, false); })
                                     << "anna|5|der Zoo (1)|die Giraffe|wrong";
    QTest::newRow("Galgen solved") << 6 << F([] { wordEvents::hangmanWord(4, true); })
                                   << "anna|6|der Zoo (1)|das Zebra|right";
    QTest::newRow("Galgen lost") << 6 << F([] { wordEvents::hangmanWord(4, false); })
                                 << "anna|6|der Zoo (1)|das Zebra|wrong";
    QTest::newRow("Puzzlespiel first attempt") << 7 << F([] { wordEvents::jigsawPicture(5, 1, false); })
                                               << "anna|7|der Zoo (1)|der Affe|right";
    QTest::newRow("Puzzlespiel third attempt") << 7 << F([] { wordEvents::jigsawPicture(5, 3, false); })
                                               << "anna|7|der Zoo (1)|der Affe|right";
    QTest::newRow("Puzzlespiel fourth attempt") << 7 << F([] { wordEvents::jigsawPicture(5, 4, false); })
                                                << "anna|7|der Zoo (1)|der Affe|seen";
    QTest::newRow("Puzzlespiel written in") << 7 << F([] { wordEvents::jigsawPicture(5, 11, true); })
                                            << "anna|7|der Zoo (1)|der Affe|wrong";
}

void TestWordEvents::whatCounts()
{
    QFETCH(int, game);
    QFETCH(std::function<void()>, judge);
    QFETCH(QString, event);
    TestRig rig(fixtureDir());
    Recorded rec;
    loadZoo();
    appState().TopicIndex = int16_t(TopicCatalogue::indexOf(QStringLiteral("der Zoo (1)")));
    appState().TopicTitle = QStringLiteral("der Zoo"); // as the one-player games show it
    appState().CurrentGame = int16_t(game);
    appState().CurrentLearner = QStringLiteral("Anna");
    const QString mediaPath = appState().MediaPath;
    judge();
    QCOMPARE(events(), event.isEmpty() ? QStringList() : QStringList{event});
    QCOMPARE(appState().MediaPath, mediaPath); // "Noch einmal" still plays what it played
    // The word's picture, kept for the progress window.
    if (!event.isEmpty()) {
        const int word = int(std::find(appState().Words.begin(), appState().Words.end(), event.section(u'|', 3, 3))
                             - appState().Words.begin());
        QCOMPARE(record::words(event.section(u'|', 0, 0)).value(0).picture,
                 fixtureDir() + QStringLiteral("Pictures/zoo1/zoo1%1.jpg").arg(word));
    }
}

// Rate mal ! begun on the zoo with its pictures in order, Anna against Ben or the computer.
static Guessing& begunGuessing(TestRig& rig, bool two)
{
    Guessing& g = readyGuessing(two);
    for (int n = 0; n < 9; ++n)
        rig.random.push(n / 9.0 + 0.01);
    g.Command1->click();
    return g;
}

// One turn of Rate mal !: a person types `typed` and presses OK, the computer types its own;
// then the verdict, and Weiter unless the game is over.
static void playTurn(TestRig& rig, Guessing& g, const QString& typed)
{
    if (!g.TextBox->isHidden()) {
        g.TextBox->setText(typed);
        g.Command12->click();
    } else {
        while (g.Timer4->isArmed())
            rig.advance(100);
    }
    rig.advance(1800);
    g.Command10->click();
}

void TestWordEvents::guessingCountsOnlyPicturesUncoveredBefore()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    Guessing& g = begunGuessing(rig, true);
    // The first pass: every picture is hidden until answered, so nothing counts. Anna names der
    // Löwe by luck, Ben types her word for der Tiger, Anna misspells, and the rest is guessed.
    const QStringList firstPass{"der Löwe", "der Löwe", "der Elefand", "der Bär", "der Tiger",
                                "das Zebra", "das", "der", "die Giraffe"};
    for (const QString& typed : firstPass)
        playTurn(rig, g, typed);
    QCOMPARE(events(), QStringList());
    // The second pass, on pictures uncovered before: Ben names der Tiger; Anna types another word
    // of the set for der Elefant (a mistake of order); Ben types no word of the set for die Giraffe.
    playTurn(rig, g, QStringLiteral("der Tiger"));
    playTurn(rig, g, QStringLiteral("der Tiger"));
    playTurn(rig, g, QStringLiteral("die Girafe"));
    QCOMPARE(events(), (QStringList{"ben|4|der Zoo (1)|der Tiger|right", "ben|4|der Zoo (1)|die Giraffe|wrong"}));
}

void TestWordEvents::guessingNeverRecordsTheComputer()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    Guessing& g = begunGuessing(rig, false);
    for (int turn = 0; turn < 9; ++turn)
        playTurn(rig, g, QStringLiteral("x"));
    // Anna's first turn of the second pass, on a picture she or the computer uncovered before.
    while (g.TextBox->isHidden())
        playTurn(rig, g, QString());
    const QString word = appState().Words[size_t(g.Rules.word())];
    playTurn(rig, g, word);
    QCOMPARE(events(), QStringList{QStringLiteral("anna|4|der Zoo (1)|%1|right").arg(word)});
}

void TestWordEvents::ticktacktoeRecordsFreeSquaresOnly()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    setPlayers(true);
    loadZoo();
    auto& c = static_cast<Connections&>(enterGame(3));
    c.show();
    c.stopHandler();
    for (int round = 0; round < 2; ++round) // square i pictures word i, and so does word box i
        for (int n = 0; n < 9; ++n)
            rig.random.push(n / 9.0 + 0.01);
    c.Command1->click();
    auto take = [&](int word) {
        QTest::mouseClick(c.WordBox[word], Qt::LeftButton);
        rig.advance(1800);
    };
    take(4); // Anna
    take(4); // Ben clicks Anna's word: counts nothing, and he chooses again
    take(0);
    QCOMPARE(events(), (QStringList{"anna|3|der Zoo (1)|das Zebra|seen", "ben|3|der Zoo (1)|der Löwe|seen"}));
}

void TestWordEvents::aFullDiskNeverStopsAGame()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    // SQLite's own "database or disk is full": the file may not grow by a page.
    bool limited = false;
    record::withWriterConnection([&](QSqlDatabase& d) {
        QSqlQuery q(d);
        limited = q.exec(QStringLiteral("PRAGMA page_count")) && q.next()
                  && q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt()));
    });
    QVERIFY(limited);
    // Filled up by an earlier game: its one message of the run has come.
    for (int i = 0; i < 1000 && rig.messages.isEmpty(); ++i) {
        record::add(QStringLiteral("Clara"), 5, QStringLiteral("der Zoo (1)"), QString(200, u'x') + QString::number(i),
                    QString(), record::Outcome::Right);
        record::flush();
        QCoreApplication::processEvents(); // the message comes through the event loop
    }
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY(rig.messages[0].contains(QStringLiteral("cannot be saved")));
    const QStringList kept = events();
    Guessing& g = begunGuessing(rig, true);
    for (const char* answer : {"der Löwe", "der Tiger", "der", "der Affe"}) {
        g.TextBox->setText(QString::fromUtf8(answer));
        g.Command12->click();
        rig.advance(1800);
        QVERIFY(!g.Command10->isHidden()); // judged; the next turn waits for Weiter
        g.Command10->click();
    }
    QCOMPARE(g.Rules.PointsA + g.Rules.PointsB, 2);
    QCOMPARE(events(), kept);
    QCoreApplication::processEvents();
    QCOMPARE(rig.messages.size(), 1); // no further word about it
}

void TestWordEvents::millionaireRecordsTheQuestionsWord()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    appState().CurrentLearner = QStringLiteral("Anna");
    auto& m = static_cast<Millionaire&>(enterGame(5));
    m.startKick()->arm();
    m.show();
    rig.advance(20);
    rig.onModal<WinGame>([](WinGame& d) { d.Command1->click(); });
    auto question = [&](int picture) {
        rig.random.push(topicDraw(QStringLiteral("der Zoo (1)")));
        for (int w : {picture, (picture + 1) % 9, (picture + 2) % 9, (picture + 3) % 9})
            rig.random.push(wordDraw(w));
        for (int b = 0; b < 4; ++b)
            rig.random.push((b + 0.5) / 4);
    };
    question(6);
    m.Command1->click();
    rig.advance(3 * 1700);
    QTest::mouseClick(m.AnswerBox[m.rules().RightBox], Qt::LeftButton);
    rig.advance(2700);
    // The next topic may not be the last one: Vögel.
    rig.random.push(topicDraw(QStringLiteral("Vögel")));
    for (int w : {2, 3, 4, 5})
        rig.random.push(wordDraw(w));
    for (int b = 0; b < 4; ++b)
        rig.random.push((b + 0.5) / 4);
    m.Command9->click();
    rig.advance(3 * 1700);
    QTest::mouseClick(m.AnswerBox[(m.rules().RightBox + 1) % 4], Qt::LeftButton);
    rig.advance(2700 + 2000);
    QCOMPARE(events(), (QStringList{"anna|5|der Zoo (1)|das Nashorn|right", "anna|5|Vögel|die Eule|wrong"}));
}

void TestWordEvents::hangmanRecordsTheWordSolvedOrNot_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("solved") << "DERLOWE" << "right";
    QTest::newRow("hanged") << "QXJYVKPZ" << "wrong";
}

void TestWordEvents::hangmanRecordsTheWordSolvedOrNot()
{
    QFETCH(QString, letters);
    QFETCH(QString, outcome);
    TestRig rig(fixtureDir());
    Recorded rec;
    appState().CurrentLearner = QStringLiteral("Anna");
    rig.onModal<WinGame>([](WinGame& d) { d.Command1->click(); });
    auto& h = static_cast<Hangman&>(enterGame(6));
    h.show();
    h.startKick()->arm();
    rig.advance(20);
    rig.random.push(topicDraw(QStringLiteral("der Zoo (1)")));
    rig.random.push(wordDraw(0));
    h.Command1->click();
    for (QChar c : letters) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(h.HangmanFrame, &press);
        rig.advance(900);
    }
    rig.advance(5000);
    QCOMPARE(events(), QStringList{"anna|6|der Zoo (1)|der Löwe|" + outcome});
}

// Galgen made and shown as the menu opens it.
static Hangman& shownHangman(TestRig& rig)
{
    rig.onModal<WinGame>([](WinGame& d) { d.Command1->click(); });
    auto& h = static_cast<Hangman&>(enterGame(6));
    h.show();
    h.startKick()->arm();
    rig.advance(20);
    return h;
}

// Galgen's Beginnen on der Löwe, and the word lost.
static void loseLion(TestRig& rig, Hangman& h)
{
    rig.random.push(topicDraw(QStringLiteral("der Zoo (1)")));
    rig.random.push(wordDraw(0));
    h.Command1->click();
    for (QChar c : QStringLiteral("QXJYVKPZ")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(h.HangmanFrame, &press);
        rig.advance(900);
    }
    rig.advance(5000);
}

void TestWordEvents::familyOrderRecordsForTheLearnerShown()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    record::addLearner(QStringLiteral("Clara"));
    // Anna chooses herself ("Wer spielt?") from the menu's label.
    rig.onModal<ChooseLearner>([&](ChooseLearner& d) {
        rig.advance(20);
        d.NameBox->setEditText(QStringLiteral("Anna"));
        d.Command1->click();
    });
    LearnerLabel menuLabel(nullptr, 600, 8160, 7935, 495);
    QTest::mouseClick(&menuLabel, Qt::LeftButton);
    QCOMPARE(menuLabel.text(), QStringLiteral("Spieler: Anna"));
    // Rate mal ! with Ben and Dora: their set-up makes them known, not the one-player learner.
    GetNames& names = ui::screen<GetNames>();
    appState().TwoPlayers = true;
    names.TextBox[0]->setText(QStringLiteral("Ben"));
    names.TextBox[1]->setText(QStringLiteral("Dora"));
    names.okClicked();
    QCOMPARE(appState().PlayerNameA, QStringLiteral("Ben"));
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben", "Clara", "Dora"}));
    QCOMPARE(appState().CurrentLearner, QStringLiteral("Anna"));
    // Galgen says whose record it writes, asks no more this run, and writes Anna's.
    const int asked = rig.modalsShown.count(QStringLiteral("ChooseLearner"));
    Hangman& h = shownHangman(rig);
    QCOMPARE(h.Learner->text(), QStringLiteral("Spieler: Anna"));
    QVERIFY(h.Learner->isVisible());
    loseLion(rig, h);
    QCOMPARE(rig.modalsShown.count(QStringLiteral("ChooseLearner")), asked);
    QCOMPARE(events(), QStringList{"anna|6|der Zoo (1)|der Löwe|wrong"});
}

void TestWordEvents::whoPlaysIsAskedOnceARun_data()
{
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("current"); // the learner of the last run, from the settings
    QTest::addColumn<QString>("chosen");  // the name the child picks, "" for Cancel
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("recordedFor"); // "" when nothing is recorded
    QTest::newRow("several known: asked, one click") << QStringList{"Anna", "Ben"} << "Anna" << "Ben" << 1 << "ben";
    QTest::newRow("several known, the same child again") << QStringList{"Anna", "Ben"} << "Anna" << "Anna" << 1 << "anna";
    QTest::newRow("several known, cancelled: the learner shown") << QStringList{"Anna", "Ben"} << "Anna" << "" << 1
                                                                 << "anna";
    QTest::newRow("one known: not asked") << QStringList{"Anna"} << "Anna" << "" << 0 << "anna";
    QTest::newRow("one known, nobody chosen yet: that one") << QStringList{"Anna"} << "" << "" << 0 << "anna";
    QTest::newRow("nobody known: asked") << QStringList{} << "" << "Clara" << 1 << "clara";
    QTest::newRow("nobody known, cancelled: unrecorded") << QStringList{} << "" << "" << 1 << "";
}

void TestWordEvents::whoPlaysIsAskedOnceARun()
{
    QFETCH(QStringList, known);
    QFETCH(QString, current);
    QFETCH(QString, chosen);
    QFETCH(int, asked);
    QFETCH(QString, recordedFor);
    TestRig rig(fixtureDir());
    Recorded rec;
    for (const QString& name : known)
        record::addLearner(name);
    appState().CurrentLearner = current;
    rig.onModal<ChooseLearner>([&](ChooseLearner& d) {
        rig.advance(20);
        QCOMPARE(d.NameBox->currentText(), current); // the last learner, ready for one click
        d.NameBox->setEditText(chosen);
        (chosen.isEmpty() ? d.Command2 : d.Command1)->click();
    });
    Hangman& h = shownHangman(rig);
    loseLion(rig, h);
    loseLion(rig, h); // the second game of the run asks nothing
    QCOMPARE(rig.modalsShown.count(QStringLiteral("ChooseLearner")), asked);
    const QString event = recordedFor + QStringLiteral("|6|der Zoo (1)|der Löwe|wrong");
    QCOMPARE(events(), (recordedFor.isEmpty() ? QStringList() : QStringList{event, event}));
    QCOMPARE(h.Learner->text(), QStringLiteral("Spieler: ") + (appState().CurrentLearner.isEmpty()
                                                                   ? QStringLiteral("?")
                                                                   : appState().CurrentLearner));
}

void TestWordEvents::eachOnePlayerGameShowsAndChangesTheLearner()
{
    TestRig rig(fixtureDir());
    Recorded rec;
    record::addLearner(QStringLiteral("Anna"));
    record::addLearner(QStringLiteral("Ben"));
    appState().CurrentLearner = QStringLiteral("Anna");
    QString pick;
    rig.onModal<ChooseLearner>([&](ChooseLearner& d) {
        rig.advance(20);
        QCOMPARE(d.Label1->text(), QStringLiteral("Wer spielt?"));
        d.NameBox->setEditText(pick);
        d.Command1->click();
    });
    for (int game : {5, 6, 7}) {
        auto& screen = static_cast<OnePlayerGame&>(enterGame(game));
        screen.show();
        QCOMPARE(screen.Learner->text(), QStringLiteral("Spieler: ") + appState().CurrentLearner);
        QCOMPARE(screen.Learner->textFormat(), Qt::PlainText);
        QVERIFY(!screen.Learner->toolTip().isEmpty());
        pick = appState().CurrentLearner == QStringLiteral("Anna") ? QStringLiteral("Ben") : QStringLiteral("Anna");
        QTest::mouseClick(screen.Learner, Qt::LeftButton);
        QCOMPARE(appState().CurrentLearner, pick);
        QCOMPARE(screen.Learner->text(), QStringLiteral("Spieler: ") + pick);
        screen.hide();
    }
}

QTEST_MAIN(TestWordEvents)
#include "tst_word_events.moc"
