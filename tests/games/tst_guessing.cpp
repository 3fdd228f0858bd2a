// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "games/topic/Guessing.h"
#include "players/Options.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

// Random numbers r for the order and the computer's guesses: word n is drawn by n / 9 + a little.
static double word(int n) { return n / 9.0 + 0.01; }

// Keys pressed on the real keyboard, umlauts and ß included.
static void typeKeys(QWidget* box, const QString& text)
{
    // Each character is sent as a press and a release carrying it as text, so the line edit
    // inserts it as written; the key code is the upper-case letter, except for ß, whose upper-case
    // form is not one character and which has its own key code.
    for (QChar c : text) {
        const int key = c == QChar(0xDF) ? int(Qt::Key_ssharp) : int(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// The deal that leaves the pictures in their own order, 0 to 8.
static const QList<int> InTurn{0, 1, 2, 3, 4, 5, 6, 7, 8};

class TestGuessing : public QObject {
    Q_OBJECT
private slots:
    void buttonBarAndKeys();
    void orderDrawsAgainAfterReseeding();
    void articlePrefill_data();
    void articlePrefill();
    void answerInput_data();
    void answerInput();
    void lettersOnlyWhileAnswering();
    void judging_data();
    void judging();
    void sequenceSkipsNamedPictures();
    void gameEndsAtNinthPoint_data();
    void gameEndsAtNinthPoint();
    void computerGuesses_data();
    void computerGuesses();
    void expertNamesFromThirdSighting();
    void computerTypes();
    void okDuringComputersTurnJudgesOnce();
    void stopEndsEverything();
    void wordListAndBrowser();
    void missingPicturesLeaveEmptyFrame();
};

// A Guessing screen at its button bar with players and the zoo, as the start-up chain leaves it.
struct Game {
    // Declared before g, so the rig is constructed before readyGuessing builds the screen in g's
    // initialiser.
    TestRig rig;
    Guessing& g;
    // What the last WinGame dialog showed: its two labels, the second's tooltip and colour, its
    // position, the position before any dialog and the last sound played.
    struct Shown {
        QString label1, label2, tip2;
        QColor colour;
        int top = 0, left = 0, leftBefore = 0;
        QString sound;
    } dialog;
    int dialogs = 0;

    explicit Game(bool two) : g(readyGuessing(two))
    {
        // The handler records the dialog and closes it with Command1; leftBefore is carried over
        // from the value read below.
        rig.onModal<WinGame>([this](WinGame& d) {
            ++dialogs;
            dialog = {d.Label1->text(), d.Label2->text(), d.Label2->toolTip(),
                      d.Label2->palette().color(QPalette::WindowText), d.y(), d.x(), dialog.leftBefore,
                      rig.sound.names().last()};
            d.Command1->click();
        });
        // Read before any game, so the tests can show that placing the dialog leaves its x alone.
        dialog.leftBefore = ui::screen<WinGame>().x();
    }
    void begin(const QList<int>& order = InTurn)
    {
        // Beginnen deals, so each draw of the order is scripted before the click.
        for (int n : order)
            rig.random.push(word(n));
        g.Command1->click();
    }
    // The word index of the picture at the deal's current position.
    int right() const { return g.Rules.Order[g.Rules.Position]; }
    const QString& rightWord() const { return appState().Words[right()]; }
    // A person types the rest of the right word after its article, or nothing, and presses
    // Enter; the answer is judged 1.8 s later.
    void personAnswers(bool right)
    {
        // Only the part after the prefilled article is typed: with "der Tiger" and "der " in the
        // box, the keys are Tiger.
        if (right)
            typeKeys(g.TextBox, rightWord().mid(g.TextBox->text().size()));
        QTest::keyClick(g.TextBox, Qt::Key_Return);
        rig.advance(1800);
    }
    // The computer types its word, uncovers the picture and is judged.
    void computerAnswers()
    {
        // Timer4 drives the computer's pause and typing and is disarmed once the picture is
        // uncovered, so stepping 100 ms until it stops and then 1800 ms reaches the judging.
        while (g.Timer4->isArmed())
            rig.advance(100);
        rig.advance(1800);
    }
    bool atButtonBar() const
    {
        for (QWidget* b : {g.Command1, g.Command3, g.Command4, g.Command5, g.Command6, g.Command7, g.Command8})
            if (b->isHidden())
                return false;
        // Every play-time control must be hidden, and the answer box visible but disabled and
        // empty.
        const QList<QWidget*> hidden{g.Command2, g.Command9, g.Command10, g.Command11, g.Command12, g.AnswerBox,
                                     g.PlayerName, g.Picture1, g.Picture2, g.GermanChars};
        for (QWidget* w : hidden)
            if (!w->isHidden())
                return false;
        return !g.TextBox->isHidden() && !g.TextBox->isEnabled() && g.TextBox->text().isEmpty();
    }
};

void TestGuessing::buttonBarAndKeys()
{
    Game game(true);
    Guessing& g = game.g;
    QVERIFY(game.atButtonBar());
    QCOMPARE(g.windowTitle(), QStringLiteral("Rate mal !"));
    QCOMPARE(g.PlayA->text(), QStringLiteral("Anna"));
    QCOMPARE(g.PlayB->text(), QStringLiteral("Ben"));
    QVERIFY(!g.PlayA->isHidden() && !g.PlayB->isHidden());
    const QList<QPair<ui::Button*, QStringList>> buttons{
        {g.Command1, {"Beginnen", " Start "}}, {g.Command2, {"Stop", " Stop "}},
        {g.Command6, {QString::fromUtf8("Die Wörter sehen"), " See the Words "}},
        {g.Command10, {"Weiter", " Next "}}, {g.Command11, {"Noch einmal", " Again "}},
        {g.Command12, {"OK", " Again "}}};
    for (const auto& [b, texts] : buttons)
        QCOMPARE(QStringList({b->text(), b->toolTip()}), texts);
    // Letter keys are indexed by character code: 97 is a, 110 n, 122 z.
    QCOMPARE(g.Letter[97]->text(), QStringLiteral("a"));
    QCOMPARE(g.Letter[110]->y(), ui::twips(525)); // N starts the second row
    QCOMPARE(g.Char[1]->text(), QString::fromUtf8("ö"));

    // Capitals chosen in the options: the keys show them, ß stays.
    game.rig.onModal<Options>([&](Options& d) {
        game.rig.advance(20);
        d.Option6->click();
        d.Command1->click();
    });
    g.Command5->click();
    QCOMPARE(g.Letter[97]->text(), QStringLiteral("A"));
    QCOMPARE(g.Letter[122]->text(), QStringLiteral("Z"));
    QStringList chars;
    for (ui::Button* c : g.Char)
        chars << c->text();
    // ß has no capital form, so its key stays small.
    QCOMPARE(chars, QString::fromUtf8("Ä Ö Ü ß").split(' '));

    // The keys still type small letters where the word has them; the player after the one
    // CurrentPlayer names begins.
    g.Rules.CurrentPlayer = 1;
    game.begin();
    // Ben's name is drawn in palette colour 12, Anna's in 9.
    QCOMPARE(g.PlayerName->text(), QStringLiteral("Spieler: Ben"));
    QCOMPARE(g.PlayerName->palette().color(QPalette::WindowText), ui::paletteColor(12));
    g.Letter[108]->click();
    g.Letter[111]->click();
    // Word 0 is "der Löwe", so the prefill is "der " and the small keys l and o type the word's
    // capital L.
    QCOMPARE(g.TextBox->text(), QString::fromUtf8("der Lo"));
}

void TestGuessing::orderDrawsAgainAfterReseeding()
{
    Game game(true);
    // Order draws 3, then 3 again and 5, 3 and 5 again, then 0, 1, 2, 4, 6, 7, 8: each repeat is
    // drawn again, twelve draws for nine places.
    game.begin({3, 3, 5, 3, 5, 0, 1, 2, 4, 6, 7, 8});
    const auto& order = game.g.Rules.Order;
    QCOMPARE(QList<int>(order.begin(), order.begin() + 9), QList<int>({3, 5, 0, 1, 2, 4, 6, 7, 8}));
    // Every draw, the draws again included, comes after a reseeding.
    QCOMPARE(game.rig.random.draws, 12);
    QCOMPARE(game.rig.random.seedings, 12);
    QCOMPARE(game.g.ScoreA->text(), QStringLiteral("0"));
    QCOMPARE(game.g.ScoreB->text(), QStringLiteral("0"));
    QCOMPARE(game.g.Rules.Position, int16_t(0));
    // LastWord −1: no word has been shown yet.
    QCOMPARE(game.g.Rules.LastWord, int16_t(-1));
}

void TestGuessing::articlePrefill_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("prefill");
    QTest::addColumn<bool>("keyboard");
    // The prefill is the first word when it is der, die, das, ein, eine or nach followed by a
    // blank; einer, or an article run into a longer word, gives none.
    QTest::newRow("der") << "der Tiger" << "der " << false;
    QTest::newRow("die") << "die Giraffe" << "die " << true;
    QTest::newRow("das") << "das Zebra" << "das " << false;
    QTest::newRow("ein") << "ein Wellensittich" << "ein " << true;
    QTest::newRow("eine") << "eine Katze" << "eine " << false;
    QTest::newRow("nach") << "nach links" << "nach " << false;
    QTest::newRow("no article") << QString::fromUtf8("groß") << "" << true;
    QTest::newRow("einer is no article") << "einer Kuh" << "" << false;
    QTest::newRow("article without blank") << "derselbe" << "" << false;
}

void TestGuessing::articlePrefill()
{
    QFETCH(QString, word);
    QFETCH(QString, prefill);
    QFETCH(bool, keyboard);
    Game game(true);
    Guessing& g = game.g;
    setWord(4, word);
    appState().ShowKeyboard = keyboard;
    // Word 4 is dealt first, so it is the one the first player must name.
    game.begin({4, 0, 1, 2, 3, 5, 6, 7, 8});
    QCOMPARE(g.TextBox->text(), prefill);
    QCOMPARE(g.TextBox->cursorPosition(), int(prefill.size()));
    QVERIFY(!g.TextBox->isHidden() && g.TextBox->isEnabled());
    QCOMPARE(g.focusWidget(), g.TextBox);
    QVERIFY(!g.GermanChars->isHidden());
    // The letter keyboard (Picture2) appears only with ShowKeyboard; the umlaut row (GermanChars)
    // always does.
    QCOMPARE(!g.Picture2->isHidden(), keyboard);
    QVERIFY(g.Command12->isEnabled() && !g.Command12->isHidden());
    QVERIFY(g.AnswerBox->isHidden());
    QCOMPARE(g.PlayerName->text(), QStringLiteral("Spieler: Anna"));
    QCOMPARE(g.PlayerName->palette().color(QPalette::WindowText), ui::paletteColor(9));
    // The question mark is centred in the picture's frame.
    QCOMPARE(ui::picturePath(g.Image1), fixtureDir() + "Pictures/question_mark.jpg");
    QCOMPARE(g.Image1->x(), (g.PictureBox->width() - g.Image1->width()) / 2);
    QCOMPARE(g.Image1->y(), (g.PictureBox->height() - g.Image1->height()) / 2);
}

void TestGuessing::answerInput_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("input"); // k: a key, c: a German letter button, l: a letter button
    QTest::addColumn<QString>("typed");
    QTest::newRow("w then E after ein") << "ein Wellensittich" << "kw kE" << "ein We";
    QTest::newRow("umlauts and sharp s pass") << "ein Wellensittich" << QString::fromUtf8("kä kÖ kü kß")
                                              << QString::fromUtf8("ein äÖüß");
    // A key that matches the word's next letter apart from case takes the word's case: a after
    // "der " becomes A and F becomes f; past the end of the word keys are kept as typed.
    QTest::newRow("capital becomes small") << "der Affe" << "ka kF kF" << "der Aff";
    QTest::newRow("past the word as typed") << "der Affe" << "kA kf kf ke kX kn" << "der AffeXn";
    QTest::newRow("digits pass") << "der Affe" << "k1" << "der 1";
    QTest::newRow("letter keys follow the word") << "ein Wellensittich" << "lw le ll" << "ein Wel";
    QTest::newRow("letter key past the word") << "der Affe" << "la lf lf le lx" << "der Affex";
    QTest::newRow("umlaut key capital") << QString::fromUtf8("die Äpfel") << "c0 lp" << QString::fromUtf8("die Äp");
    QTest::newRow("umlaut key small") << QString::fromUtf8("der Bär") << "lb c0" << QString::fromUtf8("der Bä");
    // The umlaut buttons take the case of the word's next letter when that is a capital, whether A
    // to Z or an umlaut; ß stays small.
    QTest::newRow("umlaut key before an A-Z capital") << "der Ofen" << "c2" << QString::fromUtf8("der Ü");
    QTest::newRow("umlaut key before a capital umlaut") << QString::fromUtf8("das Öl") << "c1 ll"
                                                        << QString::fromUtf8("das Öl");
    QTest::newRow("sharp s never capital") << QString::fromUtf8("die Straße") << "c3" << QString::fromUtf8("die ß");
}

void TestGuessing::answerInput()
{
    QFETCH(QString, word);
    QFETCH(QString, input);
    QFETCH(QString, typed);
    Game game(true);
    Guessing& g = game.g;
    appState().ShowKeyboard = true;
    setWord(0, word);
    game.begin();
    for (const QString& step : input.split(' ')) {
        const QChar c = step.at(1);
        if (step.at(0) == 'k')
            typeKeys(g.TextBox, QString(c));
        else if (step.at(0) == 'c')
            g.Char[c.digitValue()]->click();
        else
            g.Letter[c.unicode()]->click();
    }
    QCOMPARE(g.TextBox->text(), typed);
    // After a button click the focus is back on the answer box.
    QCOMPARE(g.focusWidget(), g.TextBox);
}

void TestGuessing::lettersOnlyWhileAnswering()
{
    Game game(false);
    Guessing& g = game.g;
    // At the button bar the letters type nothing.
    g.Letter[97]->click();
    g.Char[0]->click();
    QVERIFY(g.TextBox->text().isEmpty());
    game.begin();
    // A selection is replaced; Enter uncovers the picture and takes the letters away.
    g.TextBox->selectAll();
    // The selection covered the prefilled article too, so the box holds only d.
    g.Letter[100]->click();
    QCOMPARE(g.TextBox->text(), QStringLiteral("d"));
    QTest::keyClick(g.TextBox, Qt::Key_Return);
    // After Enter the answer box and OK are disabled and both keyboards hidden while the picture
    // is judged.
    QVERIFY(!g.TextBox->isEnabled() && !g.Command12->isEnabled());
    QVERIFY(g.GermanChars->isHidden() && g.Picture2->isHidden());
    // A second Enter while the picture is judged lands in the play area, not on Stop.
    QCOMPARE(g.focusWidget(), g.Background);
    QTest::keyClick(g.focusWidget(), Qt::Key_Return);
    // Stop is still up and Timer5 still armed, so the second Enter pressed nothing.
    QVERIFY(!g.Command2->isHidden() && g.Timer5->isArmed());
    g.Letter[97]->click();
    g.Char[0]->click();
    QCOMPARE(g.TextBox->text(), QStringLiteral("d"));
    // The computer's turn: the letters type nothing into the hidden box.
    game.rig.random.push(word(2));
    game.rig.advance(1800);
    g.Command10->click();
    QCOMPARE(g.PlayerName->text(), QStringLiteral("Spieler: Der Computer"));
    g.Letter[97]->click();
    // Both boxes keep only the prefilled article; the letter went nowhere.
    QCOMPARE(g.TextBox->text(), QStringLiteral("der "));
    QCOMPARE(g.AnswerBox->text(), QStringLiteral("der "));
}

void TestGuessing::judging_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("effects");
    QTest::addColumn<bool>("right");
    // Right means the exact word or the whole word in capitals; a missing article, a small noun,
    // mixed capitals or a trailing blank are wrong.
    QTest::newRow("as written") << "ein Wellensittich" << true << true;
    QTest::newRow("in capitals") << "EIN WELLENSITTICH" << true << true;
    QTest::newRow("without its article") << "Wellensittich" << true << false;
    QTest::newRow("noun in small letters") << "ein wellensittich" << true << false;
    QTest::newRow("capitals mixed") << "EIN Wellensittich" << true << false;
    QTest::newRow("trailing blank") << "ein Wellensittich " << true << false;
    QTest::newRow("right, effects off") << "ein Wellensittich" << false << true;
    QTest::newRow("wrong, effects off") << "ein" << false << false;
}

void TestGuessing::judging()
{
    QFETCH(QString, answer);
    QFETCH(bool, effects);
    QFETCH(bool, right);
    Game game(true);
    Guessing& g = game.g;
    appState().SoundEffectsOn = effects;
    setWord(6, QStringLiteral("ein Wellensittich"));
    // Word 6 is dealt first, so Anna answers for it and her points are the ones checked.
    game.begin({6, 0, 1, 2, 3, 4, 5, 7, 8});
    g.TextBox->setText(answer);
    g.Command12->click();
    // Uncovered and spoken at once, whatever the effects setting.
    QCOMPARE(ui::picturePath(g.Image1), fixtureDir() + "Pictures/zoo1/zoo16.jpg");
    // Word 6's picture and sound, zoo16.
    QCOMPARE(game.rig.sound.names(), QStringList{"zoo16.wav"});
    QVERIFY(!g.TextBox->isEnabled() && !g.Command12->isEnabled());
    // The judging comes exactly 1800 ms after OK: nothing at 1799 ms, the point at 1800.
    game.rig.advance(1799);
    QVERIFY(g.Command10->isHidden());
    QCOMPARE(g.Rules.PointsA, int16_t(0));
    game.rig.advance(1);
    QCOMPARE(g.Rules.PointsA, int16_t(right ? 1 : 0));
    QCOMPARE(g.ScoreA->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(g.Rules.Guessed[6], right);
    // The sighting counts whether the answer was right or wrong.
    QCOMPARE(g.Rules.TimesSeen[6], int16_t(1));
    QStringList sounds{"zoo16.wav"};
    // With effects on, dingdong follows a right answer and uhu a wrong one.
    if (effects)
        sounds << (right ? "dingdong.wav" : "uhu.wav");
    QCOMPARE(game.rig.sound.names(), sounds);
    QVERIFY(!g.Command10->isHidden());
    QCOMPARE(g.focusWidget(), g.Command10);
}

void TestGuessing::sequenceSkipsNamedPictures()
{
    Game game(true);
    Guessing& g = game.g;
    const QList<int> order{4, 7, 1, 0, 8, 2, 6, 3, 5};
    game.begin(order);
    QList<int> seen;
    // Records the picture asked for, answers it and presses Weiter if it is offered, which it is
    // not after the ninth point.
    auto turn = [&](bool right) {
        seen << game.right();
        game.personAnswers(right);
        if (!g.Command10->isHidden())
            g.Command10->click();
    };
    turn(true);  // Anna names 4
    turn(false); // Ben misses 7
    // Anna is right on turns 1, 3, 5, 7, 9 and Ben on 4, 6, 8: five and three, eight points.
    for (int i = 0; i < 7; ++i)
        turn(true);
    QCOMPARE(seen, order);
    QCOMPARE(g.Rules.PointsA + g.Rules.PointsB, 8);
    // The wrap skips the named 4 and brings back the missed 7, the one picture left, every turn.
    QCOMPARE(game.right(), 7);
    // Word 5 was the last of the first pass.
    QCOMPARE(g.Rules.LastWord, int16_t(5));
    QCOMPARE(g.PlayerName->text(), QStringLiteral("Spieler: Ben"));
    turn(false);
    QCOMPARE(game.right(), 7);
    // After Ben's miss on 7, LastWord is 7, yet 7 comes back because it is the only picture left.
    QCOMPARE(g.Rules.LastWord, int16_t(7));
    QCOMPARE(g.Rules.TimesSeen[7], int16_t(2));
    turn(false);
    QCOMPARE(game.right(), 7);
    // No dialog while fewer than nine points are given.
    QCOMPARE(game.dialogs, 0);
    turn(true);
    QCOMPARE(g.Rules.PointsA, int16_t(5));
    QCOMPARE(g.Rules.PointsB, int16_t(4));
    // Ben's right answer made it 5 : 4, and Timer2 shows the dialog 1200 ms later.
    game.rig.advance(1200);
    QCOMPARE(game.dialog.label2, QStringLiteral("Anna gewinnt!"));
}

void TestGuessing::gameEndsAtNinthPoint_data()
{
    QTest::addColumn<bool>("two");
    QTest::addColumn<bool>("firstMissed");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("sound");
    // A person's win plays success.wav and the computer's laugh.wav; Ben and the computer share a
    // colour.
    QTest::newRow("Anna 5 : 4") << true << false << "Anna gewinnt!" << " Anna wins! " << 0x00FF0000u << "success.wav";
    QTest::newRow("Ben 5 : 4") << true << true << "Ben gewinnt!" << " Ben wins! " << 0x000000FFu << "success.wav";
    QTest::newRow("the computer 5 : 4") << false << true << "Der Computer gewinnt!" << " The computer wins! "
                                        << 0x000000FFu << "laugh.wav";
    QTest::newRow("Anna against the computer") << false << false << "Anna gewinnt!" << " Anna wins! " << 0x00FF0000u
                                               << "success.wav";
}

void TestGuessing::gameEndsAtNinthPoint()
{
    QFETCH(bool, two);
    QFETCH(bool, firstMissed);
    QFETCH(QString, winner);
    QFETCH(QString, tip);
    QFETCH(uint, colour);
    QFETCH(QString, sound);
    Game game(two);
    Guessing& g = game.g;
    // At level 2 the computer's guess is a scripted draw, so the right word pushed below decides
    // it.
    appState().Difficulty = 2;
    game.begin();
    bool first = true;
    while (g.Rules.PointsA + g.Rules.PointsB < 9) {
        // Only the first answer can be missed: with Anna missing, the other side answers on turns
        // 2, 4, 6, 8, 10 and wins 5 : 4; otherwise Anna takes turns 1, 3, 5, 7, 9.
        const bool right = !(first && firstMissed);
        first = false;
        // The computer's answer box is shown only on its turn.
        if (g.AnswerBox->isHidden()) {
            game.personAnswers(right);
        } else {
            game.computerAnswers();
        }
        // After the ninth point Weiter is not offered, so the loop stops; otherwise, when Anna
        // (CurrentPlayer 1) has just answered, the computer's right word, at the next position and
        // wrapping after 8, is pushed for its draw.
        if (g.Rules.PointsA + g.Rules.PointsB == 9)
            break;
        // The computer, whose turn comes next, names the right picture.
        if (!two && g.Rules.CurrentPlayer == 1)
            game.rig.random.push(word(g.Rules.Order[(g.Rules.Position + 1) % 9]));
        g.Command10->click();
    }
    QVERIFY(g.Command10->isHidden());
    QVERIFY(g.Timer2->isArmed());
    game.rig.advance(1199);
    QCOMPARE(game.dialogs, 0);
    game.rig.advance(1);
    QCOMPARE(game.dialogs, 1);
    QCOMPARE(game.dialog.label1, QString());
    QCOMPARE(game.dialog.label2, winner);
    QCOMPARE(game.dialog.tip2, tip);
    QCOMPARE(game.dialog.colour, ui::bgr(colour));
    QCOMPARE(game.dialog.sound, sound);
    // The dialog's top is the background point 4900 twips down; its x is left as it was.
    QCOMPARE(game.dialog.top, g.backgroundPointOnScreen(0, 4900).y());
    QCOMPARE(game.dialog.left, game.dialog.leftBefore);
    // CurrentName is the winner's name, the text before " gewinnt".
    QCOMPARE(g.CurrentName, winner.left(winner.indexOf(QStringLiteral(" gewinnt"))));
    QVERIFY(game.atButtonBar());
    QCOMPARE(g.focusWidget(), g.Command1);
}

void TestGuessing::computerGuesses_data()
{
    // The right word is 1 ("der Tiger") and the answer holds "der ". A draw is rejected for a word
    // already named (except at level 1), for LastWord unless it is the only picture left, and for
    // a word without the same article; at level 3 a third sighting names the right word without a
    // draw.
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("guessed");
    QTest::addColumn<int>("timesSeen"); // of the right word, "der Tiger" (1)
    QTest::addColumn<int>("lastWord");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<int>("guess");
    QTest::addColumn<int>("draws");
    const QList<int> none;
    const QList<int> allButTiger{0, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("expert, third sighting: right, no draw") << 3 << none << 2 << -1 << none << 1 << 0;
    QTest::newRow("expert, second sighting: draws") << 3 << none << 1 << -1 << QList<int>{5} << 5 << 1;
    QTest::newRow("intermediate knows no sightings") << 2 << none << 7 << -1 << QList<int>{8} << 8 << 1;
    QTest::newRow("expert skips a named word") << 3 << QList<int>{0} << 0 << -1 << QList<int>{0, 2} << 2 << 2;
    QTest::newRow("intermediate skips a named word") << 2 << QList<int>{0, 8} << 0 << -1 << QList<int>{0, 8, 1} << 1 << 3;
    QTest::newRow("beginner names a word taken out") << 1 << QList<int>{0} << 0 << -1 << QList<int>{0} << 0 << 1;
    QTest::newRow("last turn's word is skipped") << 1 << none << 0 << 5 << QList<int>{5, 2} << 2 << 2;
    QTest::newRow("words with another article are skipped") << 1 << none << 0 << -1 << QList<int>{3, 4, 6, 7, 0} << 0 << 5;
    QTest::newRow("two pictures left: last word still skipped")
        << 1 << QList<int>{0, 2, 3, 4, 6, 7, 8} << 0 << 5 << QList<int>{5, 2} << 2 << 2;
    QTest::newRow("one picture left: last word allowed") << 2 << allButTiger << 0 << 1 << QList<int>{1} << 1 << 1;
    QTest::newRow("one picture left, beginner") << 1 << allButTiger << 0 << 1 << QList<int>{8} << 8 << 1;
}

void TestGuessing::computerGuesses()
{
    QFETCH(int, level);
    QFETCH(QList<int>, guessed);
    QFETCH(int, timesSeen);
    QFETCH(int, lastWord);
    QFETCH(QList<int>, script);
    QFETCH(int, guess);
    QFETCH(int, draws);
    Game game(false);
    Guessing& g = game.g;
    AppState& s = appState();
    s.Difficulty = int16_t(level);
    // An identity deal at position 1 makes word 1 the right one.
    for (int p = 0; p < 9; ++p)
        g.Rules.Order[p] = int16_t(p);
    g.Rules.Position = 1;
    for (int w : guessed)
        g.Rules.Guessed[w] = true;
    g.Rules.TimesSeen[1] = int16_t(timesSeen);
    g.Rules.LastWord = int16_t(lastWord);
    // PointsA matches the number of named words, as it would in a real game.
    g.Rules.PointsA = int16_t(guessed.size());
    // The article prefill the computer's turn puts in its answer.
    g.AnswerBox->setText(Guessing::articlePrefill(s.Words[1]));
    for (int n : script)
        game.rig.random.push(word(n));
    g.ChooseGuess();
    QCOMPARE(int(g.GuessWord), guess);
    QCOMPARE(game.rig.random.draws, draws);
    // However many draws a guess takes, the clock is reseeded once before them, unlike the deal,
    // which reseeds before each draw.
    QCOMPARE(game.rig.random.seedings, draws > 0 ? 1 : 0);
    // Timer4 is armed to start the typing.
    QVERIFY(g.Timer4->isArmed());
}

void TestGuessing::expertNamesFromThirdSighting()
{
    // Nobody names anything for two rounds; in the third the expert computer names every picture
    // it comes to without drawing. The adjectives have no articles, so any other word is a guess.
    Game game(false);
    Guessing& g = game.g;
    appState().Difficulty = 3;
    appState().TopicTitle = QStringLiteral("Adjektive (1)");
    LoadTopic();
    game.begin();
    // Eighteen turns cover two passes over the nine pictures, so picture 1 has been seen twice
    // before turn 20.
    for (int turn = 1; turn <= 18; ++turn) {
        if (turn % 2 == 1) {
            // The push below, at Position + 3, is neither the computer's picture at Position + 1
            // nor the person's at Position, which is skipped as LastWord.
            game.personAnswers(false);
            // The computer's wrong guess: neither its picture nor the one before it.
            game.rig.random.push(word((g.Rules.Position + 3) % 9));
        } else {
            game.computerAnswers();
            QVERIFY(g.GuessWord != game.right());
        }
        g.Command10->click();
    }
    // Turn 19: the person misses picture 0.
    game.personAnswers(false);
    const int drawsBefore = game.rig.random.draws;
    g.Command10->click();
    // Turn 20: the computer sees picture 1 for the third time.
    QCOMPARE(game.right(), 1);
    QCOMPARE(g.Rules.TimesSeen[1], int16_t(2));
    QCOMPARE(int(g.GuessWord), 1);
    QCOMPARE(game.rig.random.draws, drawsBefore);
    game.computerAnswers();
    QCOMPARE(g.Rules.PointsB, int16_t(1));
    QVERIFY(g.Rules.Guessed[1]);
}

void TestGuessing::computerTypes()
{
    Game game(false);
    Guessing& g = game.g;
    // After "der " the computer has eleven characters to type, one of them a blank.
    setWord(1, QStringLiteral("der kleine Affe"));
    game.begin();
    game.personAnswers(false);
    game.rig.random.push(word(1));
    g.Command10->click();
    // The computer's turn: its article stands in its answer, and nothing happens for 1.2 s.
    QCOMPARE(g.PlayerName->text(), QStringLiteral("Spieler: Der Computer"));
    QCOMPARE(g.PlayerName->palette().color(QPalette::WindowText), ui::paletteColor(12));
    QVERIFY(!g.AnswerBox->isHidden() && g.TextBox->isHidden());
    QCOMPARE(g.AnswerBox->text(), QStringLiteral("der "));
    // TypedLength counts the four characters of the prefilled "der ".
    QCOMPARE(g.TypedLength, int16_t(4));
    QVERIFY(!g.Command12->isEnabled());
    const int soundsBefore = int(game.rig.sound.played.size());
    game.rig.advance(1199);
    QCOMPARE(g.AnswerBox->text(), QStringLiteral("der "));
    // One character every 0.3 s, a click for each that is not a blank.
    QStringList shown;
    // The first character appears 1200 ms after the turn starts, then one every 300 ms: ten more
    // steps finish the eleven.
    game.rig.advance(1);
    shown << g.AnswerBox->text();
    for (int i = 0; i < 10; ++i) {
        game.rig.advance(299);
        QCOMPARE(g.AnswerBox->text(), shown.last());
        game.rig.advance(1);
        shown << g.AnswerBox->text();
    }
    QCOMPARE(shown.first(), QStringLiteral("der k"));
    QCOMPARE(shown.last(), QStringLiteral("der kleine Affe"));
    // Ten clicks for the ten letters; the blank is silent.
    QCOMPARE(game.rig.sound.played.size() - soundsBefore, 10);
    QVERIFY(game.rig.sound.names().mid(soundsBefore).count("click.wav") == 10);
    // A second after the last character the picture is uncovered and spoken, 1.8 s later judged.
    game.rig.advance(999);
    QCOMPARE(ui::picturePath(g.Image1), fixtureDir() + "Pictures/question_mark.jpg");
    game.rig.advance(1);
    QCOMPARE(ui::picturePath(g.Image1), fixtureDir() + "Pictures/zoo1/zoo11.jpg");
    QCOMPARE(game.rig.sound.names().last(), QStringLiteral("zoo11.wav"));
    QVERIFY(!g.Timer4->isArmed());
    // Timer4 is set back to the 1200 ms pause for the computer's next turn.
    QCOMPARE(g.Timer4->interval(), 1200);
    game.rig.advance(1800);
    QCOMPARE(g.Rules.PointsB, int16_t(1));
    QCOMPARE(g.ScoreB->text(), QStringLiteral("1"));
    QCOMPARE(game.rig.sound.names().last(), QStringLiteral("dingdong.wav"));
}

void TestGuessing::okDuringComputersTurnJudgesOnce()
{
    Game game(false);
    Guessing& g = game.g;
    game.begin();
    game.personAnswers(false);
    game.rig.random.push(word(1));
    g.Command10->click();
    // 1500 ms is the 1200 ms pause, T at 1200 ms and i at 1500 ms.
    game.rig.advance(1500);
    QCOMPARE(g.AnswerBox->text(), QStringLiteral("der Ti"));
    // OK is disabled; even pressed it neither cuts the answer short nor uncovers the picture.
    QVERIFY(!g.Command12->isEnabled());
    g.Command12->click();
    // Calling okClicked directly reaches the handler that the disabled button would not.
    g.okClicked();
    QVERIFY(!g.Timer5->isArmed());
    game.computerAnswers();
    QCOMPARE(g.AnswerBox->text(), QStringLiteral("der Tiger"));
    QCOMPARE(g.Rules.PointsB, int16_t(1));
    QCOMPARE(game.rig.sound.names().count("dingdong.wav"), 1);
    QCOMPARE(game.rig.sound.names().count("zoo11.wav"), 1);
    // Ten more seconds add no second point.
    game.rig.advance(10000);
    QCOMPARE(g.Rules.PointsB, int16_t(1));
    // On a person's turn OK is back, and judges once too.
    g.Command10->click();
    QVERIFY(g.Command12->isEnabled());
    game.personAnswers(true);
    // The answer has already been judged after Enter, so this OK must not judge it again.
    g.okClicked();
    game.rig.advance(5000);
    QCOMPARE(g.Rules.PointsA, int16_t(1));
}

void TestGuessing::stopEndsEverything()
{
    Game game(false);
    Guessing& g = game.g;
    game.begin();
    game.personAnswers(false);
    game.rig.random.push(word(1));
    g.Command10->click();
    game.rig.advance(1500);
    g.Command2->click();
    QVERIFY(game.atButtonBar());
    // Stop clears the picture and disarms every timer of the round, so nothing plays afterwards.
    QCOMPARE(ui::picturePath(g.Image1), QString());
    for (ui::Timer* t : {g.Timer2, g.Timer3, g.Timer4, g.Timer5})
        QVERIFY(!t->isArmed());
    const int sounds = int(game.rig.sound.played.size());
    game.rig.advance(10000);
    QCOMPARE(game.rig.sound.played.size(), sounds);
    QCOMPARE(g.Rules.PointsB, int16_t(0));
    // Stopped during the typing, the next game's computer starts at the typing pace.
    QCOMPARE(g.Timer4->interval(), 300);

    // Stopped while the ninth point's dialog waits: no dialog.
    game.begin();
    // Nine right answers reach the ninth point; before each computer turn its right word is
    // pushed.
    for (int turn = 0; turn < 9; ++turn) {
        if (g.AnswerBox->isHidden())
            game.personAnswers(true);
        else
            game.computerAnswers();
        if (turn < 8) {
            if (g.Rules.CurrentPlayer == 1)
                game.rig.random.push(word((g.Rules.Position + 1) % 9));
            g.Command10->click();
        }
    }
    QVERIFY(g.Timer2->isArmed());
    // Stop while Timer2 waits to show the winner.
    g.Command2->click();
    game.rig.advance(5000);
    QCOMPARE(game.dialogs, 0);
    QVERIFY(game.atButtonBar());
}

void TestGuessing::wordListAndBrowser()
{
    Game game(true);
    Guessing& g = game.g;
    appState().WordListOption = true;
    game.begin();
    QVERIFY(!g.Picture1->isHidden());
    // The list holds the nine words one per line, the last line ending in a newline too.
    QCOMPARE(g.WordList->text().split(QChar(10)).mid(0, 9), QList<QString>(appState().Words.begin(), appState().Words.end()));
    QVERIFY(g.WordList->text().endsWith(QChar(10)));
    // The list's frame is 300 twips wider than the list.
    QCOMPARE(g.Picture1->width(), g.WordList->width() + ui::twips(300));
    // A click on the list keeps the answer's focus.
    g.Command2->setFocus();
    QTest::mouseClick(g.WordList, Qt::LeftButton);
    QCOMPARE(g.focusWidget(), g.TextBox);
    g.Command2->click();
    QVERIFY(g.Picture1->isHidden());
    appState().WordListOption = false;
    game.begin();
    // Without WordListOption the list stays hidden.
    QVERIFY(g.Picture1->isHidden());
    g.Command2->click();

    // The word browser shows the words in the answer's frame; their label speaks only there.
    game.rig.sound.played.clear();
    QTest::mouseClick(g.WordBox, Qt::LeftButton);
    QVERIFY(game.rig.sound.played.isEmpty());
    g.Command6->click();
    QVERIFY(g.TextBox->isHidden() && g.BrowseMode);
    QCOMPARE(g.WordBox->text(), QString::fromUtf8("der Löwe"));
    QCOMPARE(ui::picturePath(g.Image1), fixtureDir() + "Pictures/zoo1/zoo10.jpg");
    QCOMPARE(g.focusWidget(), g.Command9);
    QTest::mouseClick(g.WordBox, Qt::LeftButton);
    // The word is spoken when the browser opens and again when its label is clicked.
    QCOMPARE(game.rig.sound.names(), QStringList({"zoo10.wav", "zoo10.wav"}));
    // Eight Weiter clicks reach the ninth word, whose button reads Ende.
    for (int i = 0; i < 8; ++i)
        g.Command9->click();
    QCOMPARE(g.Command9->text(), QStringLiteral("Ende"));
    g.Command9->click();
    QVERIFY(game.atButtonBar());
    QVERIFY(!g.BrowseMode);
    QVERIFY(g.WordBox->text().isEmpty());
    QTest::mouseClick(g.WordBox, Qt::LeftButton);
    // Nine words spoken, one per step, plus the one label click inside the browser; the clicks
    // outside it add nothing.
    QCOMPARE(game.rig.sound.played.size(), 9 + 1);
}

void TestGuessing::missingPicturesLeaveEmptyFrame()
{
    Game game(true);
    Guessing& g = game.g;
    QTemporaryDir empty;
    // An empty folder, so no picture file is found.
    appState().PicturesDir = empty.path() + '/';
    game.begin();
    QCOMPARE(ui::picturePath(g.Image1), QString());
    QVERIFY(!g.PictureBox->isHidden());
    // The empty frame keeps its box border.
    QCOMPARE(g.PictureBox->frameShape(), QFrame::Box);
    game.personAnswers(true);
    QCOMPARE(ui::picturePath(g.Image1), QString());
    QCOMPARE(g.Rules.PointsA, int16_t(1));
    QVERIFY(!g.Command10->isHidden());
    // A missing picture raises no beep and no message, and the answer is still judged.
    QCOMPARE(game.rig.beeps, 0);
    QVERIFY(game.rig.messages.isEmpty());
}

QTEST_MAIN(TestGuessing)
#include "tst_guessing.moc"
