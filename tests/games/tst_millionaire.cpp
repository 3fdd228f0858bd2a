// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "app/Menu.h"
#include "games/alltopic/Millionaire.h"
#include "help/Help.h"
#include "players/Options.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

// Topics of the fixture's word file, by their place in the catalogue.
enum : int { Adjectives = 0, Colours = 19, Birds = 73, Table = 75, Zoo = 76, Zoo2 = 77 };

// Random numbers that draw topic a of 78, word n of 9 and number n of 0..3.
static double topic(int a) { return (a + 0.5) / 78.0; }
// Each value is the middle of slot n, so scaling lands in slot n whatever the rounding: word(4) =
// 0.5, and box(3) = 0.875, which times 4 is 3.5.
static double word(int n) { return (n + 0.5) / 9.0; }
static double box(int n) { return (n + 0.5) / 4.0; }

// One question as the draws make it: its topic, QuestionWords and BoxOrder.
struct Question {
    int topic;
    // These are the four word indices in the order they are drawn. As questionAppearsBoxByBox
    // shows, index 0 is the picture's word, the right answer.
    std::array<int, 4> words;
    std::array<int, 4> order;
};

// The n-th question of a scripted game: the topic changes every time, the right word moves.
static Question nth(int n)
{
    // Odd n gives Birds and even n gives Zoo, so no two questions in a row share a topic. The
    // offsets 0, 3, 5, 7 mod 9 and a rotation of 0..3 keep every script free of repeats; a repeat
    // would be drawn again and the script would run short. For n = 1: Birds, words {1, 4, 6, 8},
    // order {1, 2, 3, 0}.
    return {n % 2 ? Birds : Zoo, {n % 9, (n + 3) % 9, (n + 5) % 9, (n + 7) % 9}, {n % 4, (n + 1) % 4, (n + 2) % 4, (n + 3) % 4}};
}

// Fonts are compared by pixel size, so a point size is turned into the pixel size the screen's
// font gives it.
static int pixels(double points) { return ui::screenFont(QStringLiteral("Comic Sans MS"), points).pixelSize(); }

// What the winner dialog showed.
struct Shown {
    QString comment, commentTip, amount, amountTip;
    int amountPixels = 0;
    QColor amountColour;
    // expectedPlace is computed while the dialog is open, from its own width.
    QPoint place, expectedPlace;
    // This is the last sound played when the dialog appeared, which is the game's closing effect.
    QString lastSound;
    bool weiterShown = false;
    bool timersArmed = false;
};

// A Millionär screen opened from the menu and reset by its start kick.
struct Game {
    // Members are built in declaration order, so the rig already exists when open() runs in the
    // initializer of m.
    TestRig rig;
    Millionaire& m;
    QList<Shown> shown;

    explicit Game(const QString& programDir = QString()) : rig(programDir), m(open())
    {
        // The 20 ms let the start kick armed in open() fire and reset the screen. Every later
        // winner dialog is recorded and then closed with its Command1.
        rig.advance(20);
        rig.onModal<WinGame>([this](WinGame& d) {
            Shown r;
            r.comment = d.Label1->text();
            r.commentTip = d.Label1->toolTip();
            r.amount = d.Label2->text();
            r.amountTip = d.Label2->toolTip();
            r.amountPixels = d.Label2->font().pixelSize();
            r.amountColour = d.Label2->palette().color(QPalette::WindowText);
            r.place = d.pos();
            // The dialog's top edge is expected to be centred horizontally on the background point
            // (6960, 4980).
            r.expectedPlace = m.backgroundPointOnScreen(6960, 4980) - QPoint(d.width() / 2, 0);
            r.lastSound = rig.sound.names().value(rig.sound.names().size() - 1);
            r.weiterShown = !m.Command9->isHidden();
            r.timersArmed = anyTimerArmed();
            shown << r;
            d.Command1->click();
        });
    }
    static Millionaire& open()
    {
        // The start kick must be armed before show(). Game's constructor then advances the clock
        // so it fires.
        auto& m = static_cast<Millionaire&>(enterGame(5));
        m.startKick()->arm();
        m.show();
        return m;
    }
    // Nine draws in the order the game takes them: one topic, four words, then four box numbers.
    void script(const Question& q)
    {
        rig.random.push(topic(q.topic));
        for (int w : q.words)
            rig.random.push(word(w));
        for (int b : q.order)
            rig.random.push(box(b));
    }
    void begin(const Question& q)
    {
        script(q);
        m.Command1->click();
    }
    void weiter(const Question& q)
    {
        script(q);
        m.Command9->click();
    }
    // Box 0 shows at once and each further box 1.7 s after the one before, so 3 × 1700 ms shows
    // all four.
    void showAll() { rig.advance(3 * 1700); }
    void click(int k) { QTest::mouseClick(m.AnswerBox[k], Qt::LeftButton); }
    // This is the box after the right one, wrapping: right box 3 gives wrong box 0.
    int wrongBox() const { return (m.rules().RightBox + 1) % 4; }
    // Shows the words, answers, and waits for the judgement.
    void answer(bool right)
    {
        showAll();
        click(right ? m.rules().RightBox : wrongBox());
        // 1200 ms pass until the right box is revealed, and 1500 ms more until the answer is
        // judged.
        rig.advance(1200 + 1500);
    }
    // Plays a whole game: `right` right answers, then a wrong one unless all fifteen were right;
    // ends once the result dialog has closed.
    void play(int right)
    {
        // The loop is capped at 15 questions: right = 3 plays questions 0..3 with the last one
        // wrong, while right = 15 plays 0..14, all of them right.
        for (int n = 0; n <= right && n < 15; ++n) {
            if (n == 0)
                begin(nth(n));
            else
                weiter(nth(n));
            answer(n < right);
        }
        // After a final judgement the end timer opens the result dialog within these 2000 ms, as
        // clicksOnlyWhileAnswering shows.
        rig.advance(2000);
    }
    bool anyTimerArmed() const
    {
        // None of the screen's five timers may run while the screen waits or the dialog is open.
        for (ui::Timer* t : {m.Timer1, m.TimerDisplay, m.TimerCheck, m.TimerCheck2, m.TimerEnd})
            if (t->isArmed())
                return true;
        return false;
    }
    QColor back(QWidget* w) const { return w->palette().color(QPalette::Window); }
    QColor text(QWidget* w) const { return w->palette().color(QPalette::WindowText); }
    bool stepPlain(int i) const
    {
        // A reached step swaps the colours, taking the plain step's text colour as its background.
        return back(m.Money[i]) == ui::bgr(0x00800000) && text(m.Money[i]) == ui::bgr(0x0080C0FF);
    }
    bool stepReached(int i) const
    {
        return back(m.Money[i]) == ui::bgr(0x0080C0FF) && text(m.Money[i]) == ui::bgr(0x00FFFFFF);
    }
    // The waiting state: the bar, an empty question, the plain ladder, nothing running.
    void verifyWaiting() const
    {
        // The bar's Beginnen, options, help and menu buttons are shown; stop and Weiter are
        // hidden.
        for (QWidget* b : {m.Command1, m.Command5, m.Command7, m.Command8})
            QVERIFY(!b->isHidden());
        QVERIFY(m.Command2->isHidden());
        QVERIFY(m.Command9->isHidden());
        for (ui::ClickLabel* b : m.AnswerBox) {
            QVERIFY(b->text().isEmpty());
            QCOMPARE(back(b), ui::bgr(0x00FFFFFF));
        }
        QVERIFY(ui::picturePath(m.PictureBox).isEmpty());
        for (int i = 0; i < 15; ++i)
            QVERIFY2(stepPlain(i), qPrintable(QString::number(i)));
        QVERIFY(!m.AcceptingInput);
        QVERIFY(!anyTimerArmed());
        // Beginnen holds the focus, so Enter starts a game (keysChooseOnlyTheFocusedBox).
        QCOMPARE(m.focusWidget(), m.Command1);
    }
};

class TestMillionaire : public QObject {
    Q_OBJECT
private slots:
    void questionAppearsBoxByBox();
    void rightAnswersClimbTheLadder();
    void wholeGames_data();
    void wholeGames();
    void clicksOnlyWhileAnswering();
    void stopAtEveryState_data();
    void stopAtEveryState();
    void topicNeverRepeats();
    void failedDrawWaitsForBeginnen_data();
    void failedDrawWaitsForBeginnen();
    void fontByLength_data();
    void fontByLength();
    void keysChooseOnlyTheFocusedBox();
    void barButtons();
};

void TestMillionaire::questionAppearsBoxByBox()
{
    Game g;
    auto& [rig, m, shown] = g;
    g.verifyWaiting();
    appState().CapitalKeyboard = true; // the answers are shown as written all the same
    // A new screen never starts on topic 0; repeated words and box numbers are drawn again.
    for (double r : {0.0, topic(Table), word(0), word(4), word(4), word(0), word(8), word(2), box(3), box(3), box(1),
                     box(0), box(1), box(2)})
        rig.random.push(r);
    m.Command1->click();
    QCOMPARE(rig.random.draws, 14);
    QCOMPARE(rig.random.seedings, 1);
    QCOMPARE(m.LastTopicIndex, int16_t(Table));
    QCOMPARE(appState().TopicTitle, QStringLiteral("der Tisch"));
    // Box b shows QuestionWords[BoxOrder[b]]: box 0 shows word 2 and box 2 shows word 0. The right
    // word 0 is therefore in box 2, where BoxOrder is 0.
    QCOMPARE(m.rules().QuestionWords, (std::array<int16_t, 4>{0, 4, 8, 2}));
    QCOMPARE(m.rules().BoxOrder, (std::array<int16_t, 4>{3, 1, 0, 2}));
    QCOMPARE(m.rules().RightBox, int16_t(2));
    QCOMPARE(ui::picturePath(m.PictureBox), fixtureDir() + "Pictures/table/table0.jpg");
    QVERIFY(m.Command1->isHidden() && m.Command5->isHidden() && m.Command7->isHidden() && m.Command8->isHidden());
    QVERIFY(!m.Command2->isHidden() && m.Command9->isHidden());

    // Box 0 at once, each next one 1.7 s later, each spoken as it appears.
    const QStringList texts = {"das Messer", "die Tasse", QString::fromUtf8("der Teller's Rand"), "die Kanne"};
    const QStringList sounds = {"table2.wav", "table4.wav", "table0.wav", "table8.wav"};
    // At 1699 ms the next box is still empty and at 1700 ms it fills. Answers are accepted only
    // after the fourth box.
    for (int b = 0; b < 4; ++b) {
        if (b > 0) {
            rig.advance(1699);
            QVERIFY(m.AnswerBox[b]->text().isEmpty());
            QVERIFY(!m.AcceptingInput);
            rig.advance(1);
        }
        QCOMPARE(m.AnswerBox[b]->text(), texts[b]);
        QCOMPARE(rig.sound.names(), sounds.mid(0, b + 1));
        for (int later = b + 1; later < 4; ++later)
            QVERIFY(m.AnswerBox[later]->text().isEmpty());
    }
    QVERIFY(m.AcceptingInput);
    QVERIFY(!m.TimerDisplay->isArmed());
    // No word is spoken twice once all four are shown.
    rig.advance(5000);
    QCOMPARE(rig.sound.names().size(), 4);
}

void TestMillionaire::rightAnswersClimbTheLadder()
{
    Game g;
    auto& [rig, m, shown] = g;
    g.begin(nth(0));
    g.showAll();
    g.click(m.rules().RightBox);
    QCOMPARE(g.back(m.AnswerBox[m.rules().RightBox]), ui::bgr(0x0080C0FF));
    // The chosen box keeps its colour for 1199 ms. The reveal comes at exactly 1200 ms, and the
    // count rises 1500 ms after that.
    rig.advance(1199);
    QCOMPARE(g.back(m.AnswerBox[m.rules().RightBox]), ui::bgr(0x0080C0FF));
    rig.advance(1);
    // Revealed: the right box turns green and the picture's word is spoken.
    QCOMPARE(g.back(m.AnswerBox[m.rules().RightBox]), ui::bgr(0x0000FF00));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("zoo10.wav"));
    QCOMPARE(m.focusWidget(), m.PictureBox);
    rig.advance(1499);
    QCOMPARE(m.rules().CorrectCount, int16_t(0));
    rig.advance(1);
    QCOMPARE(m.rules().CorrectCount, int16_t(1));
    QVERIFY(g.stepReached(0));
    for (int i = 1; i < 15; ++i)
        QVERIFY(g.stepPlain(i));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("dingdong.wav"));
    QVERIFY(!m.Command9->isHidden());
    QCOMPARE(m.Command9->text(), QStringLiteral("Weiter"));
    QCOMPARE(m.Command9->toolTip(), QStringLiteral(" Next "));
    QCOMPARE(m.focusWidget(), m.Command9);
    QVERIFY(!g.anyTimerArmed());

    // Weiter: the old colours go with the new question, whose first word shows at once.
    g.weiter(nth(1));
    QVERIFY(m.Command9->isHidden());
    QCOMPARE(m.focusWidget(), m.Background);
    for (ui::ClickLabel* b : m.AnswerBox)
        QCOMPARE(g.back(b), ui::bgr(0x00FFFFFF));
    QVERIFY(!m.AnswerBox[0]->text().isEmpty());
    QVERIFY(m.AnswerBox[1]->text().isEmpty());
    QCOMPARE(ui::picturePath(m.PictureBox), fixtureDir() + "Pictures/birds/birds1.jpg");
    g.answer(true);
    // Only the step reached last is highlighted.
    QCOMPARE(m.rules().CorrectCount, int16_t(2));
    QVERIFY(g.stepPlain(0));
    QVERIFY(g.stepReached(1));
    for (int i = 2; i < 15; ++i)
        QVERIFY(g.stepPlain(i));
    // The generator is seeded once per question drawn.
    QCOMPARE(rig.random.seedings, 2);
    // Right answers alone never open the result dialog.
    QVERIFY(shown.isEmpty());
}

// The amount's font is 14.25 pt through four right answers and 12 pt from five on. The comment is
// empty through five right and then grows from 8 up. The closing sound is uhu.wav after a wrong
// answer, success.wav after fifteen right, and none when effects are off.
void TestMillionaire::wholeGames_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("effects");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("commentTip");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("amountTip");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("sound");
    QTest::newRow("wrong first answer") << 0 << true << "" << "" << "Du hast gar nichts gewonnen!"
                                        << " You didn't win anything. " << 14.25 << "uhu.wav";
    QTest::newRow("after one, effects off") << 1 << false << "" << "" << "Du hast 100 Euro gewonnen."
                                            << " You have won 100 euros. " << 14.25 << "";
    QTest::newRow("after four, still 14 pt") << 4 << true << "" << "" << "Du hast 500 Euro gewonnen."
                                             << " You have won 500 euros. " << 14.25 << "uhu.wav";
    QTest::newRow("after five") << 5 << true << "" << "" << "Du hast 1.000 Euro gewonnen."
                                << " You have won 1.000 euros. " << 12.0 << "uhu.wav";
    QTest::newRow("after eight") << 8 << true << "Nicht schlecht !" << " Not bad! " << "Du hast 8.000 Euro gewonnen."
                                 << " You have won 8.000 euros. " << 12.0 << "uhu.wav";
    QTest::newRow("after ten") << 10 << true << "Nicht schlecht !" << " Not bad! " << "Du hast 32.000 Euro gewonnen."
                               << " You have won 32.000 euros. " << 12.0 << "uhu.wav";
    QTest::newRow("after eleven") << 11 << true << "Sehr gut!" << " Very good! " << "Du hast 64.000 Euro gewonnen."
                                  << " You have won 64.000 euros. " << 12.0 << "uhu.wav";
    QTest::newRow("after fourteen") << 14 << true << "Sehr gut!" << " Very good! " << "Du hast 500.000 Euro gewonnen."
                                    << " You have won 500.000 euros. " << 12.0 << "uhu.wav";
    QTest::newRow("all fifteen") << 15 << true << "Phantastisch !" << " Fantastic! " << "Du hast 1 Million Euro gewonnen."
                                 << " You have won 1 Million euros. " << 12.0 << "success.wav";
}

void TestMillionaire::wholeGames()
{
    QFETCH(int, right);
    QFETCH(bool, effects);
    QFETCH(QString, comment);
    QFETCH(QString, commentTip);
    QFETCH(QString, amount);
    QFETCH(QString, amountTip);
    QFETCH(double, points);
    QFETCH(QString, sound);
    Game g;
    auto& [rig, m, shown] = g;
    appState().SoundEffectsOn = effects;
    // The label is set to 14.25 pt beforehand, so a 12 pt result proves the dialog sets the size
    // itself.
    ui::screen<WinGame>().Label2->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    g.play(right);

    QCOMPARE(shown.size(), 1);
    const Shown& r = shown[0];
    QCOMPARE(r.comment, comment);
    QCOMPARE(r.commentTip, commentTip);
    QCOMPARE(r.amount, amount);
    QCOMPARE(r.amountTip, amountTip);
    QCOMPARE(r.amountPixels, pixels(points));
    QCOMPARE(r.amountColour, QColor(Qt::black));
    QCOMPARE(r.place, r.expectedPlace);
    QVERIFY(!r.weiterShown);
    QVERIFY(!r.timersArmed);
    QCOMPARE(m.rules().CorrectCount, int16_t(right));
    if (sound.isEmpty()) {
        for (const char* effect : {"dingdong.wav", "uhu.wav", "success.wav"})
            QVERIFY(!rig.sound.names().contains(QLatin1String(effect)));
        // Each question speaks four words and the picture's word at the reveal. One right answer
        // plus the wrong one is two questions, so 10 sounds.
        QCOMPARE(rig.sound.names().size(), 5 * (right + 1)); // the words are spoken all the same
    } else {
        QCOMPARE(r.lastSound, sound);
        // Each right answer rings once, but the fifteenth plays success.wav instead, so fifteen
        // right answers still ring 14 times.
        QCOMPARE(rig.sound.names().count(QStringLiteral("dingdong.wav")), std::min(right, 14));
    }
    // Closed: the amount's font back to 14 pt, and the screen waits for the next game.
    QCOMPARE(ui::screen<WinGame>().Label2->font().pixelSize(), pixels(14));
    g.verifyWaiting();
    // "Du hast " is 8 characters and " Euro gewonnen." is 15, so mid(8, size − 23) leaves the sum:
    // "Du hast 100 Euro gewonnen." gives "100".
    QCOMPARE(m.rules().Winnings, amount == "Du hast gar nichts gewonnen!" ? QStringLiteral("0") : amount.mid(8, amount.size() - 23));
}

void TestMillionaire::clicksOnlyWhileAnswering()
{
    Game g;
    auto& [rig, m, shown] = g;
    // A click with no game running must not start the check timer.
    g.click(0); // no game
    QVERIFY(!m.TimerCheck->isArmed());
    g.begin(nth(0));
    // Clicks are ignored while the words still appear, during each of the three 1700 ms steps.
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 4; ++k)
            g.click(k);
        QVERIFY(!m.TimerCheck->isArmed());
        for (ui::ClickLabel* b : m.AnswerBox)
            QCOMPARE(g.back(b), ui::bgr(0x00FFFFFF));
        rig.advance(1700);
    }
    QVERIFY(m.AcceptingInput);
    const int wrong = g.wrongBox();
    g.click(wrong);
    QCOMPARE(m.rules().ChosenBox, int16_t(wrong));
    QCOMPARE(g.back(m.AnswerBox[wrong]), ui::bgr(0x0080C0FF));
    // A second box after answering changes nothing, nor does the first again.
    rig.advance(600);
    g.click(m.rules().RightBox);
    g.click(wrong);
    QCOMPARE(m.rules().ChosenBox, int16_t(wrong));
    QCOMPARE(g.back(m.AnswerBox[m.rules().RightBox]), ui::bgr(0x00FFFFFF));
    rig.advance(600);
    QCOMPARE(g.back(m.AnswerBox[m.rules().RightBox]), ui::bgr(0x0000FF00));
    QCOMPARE(g.back(m.AnswerBox[wrong]), ui::bgr(0x0080C0FF));
    // A click after the reveal or during the end timer changes nothing. The game ends with no
    // winnings after the usual 2000 ms.
    g.click(m.rules().RightBox);
    rig.advance(1500);
    QCOMPARE(m.rules().CorrectCount, int16_t(0));
    QVERIFY(m.TimerEnd->isArmed());
    g.click(m.rules().RightBox);
    rig.advance(2000);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].amount, QStringLiteral("Du hast gar nichts gewonnen!"));
}

// Each stage lies one further step into the second question.
void TestMillionaire::stopAtEveryState_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("first word shown") << 0;
    QTest::newRow("two words shown") << 1;
    QTest::newRow("answering") << 2;
    QTest::newRow("judging, box chosen") << 3;
    QTest::newRow("judging, right box revealed") << 4;
    QTest::newRow("between questions") << 5;
    QTest::newRow("ending, before the dialog") << 6;
}

void TestMillionaire::stopAtEveryState()
{
    QFETCH(int, stage);
    Game g;
    auto& [rig, m, shown] = g;
    // The first question right, so that the ladder shows a step; the stage is in the second.
    g.begin(nth(0));
    g.answer(true);
    g.weiter(nth(1));
    if (stage >= 1)
        rig.advance(1700);
    if (stage >= 2)
        rig.advance(2 * 1700);
    // Stage 6 answers wrong, so its two further advances lead to the end timer instead of Weiter.
    if (stage >= 3)
        g.click(stage == 6 ? g.wrongBox() : m.rules().RightBox);
    if (stage >= 4)
        rig.advance(1200);
    if (stage >= 5)
        rig.advance(1500);
    QCOMPARE(!m.Command9->isHidden(), stage == 5);
    QCOMPARE(m.TimerEnd->isArmed(), stage == 6);
    // Only stage 5 has judged the second answer as right.
    QCOMPARE(m.rules().CorrectCount, int16_t(stage == 5 ? 2 : 1));

    // Stop must return to the waiting state from any stage. The 20 s afterwards prove that no
    // timer fires later and no dialog appears.
    m.Command2->click();
    g.verifyWaiting();
    rig.advance(20000);
    g.verifyWaiting();
    QVERIFY(shown.isEmpty());
    QVERIFY(rig.modalsShown.isEmpty());

    // A new game starts from the bottom of the ladder.
    g.begin(nth(2));
    g.answer(true);
    QCOMPARE(m.rules().CorrectCount, int16_t(1));
    QVERIFY(g.stepReached(0));
}

void TestMillionaire::topicNeverRepeats()
{
    Game g;
    auto& [rig, m, shown] = g;
    g.begin({Zoo, {0, 1, 2, 3}, {0, 1, 2, 3}});
    g.answer(true);
    // This draw equals the last topic and is refused, so the script's Birds draw is taken.
    rig.random.push(topic(Zoo)); // the previous question's topic: drawn again
    g.weiter({Birds, {0, 1, 2, 3}, {0, 1, 2, 3}});
    QCOMPARE(appState().TopicTitle, QString::fromUtf8("Vögel"));
    QCOMPARE(m.LastTopicIndex, int16_t(Birds));
    m.Command2->click();

    // Neither a new game nor a visit to the menu forgets the last topic.
    m.Command8->click();
    QVERIFY(m.isHidden());
    // open() returns the same screen that g.m still refers to, shown again from the menu.
    Game::open();
    rig.advance(20);
    // Birds was the last topic before the menu visit, so drawing it again must still be refused.
    rig.random.push(topic(Birds));
    g.begin({Table, {0, 1, 2, 3}, {0, 1, 2, 3}});
    QCOMPARE(appState().TopicTitle, QStringLiteral("der Tisch"));
    // Three questions were drawn, so there are three seedings.
    QCOMPARE(rig.random.seedings, 3);
}

void TestMillionaire::failedDrawWaitsForBeginnen_data()
{
    QTest::addColumn<int>("drawn");
    QTest::addColumn<bool>("atWeiter");
    QTest::addColumn<QString>("missing");
    // The fixture's Zoo2 lacks a title and its Colours set lacks colours3.jpg, so each draw fails
    // with that name in the message.
    QTest::newRow("title missing, Beginnen") << int(Zoo2) << false << "der Zoo (2)";
    QTest::newRow("picture missing, Beginnen") << int(Colours) << false << "colours3.jpg";
    QTest::newRow("title missing, Weiter") << int(Zoo2) << true << "der Zoo (2)";
}

void TestMillionaire::failedDrawWaitsForBeginnen()
{
    QFETCH(int, drawn);
    QFETCH(bool, atWeiter);
    QFETCH(QString, missing);
    Game g;
    auto& [rig, m, shown] = g;
    if (atWeiter) {
        g.begin(nth(0));
        g.answer(true);
    }
    // One message and one beep follow, then the screen waits. Nothing is drawn again until
    // Beginnen.
    rig.random.push(topic(drawn)); // the only draw: no word is drawn from a set that failed
    (atWeiter ? m.Command9 : m.Command1)->click();
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].contains(missing), qPrintable(rig.messages[0]));
    QCOMPARE(rig.beeps, 1);
    g.verifyWaiting();
    // Nothing is drawn again until the player asks.
    const int draws = rig.random.draws;
    rig.advance(20000);
    QCOMPARE(rig.random.draws, draws);
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY(rig.modalsShown.isEmpty());

    g.begin(nth(2));
    QCOMPARE(appState().TopicTitle, QStringLiteral("der Zoo (1)"));
    QVERIFY(!m.AnswerBox[0]->text().isEmpty());
}

void TestMillionaire::fontByLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("points");
    // At 18 characters or fewer the font is 22 pt, at 19 to 22 it is 20 pt, and at 23 or more it
    // is 18 pt.
    QTest::newRow("18") << 18 << 22.0;
    QTest::newRow("19") << 19 << 20.0;
    QTest::newRow("22") << 22 << 20.0;
    QTest::newRow("23") << 23 << 18.0;
}

void TestMillionaire::fontByLength()
{
    QFETCH(int, length);
    QFETCH(double, points);
    // A program folder whose one topic has a word of the length wanted, with the fixture's media.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The media folders are linked, not copied, from the fixture. A failed link stops the test.
    QVERIFY(QFile::link(fixtureDir() + "Pictures", dir.filePath("Pictures")));
    QVERIFY(QFile::link(fixtureDir() + "Sounds", dir.filePath("Sounds")));
    QFile words(dir.filePath("words_d.txt"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    const QString longWord = QStringLiteral("die ") + QString(length - 4, QLatin1Char('x'));
    // Each line holds the title, a key and nine words. longWord is word 0, followed by b to i.
    words.write(("der Zoo (1),zoo1," + longWord.toLatin1() + ",b,c,d,e,f,g,h,i\n"));
    words.close();

    Game g(dir.path() + "/");
    auto& [rig, m, shown] = g;
    // A 10 pt start proves the screen sets the size from the word's length.
    m.AnswerBox[0]->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 10, true));
    g.begin({Zoo, {0, 1, 2, 3}, {0, 1, 2, 3}});
    QCOMPARE(m.AnswerBox[0]->text(), longWord);
    QCOMPARE(m.AnswerBox[0]->font().pixelSize(), pixels(points));
    QVERIFY(m.AnswerBox[0]->font().bold());
    g.showAll();
    // BoxOrder is 0..3 here, so box 1 shows word 1, "b": one character gets 22 pt.
    QCOMPARE(m.AnswerBox[1]->font().pixelSize(), pixels(22)); // "b"
}

void TestMillionaire::keysChooseOnlyTheFocusedBox()
{
    Game g;
    auto& [rig, m, shown] = g;
    // Key clicks go to the focus widget, so the window must be active first.
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    auto key = [&](Qt::Key k) { QTest::keyClick(m.focusWidget(), k); };
    // The Box frame shape is the visible mark of the focused answer box.
    auto framed = [&](int k) { return m.AnswerBox[k]->frameShape() == QFrame::Box; };

    // Waiting: Enter presses Beginnen, which has the focus.
    g.script(nth(0));
    key(Qt::Key_Return);
    QVERIFY(m.Command1->isHidden());
    QCOMPARE(m.focusWidget(), m.Background);
    g.showAll();
    // No box has the focus: Enter and Space choose nothing.
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    QVERIFY(!m.TimerCheck->isArmed());
    QVERIFY(m.AcceptingInput);

    // Tab and the arrows move a visible focus over the four boxes.
    key(Qt::Key_Tab);
    QCOMPARE(m.focusWidget(), m.AnswerBox[0]);
    QVERIFY(framed(0));
    // The arrows move over a 2 × 2 grid: 0 and 1 on top, 2 and 3 below. Tab and Backtab cycle 0..3
    // and wrap, so Backtab from 0 gives 3.
    const QList<std::pair<Qt::Key, int>> moves = {{Qt::Key_Right, 1}, {Qt::Key_Down, 3}, {Qt::Key_Left, 2},
                                                  {Qt::Key_Up, 0},    {Qt::Key_Backtab, 3}, {Qt::Key_Tab, 0},
                                                  {Qt::Key_Tab, 1},   {Qt::Key_Tab, 2},  {Qt::Key_Tab, 3}};
    for (auto [k, to] : moves) {
        key(k);
        QCOMPARE(m.focusWidget(), m.AnswerBox[to]);
        for (int b = 0; b < 4; ++b)
            QCOMPARE(framed(b), b == to);
    }
    while (m.focusWidget() != m.AnswerBox[m.rules().RightBox])
        key(Qt::Key_Tab);
    key(Qt::Key_Space);
    QCOMPARE(m.rules().ChosenBox, m.rules().RightBox);
    QCOMPARE(g.back(m.AnswerBox[m.rules().RightBox]), ui::bgr(0x0080C0FF));
    QVERIFY(m.TimerCheck->isArmed());
    key(Qt::Key_Tab);
    // A key on another box after answering must not choose a second time.
    key(Qt::Key_Return); // a second answer: nothing
    QCOMPARE(m.rules().ChosenBox, m.rules().RightBox);
    QCOMPARE(g.back(m.AnswerBox[(m.rules().RightBox + 1) % 4]), ui::bgr(0x00FFFFFF));

    rig.advance(1200);
    // At the reveal the focus moves to the picture, and every frame is dropped.
    QCOMPARE(m.focusWidget(), m.PictureBox);
    QVERIFY(!framed(0) && !framed(1) && !framed(2) && !framed(3));
    rig.advance(1500);
    // After a right answer Enter presses Weiter.
    QCOMPARE(m.focusWidget(), m.Command9);
    g.script(nth(1));
    key(Qt::Key_Return);
    QVERIFY(m.Command9->isHidden());
    QCOMPARE(m.focusWidget(), m.Background);
    // While the words appear a focused box takes no answer.
    key(Qt::Key_Down);
    QCOMPARE(m.focusWidget(), m.AnswerBox[0]);
    key(Qt::Key_Return);
    QVERIFY(!m.TimerCheck->isArmed());
    g.showAll();
    while (m.focusWidget() != m.AnswerBox[m.rules().RightBox])
        key(Qt::Key_Tab);
    key(Qt::Key_Return);
    QCOMPARE(m.rules().ChosenBox, m.rules().RightBox);
    rig.advance(1200 + 1500);
    QCOMPARE(m.rules().CorrectCount, int16_t(2));
    // Space presses Weiter as well.
    QCOMPARE(m.focusWidget(), m.Command9);
    g.script(nth(2));
    key(Qt::Key_Space);
    QVERIFY(m.Command9->isHidden());
    QCOMPARE(appState().TopicTitle, QStringLiteral("der Zoo (1)"));
    // Stopped: the boxes leave the keys' way until the next game.
    key(Qt::Key_Tab);
    m.Command2->click();
    for (int b = 0; b < 4; ++b) {
        QVERIFY(!framed(b));
        QCOMPARE(m.AnswerBox[b]->focusPolicy(), Qt::NoFocus);
    }
}

void TestMillionaire::barButtons()
{
    Game g;
    auto& [rig, m, shown] = g;
    QCOMPARE(m.Command1->text(), QStringLiteral("Beginnen"));
    QCOMPARE(m.Money[14]->text(), QString::fromUtf8("15      €1 MILLION"));
    QCOMPARE(m.Money[0]->text(), QString::fromUtf8("  1      €100"));
    // A larger y means lower on screen, so step 1 sits below step 15.
    QVERIFY(m.Money[0]->y() > m.Money[14]->y());

    // Options closes through its Command1, and Help through ComClose after reporting its page.
    rig.onModal<Options>([](Options& d) { d.Command1->click(); });
    m.Command5->click();
    int page = -1;
    rig.onModal<Help>([&](Help& h) {
        rig.advance(20);
        page = h.HelpPage;
        h.ComClose->click();
    });
    m.Command7->click();
    QCOMPARE(rig.modalsShown, (QStringList{"Options", "Help"}));
    QCOMPARE(page, 5);
    g.verifyWaiting();

    // Menü after a game leaves no word set behind.
    g.play(0);
    QVERIFY(!appState().Words[0].isEmpty());
    appState().TopicIndex = 12;
    m.Command8->click();
    QVERIFY(appState().Words[0].isEmpty());
    QCOMPARE(appState().TopicIndex, int16_t(-1));
    QCOMPARE(appState().CurrentGame, int16_t(0));
    QVERIFY(m.isHidden());
    QVERIFY(ui::screen<Menu>().isVisible());
    // The last topic, Zoo from nth(0), survives the trip to the menu.
    QCOMPARE(m.LastTopicIndex, int16_t(Zoo));
}

// The screens are widgets, so the full application is needed.
QTEST_MAIN(TestMillionaire)
#include "tst_millionaire.moc"
