// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "app/Menu.h"
#include "games/topic/Connections.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

using Deal = std::array<int, 9>;

namespace {
// Square i pictures word i unless a test says otherwise; the words lie in their own order.
constexpr Deal Squares{0, 1, 2, 3, 4, 5, 6, 7, 8};
// Square i pictures word i under this identity deal. The words lie in their own order, so word box
// k differs from square k. Under the default deal, for example, square 4's word sits in box 8,
// because Words[8] is 4.
constexpr Deal Words{3, 7, 0, 5, 1, 8, 2, 6, 4};

// The random number that draws n out of 0..8.
double pick(int n) { return n / 9.0 + 0.01; }

// Player A's colour in names, frames, highlights and the win dialog. Red is player B's, and the
// computer uses it too.
const QColor Blue = QColor(0, 0, 255);
const QColor Red = QColor(255, 0, 0);

// Reads the painted middle pixel of the widget, not a file path. This lets a test check a square
// drawn in a plain colour, where there is no picture to compare.
QColor centreColour(QLabel* box)
{
    const QImage shot = box->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}
} // namespace

class TestConnections : public QObject {
    Q_OBJECT
private slots:
    void dealAndFirstTurn();
    void flashThenClaim();
    void wins_data();
    void wins();
    void drawThenOtherPlayerStarts();
    void takenWordFlashesBeepsSamePlayerAgain();
    void stopLeavesNothingRunning_data();
    void stopLeavesNothingRunning();
    void capitals();
    void wordFontSizes_data();
    void wordFontSizes();
    void computerAnswersAndWins();
    void computerStartsInACorner();
    void userSetStretchedAndSpokenFromItsFolder();
    void missingPicturesArePlainSquares();
    void browserAndTimer3();
};

// A Connections screen at the button bar with players and the zoo; the winner dialog recorded.
struct Game {
    // One shown WinGame dialog: its labels and tip, the colour of Label2, where the dialog stood,
    // and the rig's clock when it opened.
    struct Result {
        QString text; // "label1|label2|tip2"
        QColor colour;
        QPoint place;
        // Compared with the moment of the winning claim, to prove the dialog waits exactly 1000
        // ms.
        qint64 at;
    };
    // Declared before c, so it is built first: members start in declaration order. The rig's
    // random queue, clock and sound recorder therefore exist before ready() builds the screen.
    TestRig rig;
    Connections& c;
    QList<Result> results;

    explicit Game(bool two = true) : c(ready(two))
    {
        // Records each win dialog and presses its first button at once. This is what lets the game
        // go on to its Stop handler inside the test.
        rig.onModal<WinGame>([this](WinGame& d) {
            results.append({d.Label1->text() + '|' + d.Label2->text() + '|' + d.Label2->toolTip(),
                            d.Label2->palette().color(QPalette::WindowText), d.pos(), rig.now()});
            d.Command1->click();
        });
    }
    // Uses setPlayers, loads the zoo set and enters game 3. stopHandler then leaves the screen at
    // the button bar with an empty board, which the tests start from.
    static Connections& ready(bool two)
    {
        setPlayers(two);
        loadZoo();
        Connections& c = static_cast<Connections&>(enterGame(3));
        c.show();
        c.stopHandler();
        return c;
    }
    // Beginnen with square i picturing word squares[i] and WordBox(k) showing word words[k].
    void begin(const Deal& squares = Squares, const Deal& words = Words)
    {
        // The square draws are queued before the word draws, because the deal takes the squares'
        // numbers first. Swapping the two loops would mix up both orders.
        for (int n : squares)
            rig.random.push(pick(n));
        for (int n : words)
            rig.random.push(pick(n));
        // Pressing Beginnen consumes the queued numbers and deals the board.
        c.Command1->click();
    }
    // The word box that names square i's picture.
    int boxOf(int square) const
    {
        // Matches the word index in box k against the word pictured on the square. It returns -1
        // when no box names that word.
        for (int k = 0; k < 9; ++k)
            if (c.Rules.WordOrder[k] == c.Rules.Order[square])
                return k;
        return -1;
    }
    void click(int square) { QTest::mouseClick(c.WordBox[boxOf(square)], Qt::LeftButton); }
    // A person's move: the square's word clicked and the flash waited out.
    void take(int square)
    {
        click(square);
        // 1800 ms is the length of a full flash: the claim lands on exactly that millisecond, as
        // flashThenClaim shows with 200 + 200 + 1399 + 1.
        rig.advance(1800);
    }
    QList<ui::Timer*> timers() const
    {
        // Every timer of the screen, so that anyTimerArmed can prove that Stop leaves none
        // running.
        return {c.Timer1, c.Timer2, c.Timer3, c.Timer4, c.TimerFlash, c.TimerFlash2, c.TimerStartup};
    }
    bool anyTimerArmed() const
    {
        for (ui::Timer* t : timers())
            if (t->isArmed())
                return true;
        return false;
    }
    bool atButtonBar() const
    {
        // At the button bar, these seven buttons show, while Stop (Command2), Command9 and
        // Command10 stay hidden.
        for (QWidget* b : {c.Command1, c.Command3, c.Command4, c.Command5, c.Command6, c.Command7, c.Command8})
            if (b->isHidden())
                return false;
        return c.Command2->isHidden() && c.Command9->isHidden() && c.Command10->isHidden();
    }
    // The empty board: every square the texture in its picture box, nothing flashing or claimed.
    void verifyEmptyBoard() const
    {
        for (int i = 0; i < 9; ++i) {
            QVERIFY(!c.PictureBox[i]->isHidden() && c.Image2[i]->isHidden());
            // An unclaimed square shows the texture in PictureBox, not a zoo picture in Image2.
            QCOMPARE(ui::picturePath(c.PictureBox[i]), fixtureDir() + "Pictures/santa fe stucco.bmp");
            QVERIFY(c.Shape1[i]->isHidden() && c.Shape2[i]->isHidden() && c.HighLight[i]->isHidden());
            QVERIFY(c.WordBox[i]->isHidden());
            // Board holds 0 for a free square, 1 for player A and 2 for player B.
            QCOMPARE(c.Rules.Board[i], int16_t(0));
        }
        QVERIFY(c.PlayerName->isHidden());
        QVERIFY(c.PlayerName->text().isEmpty());
    }
};

void TestConnections::dealAndFirstTurn()
{
    Game g;
    auto& c = g.c;
    g.verifyEmptyBoard();
    // Square 1 draws 0 first, which square 0 has, and draws again.
    g.rig.random.push(pick(4));
    g.begin({4, 0, 1, 2, 3, 5, 6, 7, 8}, Words);
    const AppState& s = appState();
    // The result of that redraw: square 0 pictures word 4, and square 1 pictures word 0.
    const std::array<int16_t, 9> order{4, 0, 1, 2, 3, 5, 6, 7, 8};
    QCOMPARE((std::array<int16_t, 9>{c.Rules.Order[0], c.Rules.Order[1], c.Rules.Order[2], c.Rules.Order[3], c.Rules.Order[4], c.Rules.Order[5],
                                      c.Rules.Order[6], c.Rules.Order[7], c.Rules.Order[8]}),
             order);
    // 19 is every value queued for this deal: the extra one, nine for the squares and nine for the
    // words.
    QCOMPARE(g.rig.random.seedings, 19);

    // Word 0 has its second drawing, shown at its own size; the others are stretched.
    QVERIFY(!c.PictureBox[1]->isHidden() && c.Image2[1]->isHidden());
    // Word 0 of the zoo has a second drawing, "zoo10a.jpg". It goes into PictureBox at a fixed
    // 2790 by 2100 twips, unscaled, instead of the stretched Image2.
    QCOMPARE(ui::picturePath(c.PictureBox[1]), fixtureDir() + "Pictures/zoo1/zoo10a.jpg");
    QCOMPARE(c.PictureBox[1]->size(), QSize(ui::twips(2790), ui::twips(2100)));
    QVERIFY(!c.PictureBox[1]->hasScaledContents());
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8}) {
        QVERIFY(c.PictureBox[i]->isHidden() && !c.Image2[i]->isHidden());
        QCOMPARE(ui::picturePath(c.Image2[i]), fixtureDir() + QStringLiteral("Pictures/zoo1/zoo1%1.jpg").arg(c.Rules.Order[i]));
        QVERIFY(c.Image2[i]->hasScaledContents());
    }
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(c.Rules.WordOrder[k], int16_t(Words[k]));
        QCOMPARE(c.WordBox[k]->text(), s.Words[Words[k]]);
        QVERIFY(!c.WordBox[k]->isHidden());
        QCOMPARE(c.WordBox[k]->font().pixelSize(), 21); // 16 pt
    }
    // Box 0 holds word Words[0], which is word 3 of the zoo.
    QCOMPARE(c.WordBox[0]->text(), QStringLiteral("die Giraffe"));

    // A fresh run: player A starts.
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(1));
    // With two people and no earlier winner, player 1 both starts and is current.
    QCOMPARE(c.Rules.StartingPlayer, int16_t(1));
    QCOMPARE(c.Rules.MoveNumber, int16_t(1));
    QCOMPARE(c.PlayerName->text(), QStringLiteral("Spieler: Anna"));
    QCOMPARE(c.PlayerName->palette().color(QPalette::WindowText), Blue);
    QVERIFY(!c.PlayerName->isHidden());
    QVERIFY(c.AcceptingInput);
    QVERIFY(c.Command1->isHidden() && c.Command10->isHidden() && !c.Command2->isHidden());
    // Timer4 is armed only when the computer must move, so it stays off in a game between two
    // people.
    QVERIFY(!c.Timer4->isArmed());
}

void TestConnections::flashThenClaim()
{
    Game g;
    // Binds the three data members of Game. Result is a nested type, not a member, so it takes no
    // place in the binding.
    auto& [rig, c, results] = g;
    g.begin();
    const int k = g.boxOf(4);
    g.click(4);
    QCOMPARE(c.ChosenWordBox, int16_t(k));
    QCOMPARE(c.ChosenSquare, int16_t(4));
    // The word is spoken on the click itself, before the 200 ms flash timer first fires.
    QCOMPARE(rig.sound.names(), QStringList{"zoo14.wav"}); // spoken before any flash step
    QVERIFY(!c.AcceptingInput);
    // Square 4 shows its picture stretched: its frame is Shape2.
    QVERIFY(!c.Shape2[4]->isHidden() && c.Shape1[4]->isHidden());
    QCOMPARE(c.Shape2[4]->borderColor(), Blue);
    QVERIFY(!c.HighLight[k]->isHidden());
    QCOMPARE(c.HighLight[k]->palette().color(QPalette::Window), Blue);
    // A stretched square (Shape2) flashes by TimerFlash2. A square shown at its own size (Shape1)
    // flashes by TimerFlash, as Ben's move below shows.
    QVERIFY(c.TimerFlash2->isArmed() && !c.TimerFlash->isArmed());

    // Another click while the word flashes is no move.
    g.click(0);
    QCOMPARE(rig.sound.played.size(), 1);
    QVERIFY(c.HighLight[g.boxOf(0)]->isHidden());

    // The frame and highlight blink every 200 ms: hidden after 200 and back after 400. The claim
    // comes at 1800 ms in total.
    rig.advance(200);
    QVERIFY(c.Shape2[4]->isHidden() && c.HighLight[k]->isHidden());
    rig.advance(200);
    QVERIFY(!c.Shape2[4]->isHidden() && !c.HighLight[k]->isHidden());
    rig.advance(1399);
    QCOMPARE(c.Rules.Board[4], int16_t(0));
    QVERIFY(!c.WordBox[k]->isHidden());
    rig.advance(1);
    // Claimed: the colour picture, the used word hidden, the frame and highlight gone.
    QCOMPARE(c.Rules.Board[4], int16_t(1));
    QVERIFY(!c.PictureBox[4]->isHidden() && c.Image2[4]->isHidden());
    QCOMPARE(ui::picturePath(c.PictureBox[4]), fixtureDir() + "Pictures/blue.jpg");
    QVERIFY(c.WordBox[k]->isHidden());
    QVERIFY(c.Shape2[4]->isHidden() && c.HighLight[k]->isHidden());
    QVERIFY(!c.TimerFlash2->isArmed());
    // 1800 ms over 200 ms steps makes the 9 ticks of one flash.
    QCOMPARE(c.FlashTicks, int16_t(9));
    // Ben's turn.
    QCOMPARE(c.Rules.MoveNumber, int16_t(2));
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(2));
    QCOMPARE(c.PlayerName->text(), QStringLiteral("Spieler: Ben"));
    QCOMPARE(c.PlayerName->palette().color(QPalette::WindowText), Red);
    QVERIFY(c.AcceptingInput);

    // Ben takes the square shown at its own size: its frame is Shape1, in his colour.
    const int k0 = g.boxOf(0);
    g.click(0);
    QVERIFY(!c.Shape1[0]->isHidden() && c.TimerFlash->isArmed());
    QCOMPARE(c.Shape1[0]->borderColor(), Red);
    QCOMPARE(c.HighLight[k0]->palette().color(QPalette::Window), Red);
    rig.advance(1800);
    QCOMPARE(c.Rules.Board[0], int16_t(2));
    QCOMPARE(ui::picturePath(c.PictureBox[0]), fixtureDir() + "Pictures/red.jpg");
    QVERIFY(c.Shape1[0]->isHidden());
    QCOMPARE(rig.beeps, 0);
    QVERIFY(results.isEmpty());
}

void TestConnections::wins_data()
{
    // Moves alternate between the players: Anna takes the even places of the list, Ben the odd
    // ones.
    QTest::addColumn<QList<int>>("moves"); // squares taken in turn, Anna first
    QTest::addColumn<QString>("result");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("nextStarter");
    const QString anna = QStringLiteral("|Anna gewinnt!| Anna wins! ");
    const QString ben = QStringLiteral("|Ben gewinnt!| Ben wins! ");
    // In "across" Anna holds 0, 1 and 2. In "down" she holds 0, 3 and 6. In "diagonal" she holds
    // 2, 4 and 6. In "Ben across" Ben holds 3, 4 and 5 while Anna has 0, 1 and 8. The loser always
    // starts the next game.
    QTest::newRow("across") << QList<int>{0, 3, 1, 4, 2} << anna << Blue << "success.wav" << 2;
    QTest::newRow("down") << QList<int>{0, 1, 3, 2, 6} << anna << Blue << "success.wav" << 2;
    QTest::newRow("diagonal") << QList<int>{2, 0, 4, 1, 6} << anna << Blue << "success.wav" << 2;
    QTest::newRow("Ben across") << QList<int>{0, 3, 1, 4, 8, 5} << ben << Red << "success.wav" << 1;
    // The ninth claim closes a row and a column at once: one win, not a draw.
    QTest::newRow("two lines at once") << QList<int>{1, 4, 2, 5, 3, 7, 6, 8, 0} << anna << Blue << "success.wav" << 2;
}

void TestConnections::wins()
{
    QFETCH(QList<int>, moves);
    QFETCH(QString, result);
    QFETCH(QColor, colour);
    QFETCH(QString, sound);
    QFETCH(int, nextStarter);
    Game g;
    auto& [rig, c, results] = g;
    g.begin();
    for (int square : moves)
        g.take(square);
    // The winner number is read from the expected dialog text: 1 for Anna and 2 for Ben.
    const int winner = result.contains("Anna") ? 1 : 2;
    QCOMPARE(TurnRules::LastWinner, int16_t(winner));
    // The move count moves on after every claim, the winning one too.
    QCOMPARE(c.Rules.MoveNumber, int16_t(moves.size() + 1));
    // Timer2 holds the 1000 ms wait between the winning claim and the result dialog.
    QVERIFY(c.Timer2->isArmed());
    QVERIFY(!c.AcceptingInput);
    // Clicks during the wait for the result are no moves.
    for (int i = 0; i < 9; ++i)
        if (c.Rules.Board[i] == 0 && !c.WordBox[g.boxOf(i)]->isHidden())
            g.click(i);
    QVERIFY(!c.TimerFlash->isArmed() && !c.TimerFlash2->isArmed());

    // take() has already waited out the flash, so the winning claim happened at this moment.
    const qint64 claimed = rig.now();
    rig.advance(999);
    QVERIFY(results.isEmpty());
    rig.advance(1);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].text, result);
    QCOMPARE(results[0].colour, colour);
    QCOMPARE(results[0].at, claimed + 1000);
    // The dialog stands at a fixed point of the background, given in twips.
    QCOMPARE(results[0].place, c.backgroundPointOnScreen(5040, 7140));
    QCOMPARE(rig.sound.names().last(), sound);
    QCOMPARE(c.CurrentName, winner == 1 ? QStringLiteral("Anna") : QStringLiteral("Ben"));

    // The Stop handler after the dialog: the button bar and the empty board.
    QVERIFY(g.atButtonBar());
    g.verifyEmptyBoard();
    QVERIFY(!g.anyTimerArmed());
    // The loser starts the next game.
    g.begin();
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(nextStarter));
    QCOMPARE(TurnRules::LastWinner, int16_t(0));
}

void TestConnections::drawThenOtherPlayerStarts()
{
    Game g;
    auto& [rig, c, results] = g;
    g.begin();
    // Anna gets 0, 2, 3, 7 and 8, and Ben gets 1, 4, 5 and 6. Neither player holds a line, so all
    // nine squares fill without a winner.
    for (int square : {0, 1, 2, 4, 3, 5, 7, 6, 8})
        g.take(square);
    // 3 marks a draw in LastWinner.
    QCOMPARE(TurnRules::LastWinner, int16_t(3));
    QCOMPARE(c.Rules.MoveNumber, int16_t(10));
    rig.advance(1000);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].text, QStringLiteral("|Niemand gewinnt!| No-one wins! "));
    // A draw uses the palette's ordinary text colour, neither player's colour.
    QCOMPARE(results[0].colour, QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("complete.wav"));
    // Nobody's turn is left to name under the board.
    QVERIFY(c.PlayerName->isHidden());
    // Anna began this game: Ben begins the next, and after that Anna again.
    g.begin();
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(2));
    QCOMPARE(c.PlayerName->text(), QStringLiteral("Spieler: Ben"));
    c.Command2->click();
    g.begin();
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(1));

    // Without sound effects the result is silent; the words are still spoken.
    c.Command2->click();
    appState().SoundEffectsOn = false;
    g.begin();
    rig.sound.played.clear();
    for (int square : {0, 1, 2, 4, 3, 5, 7, 6, 8})
        g.take(square);
    rig.advance(1000);
    QCOMPARE(results.size(), 2);
    // Nine sounds are played: one spoken word per claim, and no result sound.
    QCOMPARE(rig.sound.played.size(), 9);
    QVERIFY(!rig.sound.names().contains("complete.wav"));
}

void TestConnections::takenWordFlashesBeepsSamePlayerAgain()
{
    Game g;
    auto& [rig, c, results] = g;
    // With this option off, a claimed word's box stays visible and can be clicked again.
    appState().WordListOption = false; // used words stay
    g.begin();
    g.take(4);
    const int k = g.boxOf(4);
    QVERIFY(!c.WordBox[k]->isHidden());
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(2));

    // Ben clicks Anna's word: it flashes on the claimed square and is spoken, then the beep.
    g.click(4);
    QVERIFY(!c.Shape1[4]->isHidden() && !c.HighLight[k]->isHidden());
    QCOMPARE(c.Shape1[4]->borderColor(), Red);
    QCOMPARE(rig.sound.names().last(), QStringLiteral("zoo14.wav"));
    rig.advance(1799);
    QCOMPARE(rig.beeps, 0);
    rig.advance(1);
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(c.Rules.Board[4], int16_t(1));
    QCOMPARE(ui::picturePath(c.PictureBox[4]), fixtureDir() + "Pictures/blue.jpg");
    QCOMPARE(c.Rules.MoveNumber, int16_t(2));
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(2));
    QCOMPARE(c.PlayerName->text(), QStringLiteral("Spieler: Ben"));
    QVERIFY(c.AcceptingInput);
    QVERIFY(c.Shape1[4]->isHidden() && c.HighLight[k]->isHidden());
    QVERIFY(!c.WordBox[k]->isHidden());
    // Ben goes on with a free square.
    g.take(0);
    QCOMPARE(c.Rules.Board[0], int16_t(2));
    QCOMPARE(c.Rules.MoveNumber, int16_t(3));
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(1));
}

void TestConnections::stopLeavesNothingRunning_data()
{
    QTest::addColumn<bool>("computer");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("stopAfter"); // ms after the last click
    // 900 ms falls inside a flash. 1800 + 800 falls halfway through the computer's 1600 ms wait
    // after a finished flash. 1800 + 500 falls inside the 1000 ms wait for the result.
    QTest::newRow("during a flash") << false << QList<int>{4} << 900;
    QTest::newRow("during the computer's wait") << true << QList<int>{4} << 1800 + 800;
    QTest::newRow("waiting for the result") << false << QList<int>{0, 3, 1, 4, 2} << 1800 + 500;
}

void TestConnections::stopLeavesNothingRunning()
{
    QFETCH(bool, computer);
    QFETCH(QList<int>, moves);
    QFETCH(int, stopAfter);
    // Without a second person, player B is the computer.
    Game g(!computer);
    auto& [rig, c, results] = g;
    appState().Difficulty = 3;
    g.begin();
    // Every move but the last is played out in full. The last is only clicked, so that Stop lands
    // while its timers run.
    for (int i = 0; i < moves.size() - 1; ++i)
        g.take(moves[i]);
    g.click(moves.last());
    rig.advance(stopAfter);
    QVERIFY(g.anyTimerArmed());
    c.Command2->click();
    QVERIFY(!g.anyTimerArmed());
    QVERIFY(g.atButtonBar());
    g.verifyEmptyBoard();
    QVERIFY(!c.AcceptingInput);
    QVERIFY(!c.ComputerClicking);
    const int sounds = int(rig.sound.played.size());
    // Ten seconds later nothing has fired: there is no dialog, no beep and no sound.
    rig.advance(10000);
    QVERIFY(results.isEmpty());
    QCOMPARE(rig.beeps, 0);
    QCOMPARE(int(rig.sound.played.size()), sounds);
    g.verifyEmptyBoard();
}

void TestConnections::capitals()
{
    Game g;
    auto& [rig, c, results] = g;
    appState().CapitalKeyboard = true;
    g.begin();
    // Square 0 pictures word 0, shown in capitals, as "der Löwe" is in the browser.
    QCOMPARE(c.WordBox[g.boxOf(0)]->text(), QString::fromUtf8("DER LÖWE"));
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(c.WordBox[k]->text(), appState().WordsUpper[c.Rules.WordOrder[k]]);
        // Words in capitals start one step smaller than words as written: 19 px against 21 px.
        QCOMPARE(c.WordBox[k]->font().pixelSize(), 19); // 14 pt
    }
    g.take(0);
    QCOMPARE(rig.sound.names(), QStringList{"zoo10.wav"});
    QCOMPARE(c.Rules.Board[0], int16_t(1));
    QVERIFY(c.WordBox[g.boxOf(0)]->isHidden());
}

void TestConnections::wordFontSizes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<double>("points");
    // The rows sit on each border of the sizes. In capitals, up to 15 letters get 14 pt, 16 to 20
    // get 13 pt, and 21 get 11 pt. As written, up to 18 letters get 16 pt, 19 to 22 get 14 pt, and
    // 23 get 13 pt.
    QTest::newRow("capitals 15") << 15 << true << 14.0;
    QTest::newRow("capitals 16") << 16 << true << 13.0;
    QTest::newRow("capitals 20") << 20 << true << 13.0;
    QTest::newRow("capitals 21") << 21 << true << 11.0;
    QTest::newRow("as written 18") << 18 << false << 16.0;
    QTest::newRow("as written 19") << 19 << false << 14.0;
    QTest::newRow("as written 22") << 22 << false << 14.0;
    QTest::newRow("as written 23") << 23 << false << 13.0;
}

void TestConnections::wordFontSizes()
{
    QFETCH(int, length);
    QFETCH(bool, capitals);
    QFETCH(double, points);
    QCOMPARE(Connections::wordPoints(length, capitals), points);
}

void TestConnections::computerAnswersAndWins()
{
    Game g(false);
    auto& [rig, c, results] = g;
    AppState& s = appState();
    s.Difficulty = 3;
    g.begin();
    QVERIFY(c.AcceptingInput);
    g.take(1); // an edge
    QCOMPARE(c.PlayerName->text(), QStringLiteral("Spieler: Der Computer"));
    QCOMPARE(c.PlayerName->palette().color(QPalette::WindowText), Red);
    // Timer4 is the computer's wait before it clicks. The person's input is shut off for that
    // time.
    QVERIFY(c.Timer4->isArmed());
    QVERIFY(!c.AcceptingInput);
    // The person's clicks during the computer's wait are no moves.
    g.click(2);
    QVERIFY(!c.TimerFlash2->isArmed());
    QCOMPARE(rig.sound.played.size(), 1);

    // The computer's word flashes after exactly 1600 ms: at 1599 ms it still has not clicked.
    rig.advance(1599);
    QVERIFY(!c.TimerFlash2->isArmed());
    rig.advance(1);
    // After the opponent's edge 1, the computer takes 6: its word flashes and is spoken.
    QVERIFY(!c.Shape2[6]->isHidden());
    QCOMPARE(c.Shape2[6]->borderColor(), Red);
    QVERIFY(!c.HighLight[g.boxOf(6)]->isHidden());
    QCOMPARE(rig.sound.names().last(), QStringLiteral("zoo16.wav"));
    // Once its click is done, ComputerClicking is false again, even while its flash still runs.
    QVERIFY(!c.ComputerClicking);
    QVERIFY(!c.AcceptingInput);
    rig.advance(1800);
    QCOMPARE(c.Rules.Board[6], int16_t(2));
    QCOMPARE(c.PlayerName->text(), QStringLiteral("Spieler: Anna"));
    QVERIFY(c.AcceptingInput);

    g.take(3);
    rig.advance(1600 + 1800); // the first free of 4, 1, 3: the centre
    QCOMPARE(c.Rules.Board[4], int16_t(2));
    g.take(8);
    // The computer's squares 4 and 6 and its new square 2 form the diagonal 2-4-6.
    rig.advance(1600 + 1800); // 4 and 6 make a line with 2
    QCOMPARE(c.Rules.Board[2], int16_t(2));
    QCOMPARE(TurnRules::LastWinner, int16_t(2));
    rig.advance(1000);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].text, QStringLiteral("|Der Computer gewinnt!| The computer wins! "));
    QCOMPARE(results[0].colour, Red);
    // When the computer wins, laugh.wav plays where a person's win plays success.wav. There is
    // still no beep.
    QCOMPARE(rig.sound.names().last(), QStringLiteral("laugh.wav"));
    QCOMPARE(rig.beeps, 0);
    // Anna lost and starts the next game.
    g.begin();
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(1));
    QVERIFY(!c.Timer4->isArmed());
}

void TestConnections::computerStartsInACorner()
{
    Game g(false);
    auto& [rig, c, results] = g;
    AppState& s = appState();
    s.Difficulty = 3;
    // The loser starts the next game, so a win by player 1 makes the computer, player 2, begin.
    TurnRules::LastWinner = 1; // Anna won the last game: the computer starts
    g.begin();
    QCOMPARE(c.Rules.CurrentPlayer, int16_t(2));
    QVERIFY(c.Timer4->isArmed());
    const int seedings = rig.random.seedings;
    // Two values are queued for the computer's opening. With these it takes corner 8.
    rig.random.push(pick(4));
    rig.random.push(pick(8));
    rig.advance(1600 + 1800);
    QCOMPARE(c.Rules.Board[8], int16_t(2));
    // The computer's choice, unlike the deal, leaves the seeding count unchanged.
    QCOMPARE(rig.random.seedings, seedings);
    QCOMPARE(c.Rules.MoveNumber, int16_t(2));
    // After its corner 8 and the opponent's centre, the computer takes 0.
    g.take(4);
    rig.advance(1600 + 1800);
    QCOMPARE(c.Rules.Board[0], int16_t(2));
}

void TestConnections::userSetStretchedAndSpokenFromItsFolder()
{
    Game g;
    auto& [rig, c, results] = g;
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    AppState& s = appState();
    s.UserFileInUse = true;
    s.UserFileDir = folder;
    s.TopicFolder = QStringLiteral("Tiere");
    for (int i = 0; i < 9; ++i) {
        // A user's set names its media by number. Word i uses the picture and sound files numbered
        // 10 + i in UserFileDir, so these copies of the zoo's files stand in for them.
        s.PictureNumber[i] = int16_t(10 + i);
        s.SoundNumber[i] = int16_t(10 + i);
        QFile::copy(fixtureDir() + QStringLiteral("Pictures/zoo1/zoo1%1.jpg").arg(i),
                    folder + QStringLiteral("Tiere%1.jpg").arg(10 + i));
        QFile::copy(fixtureDir() + QStringLiteral("Sounds/zoo1/zoo1%1.wav").arg(i),
                    folder + QStringLiteral("Tiere%1.wav").arg(10 + i));
    }
    g.begin();
    // No second drawings for a user's set: every picture stretched.
    for (int i = 0; i < 9; ++i) {
        QVERIFY(c.PictureBox[i]->isHidden() && !c.Image2[i]->isHidden());
        QCOMPARE(ui::picturePath(c.Image2[i]), folder + QStringLiteral("Tiere%1.jpg").arg(10 + c.Rules.Order[i]));
    }
    g.take(2);
    // The sound is played by its full path in the user's folder, and that path is also left in
    // MediaPath.
    QCOMPARE(rig.sound.played, QStringList{folder + "Tiere12.wav"});
    QCOMPARE(s.MediaPath, folder + "Tiere12.wav");
    QCOMPARE(c.Rules.Board[2], int16_t(1));
    QVERIFY(!c.PictureBox[2]->isHidden() && c.Image2[2]->isHidden());
}

void TestConnections::missingPicturesArePlainSquares()
{
    // A program folder without the texture and "red.jpg", with a "blue.jpg" larger than a
    // square, and one of the zoo's pictures gone after the set was loaded.
    QTemporaryDir program;
    const QString root = program.path() + '/';
    QDir().mkpath(root + "Pictures/zoo1");
    QDir().mkpath(root + "Sounds");
    QImage large(300, 200, QImage::Format_RGB32);
    large.fill(Blue);
    large.save(root + "Pictures/blue.jpg", "JPG");
    QFile::copy(fixtureDir() + "words_d.txt", root + "words_d.txt");
    for (int i = 0; i < 9; ++i)
        QFile::copy(fixtureDir() + QStringLiteral("Pictures/zoo1/zoo1%1.jpg").arg(i),
                    root + QStringLiteral("Pictures/zoo1/zoo1%1.jpg").arg(i));
    // The rig uses this folder as the program folder, so the missing texture and red.jpg are
    // looked up here.
    TestRig rig(root);
    rig.onModal<WinGame>([](WinGame& d) { d.Command1->click(); });
    setPlayers(true);
    loadZoo();
    QVERIFY(!appState().Words[0].isEmpty());
    // The picture is removed only after the set loaded, so the loader still accepts the set.
    // Square 3 then has no picture to draw.
    QFile::remove(root + "Pictures/zoo1/zoo13.jpg");
    Connections& c = static_cast<Connections&>(enterGame(3));
    c.show();
    c.stopHandler();
    // With the texture file absent, an empty square is painted in this plain colour instead.
    const QColor texture = ui::bgr(0x008CB4D2);
    QCOMPARE(centreColour(c.PictureBox[0]), texture);

    for (int n : Squares)
        rig.random.push(pick(n));
    for (int n : Words)
        rig.random.push(pick(n));
    c.Command1->click();
    QVERIFY(!c.Image2[3]->isHidden());
    QCOMPARE(centreColour(c.Image2[3]), texture);
    QCOMPARE(ui::picturePath(c.Image2[4]), root + "Pictures/zoo1/zoo14.jpg");

    // The same as Game::take, for a screen built outside Game.
    auto take = [&](int square) {
        for (int k = 0; k < 9; ++k)
            if (c.Rules.WordOrder[k] == c.Rules.Order[square])
                QTest::mouseClick(c.WordBox[k], Qt::LeftButton);
        rig.advance(1800);
    };
    take(3);
    take(4);
    // Anna's claim shows blue.jpg at 300 by 200, shrunk to fit the square.
    QCOMPARE(ui::picturePath(c.PictureBox[3]), root + "Pictures/blue.jpg");
    QVERIFY(c.PictureBox[3]->hasScaledContents()); // shrunk to the square
    const QColor blue = centreColour(c.PictureBox[3]); // a JPEG's blue, near enough
    QVERIFY(blue.blue() > 240 && blue.red() < 16 && blue.green() < 16);
    // red.jpg is missing, so Ben's square is painted plain red.
    QCOMPARE(centreColour(c.PictureBox[4]), Red);
    // Anna now holds 3, 0 and 6: column 0 wins.
    for (int square : {0, 5, 6})
        take(square);
    QCOMPARE(TurnRules::LastWinner, int16_t(1));
    rig.advance(1000);
    // The missing files raise no other dialog, only the win.
    QCOMPARE(rig.modalsShown, QStringList{"WinGame"});
    QVERIFY(!c.Command1->isHidden());
}

void TestConnections::browserAndTimer3()
{
    Game g;
    auto& [rig, c, results] = g;
    // Command6 opens the word browser on word 0 and speaks it. A click on its word and Command10
    // each speak it again.
    c.Command6->click();
    QVERIFY(c.Picture1->isHidden());
    QVERIFY(!c.PictureBox1->isHidden() && !c.WordBox1->isHidden());
    QCOMPARE(c.WordBox1->text(), QString::fromUtf8("der Löwe"));
    QCOMPARE(rig.sound.names(), QStringList{"zoo10.wav"});
    QTest::mouseClick(c.WordBox1, Qt::LeftButton);
    c.Command10->click();
    QCOMPARE(rig.sound.names(), QStringList({"zoo10.wav", "zoo10.wav", "zoo10.wav"}));
    // Stop closes the browser and brings back Picture1 and the button bar.
    c.Command2->click();
    QVERIFY(!c.Picture1->isHidden());
    QVERIFY(c.PictureBox1->isHidden() && c.WordBox1->isHidden());
    QVERIFY(g.atButtonBar());

    // A player set-up cancelled without players takes the screen back to the menu 300 ms later.
    c.playersCancelled();
    rig.advance(299);
    QVERIFY(!c.isHidden());
    rig.advance(1);
    QVERIFY(c.isHidden());
    QVERIFY(!ui::screen<Menu>().isHidden());
    QCOMPARE(appState().CurrentGame, int16_t(0));
}

QTEST_MAIN(TestConnections)
#include "tst_connections.moc"
