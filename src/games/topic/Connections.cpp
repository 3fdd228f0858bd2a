// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/Connections.h"

#include <QApplication>
#include <QPixmap>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "games/topic/ConnectionsComputer.h"
#include "players/ResultDialogs.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {
// Positions by column (i % 3) and row (i / 3). The squares lie 2775 and 2085 apart but are 2790
// wide and 2100 high, so neighbouring frames overlap by 15 and share a border.
constexpr int GridLeft[3] = {0, 2775, 5550};
constexpr int GridTop[3] = {0, 2085, 4140};
constexpr int ImageLeft[3] = {0, 2790, 5580};
constexpr int ImageTop[3] = {0, 2085, 4170};
// Word box k uses column k % 3 and row k / 3, the same layout as the squares but below the grid.
constexpr int WordLeft[3] = {720, 5160, 9600};
constexpr int WordTop[3] = {7170, 7875, 8610};
// Each highlight starts 75 left of its word box and is 150 wider (3840 against 3690), so it shows
// 75 on either side.
constexpr int HighLightLeft[3] = {645, 5085, 9525};
constexpr int HighLightTop[3] = {7080, 7800, 8520};

constexpr uint32_t FrameColour = 0x00400000;
constexpr uint32_t HighLightColour = 0x00FF0000;
constexpr int FramePixels = 5;
// Plain squares standing in for a picture that cannot be loaded.
constexpr uint32_t PlainBlue = 0x00FF0000;
constexpr uint32_t PlainRed = 0x000000FF;
constexpr uint32_t PlainTexture = 0x008CB4D2;

// The player's colour comes from the palette: player 1 takes entry 9 and player 2 entry 12.
QColor playerColour(int player) { return ui::paletteColor(player * 3 + 6); }

// A one-pixel picture with scaled contents fills the whole box with a single colour.
void plainSquare(QLabel* box, uint32_t colour)
{
    QPixmap plain(1, 1);
    plain.fill(ui::bgr(colour));
    box->setScaledContents(true);
    box->setPixmap(plain);
}

} // namespace

// Every square has two picture layers. PictureBox holds pictures shown at their own size, with its
// frame Shape1 inside it. Image2 holds stretched pictures, with its frame Shape2 above it. Which
// layer is visible decides which frame flashes later.
Connections::Connections() : TopicGame(3, QString::fromUtf8("Ticktacktoe"), 0x00FFFFC0)
{
    Picture1 = new ui::Label(Background);
    ui::place(Picture1, 2790, 120, 8430, 6450);

    for (int i = 0; i < 9; ++i) {
        // For example, i = 5 gives row 1 and column 2: the right-hand square of the middle row.
        const int row = i / 3, column = i % 3;
        PictureBox[i] = new ui::Label(Picture1);
        PictureBox[i]->setFrameShape(QFrame::Box);
        ui::place(PictureBox[i], GridLeft[column], GridTop[row], 2790, 2100);
        Shape1[i] = new ui::Shape(PictureBox[i], ui::bgr(FrameColour), FramePixels);
        // The frame is inset by 30 on each side, so it stays inside the square's own box border.
        ui::place(Shape1[i], 30, 30, 2700, 2010);
        Shape1[i]->hide();
    }
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, column = i % 3;
        Image2[i] = new ui::Label(Picture1);
        Image2[i]->setFrameShape(QFrame::Box);
        Image2[i]->setScaledContents(true);
        ui::place(Image2[i], ImageLeft[column], ImageTop[row], 2790, 2085);
        Image2[i]->hide();
    }
    // The frames lie over every picture, centred on theirs.
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3, column = i % 3;
        Shape2[i] = new ui::Shape(Picture1, ui::bgr(FrameColour), FramePixels);
        ui::place(Shape2[i], ImageLeft[column] + 15, ImageTop[row] + 22, 2760, 2040);
        Shape2[i]->hide();
    }

    // Each highlight lies behind its word and shows as a thick border round it.
    for (int k = 0; k < 9; ++k) {
        HighLight[k] = new ui::Label(Background);
        ui::setBackColor(HighLight[k], ui::bgr(HighLightColour));
        ui::place(HighLight[k], HighLightLeft[k % 3], HighLightTop[k / 3], 3840, 645);
        HighLight[k]->hide();
    }
    for (int k = 0; k < 9; ++k) {
        WordBox[k] = new ui::ClickLabel(Background);
        WordBox[k]->setFrameShape(QFrame::Box);
        WordBox[k]->setAlignment(Qt::AlignCenter);
        WordBox[k]->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 16, true));
        ui::setBackColor(WordBox[k], ui::bgr(0x00FFFFFF));
        ui::place(WordBox[k], WordLeft[k % 3], WordTop[k / 3], 3690, 495);
        WordBox[k]->hide();
        // k is captured by value, so each word box reports its own index.
        connect(WordBox[k], &ui::ClickLabel::clicked, this, [this, k] { wordBoxClick(k); });
    }

    PlayerName = new ui::Label(Background);
    PlayerName->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    PlayerName->hide();

    createBrowser(PictureBox1, Image1, WordBox1, 5077, 1680, 4260, 4800);
    setBrowser(PictureBox1, Image1, WordBox1);
    // Command10 and Command11 name the same button from here on.
    Command10 = Command11;
    // The words take the rows where the other games have Stop, so this screen's lower row of
    // buttons lies below them.
    for (QWidget* b : {Command2, Command9, Command11})
        b->move(b->x(), ui::twips(this, 9360));

    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);
    Timer3->setInterval(300);
    Timer2 = new ui::Timer(this, 1000);
    // Timer2, Timer4 and the flash timers disarm themselves. Timer2 and Timer4 therefore act once,
    // Timer2 a second after the last claim and Timer4 1.6 seconds into a computer's turn.
    connect(Timer2, &ui::Timer::tick, this, [this] {
        Timer2->disarm();
        EndGame();
    });
    Timer4 = new ui::Timer(this, 1600);
    connect(Timer4, &ui::Timer::tick, this, [this] {
        Timer4->disarm();
        ComputerMove();
    });
    TimerFlash = new ui::Timer(this, 200);
    // ChosenSquare is read at each tick, so the frame that flashes is the one chosen most
    // recently.
    connect(TimerFlash, &ui::Timer::tick, this, [this] { flashStep(TimerFlash, Shape1[ChosenSquare]); });
    TimerFlash2 = new ui::Timer(this, 200);
    connect(TimerFlash2, &ui::Timer::tick, this, [this] { flashStep(TimerFlash2, Shape2[ChosenSquare]); });

    // The empty board until the start-up chain's Stop handler lays it again.
    for (int i = 0; i < 9; ++i)
        showSpecial(i, QStringLiteral("santa fe stucco.bmp"), PlainTexture);
}

// Longer words get smaller type. For example, 18 capitals give 13 points, 21 capitals 11, and 20
// lower-case letters 14; any word under 19 letters in lower case gets 16.
double Connections::wordPoints(int length, bool capitals)
{
    if (capitals)
        return length > 20 ? 11 : length >= 16 ? 13 : 14;
    return length >= 23 ? 13 : length >= 19 ? 14 : 16;
}

// The picture is loaded at its own size, and scaling is switched on only when it is wider or
// taller than the square. A smaller picture keeps its own size.
bool Connections::showInPictureBox(int i, const QString& path)
{
    QLabel* box = PictureBox[i];
    if (!ui::loadPicture(box, path, ui::Fit::Keep))
        return false;
    // A picture larger than the square is shrunk to it, so that the square shows all of it.
    const QSize room = box->contentsRect().size();
    const QSize picture = box->pixmap().size();
    box->setScaledContents(picture.width() > room.width() || picture.height() > room.height());
    return true;
}

void Connections::showSpecial(int i, const QString& fileName, uint32_t missingColour)
{
    if (!showInPictureBox(i, media::special(fileName)))
        plainSquare(PictureBox[i], missingColour);
}

// All timers are disarmed first, so no pending tick acts on the cleared board. The board is
// emptied, and both input flags are turned off until showTurn turns input on again.
void Connections::gameReset()
{
    for (ui::Timer* t : {Timer1, Timer2, TimerFlash, TimerFlash2, Timer3, Timer4})
        t->disarm();
    for (int i = 0; i < 9; ++i) {
        Image2[i]->hide();
        showSpecial(i, QStringLiteral("santa fe stucco.bmp"), PlainTexture);
        WordBox[i]->hide();
        Rules.Board[i] = 0;
        Shape2[i]->hide();
        Shape1[i]->hide();
        HighLight[i]->hide();
        PictureBox[i]->show();
    }
    WordBox1->hide();
    PictureBox1->hide();
    Picture1->show();
    AcceptingInput = false;
    ComputerClicking = false;
    PlayerName->clear();
    PlayerName->hide();
}

void Connections::showBrowserArea()
{
    Picture1->hide();
    PictureBox1->show();
    WordBox1->show();
    Command9->setFocus();
}

// Rules.start fills Order (the word of each square) and WordOrder (the word of each box). A user
// file, or a built-in word without a second drawing, shows in the stretched Image2 layer with
// PictureBox hidden. Otherwise the second drawing stays in PictureBox.
void Connections::StartGame()
{
    const AppState& s = appState();
    Rules.start();
    for (int i = 0; i < 9; ++i) {
        const int word = Rules.Order[i];
        if (s.UserFileInUse) {
            if (!ui::loadPicture(Image2[i], media::userPicturePath(word), ui::Fit::Stretch))
                plainSquare(Image2[i], PlainTexture);
            PictureBox[i]->hide();
            Image2[i]->show();
        } else if (!showInPictureBox(i, media::builtInSecondPicturePath(word))) {
            // No second drawing for this game: the plain picture, stretched to the square.
            if (!ui::loadPicture(Image2[i], media::builtInPicturePath(word), ui::Fit::Stretch))
                plainSquare(Image2[i], PlainTexture);
            PictureBox[i]->hide();
            Image2[i]->show();
        }
    }
    for (int k = 0; k < 9; ++k) {
        const int word = Rules.WordOrder[k];
        // With a capital keyboard, the upper-case list and its smaller font sizes are used.
        const QString text = s.CapitalKeyboard ? s.WordsUpper[word] : s.Words[word];
        WordBox[k]->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"),
                                           wordPoints(int(text.size()), s.CapitalKeyboard), true));
        WordBox[k]->setText(text);
        WordBox[k]->show();
    }
    showTurn();
}

void Connections::showTurn()
{
    ui::setForeColor(PlayerName, playerColour(Rules.CurrentPlayer));
    CurrentName = TurnRules::nameOf(Rules.CurrentPlayer);
    PlayerName->setText(QStringLiteral("Spieler: ") + CurrentName);
    PlayerName->adjustSize();
    // Centred under the grid.
    PlayerName->move(Picture1->x() + (Picture1->width() - PlayerName->width()) / 2, ui::twips(this, 6600));
    PlayerName->show();
    // On a computer's turn, input stays off and Timer4 makes the move. On a person's turn, clicks
    // are accepted.
    if (Rules.computerToMove())
        Timer4->arm();
    else
        AcceptingInput = true;
}

void Connections::wordBoxClick(int k)
{
    // Clicks count only while a person may move, or while ComputerMove is clicking for the
    // computer. Input is then switched off, so a second click during the flash does nothing.
    if (!AcceptingInput && !ComputerClicking)
        return;
    AcceptingInput = false;

    ChosenWordBox = int16_t(k);
    ChosenSquare = int16_t(Rules.squareOfBox(k));

    const QColor colour = playerColour(Rules.CurrentPlayer);
    ui::setBackColor(HighLight[k], colour);
    HighLight[k]->show();
    // The frame belongs to whichever layer of the square is showing: Shape1 over PictureBox,
    // otherwise Shape2 over Image2.
    if (!PictureBox[ChosenSquare]->isHidden()) {
        Shape1[ChosenSquare]->setBorderColor(colour);
        Shape1[ChosenSquare]->show();
        TimerFlash->arm();
    } else {
        Shape2[ChosenSquare]->setBorderColor(colour);
        Shape2[ChosenSquare]->show();
        TimerFlash2->arm();
    }
    // The flash counters start again for each claim.
    FlashTicks = 0;
    FlashPhase = false;

    // The word is spoken whether or not sound effects are on.
    media::playWord(Rules.WordOrder[k]);
}

// Each tick toggles the frame and the highlight. Odd ticks hide them and even ticks show them. The
// timer stops after the ninth tick, 1.8 seconds in, leaving both hidden, and then ClaimSquare
// runs.
void Connections::flashStep(ui::Timer* timer, ui::Shape* frame)
{
    FlashTicks = int16_t(FlashTicks + 1);
    FlashPhase = !FlashPhase;
    frame->setVisible(!FlashPhase);
    HighLight[ChosenWordBox]->setVisible(!FlashPhase);
    if (FlashTicks > 8) {
        timer->disarm();
        ClaimSquare();
    }
}

void Connections::ClaimSquare()
{
    AppState& s = appState();
    const int i = Rules.squareOfBox(ChosenWordBox);
    const int player = Rules.CurrentPlayer;
    const ConnectionsRules::Claim claim = Rules.claim(i);
    // On a square that is already taken there is a beep and input is reopened, and nothing on the
    // board changes.
    if (claim == ConnectionsRules::Claim::Taken) {
        ui::beep();
        AcceptingInput = true;
        return;
    }

    wordEvents::connectionsClaim(TurnRules::nameOf(player), Rules.Order[size_t(i)]);
    // The claimed square shows the player's colour picture in PictureBox, and a plain square of
    // that colour if the picture is missing. The stretched layer is hidden.
    Image2[i]->hide();
    if (player == 1)
        showSpecial(i, QStringLiteral("blue.jpg"), PlainBlue);
    else
        showSpecial(i, QStringLiteral("red.jpg"), PlainRed);
    // With the word-list option, the word just used is removed from the list.
    if (s.WordListOption)
        WordBox[ChosenWordBox]->hide();
    PictureBox[i]->show();

    // When the claim ends the game, Timer2 waits a second before the result. Otherwise showTurn
    // sets up the next move.
    if (claim == ConnectionsRules::Claim::Over) {
        Timer2->arm();
        return;
    }
    showTurn();
}

void Connections::EndGame()
{
    const int winner = TurnRules::LastWinner;
    WinnerNews news;
    // Only a LastWinner of 1 or 2 counts as a win; any other value is announced as a draw.
    if (winner == 1 || winner == 2) {
        CurrentName = TurnRules::nameOf(winner);
        news = WinGame::winner(CurrentName, ui::bgr(winner == 1 ? 0x00FF0000 : 0x000000FF),
                               TurnRules::isComputer(CurrentName));
    } else {
        CurrentName = QStringLiteral("Niemand");
        news = {QString(), QString(), CurrentName + QStringLiteral(" gewinnt!"), QStringLiteral(" No-one wins! "),
                QApplication::palette().color(QPalette::WindowText), QStringLiteral("complete.wav")};
        // Nobody's turn is left: the label would still name whoever moved last.
        PlayerName->hide();
    }
    WinGame& win = ui::screen<WinGame>();
    win.announce(news);
    win.placeOver(*this, 5040, 7140);
    // showModal returns once the dialog is closed, and only then does stopHandler run.
    ui::showModal(&win);
    stopHandler();
}

void Connections::ComputerMove()
{
    const AppState& s = appState();
    // A square below 0 means there is no move, and the turn is left as it is.
    const int square = computerSquare(Rules.Board, Rules.MoveNumber, s.Difficulty);
    if (square < 0)
        return;
    // The computer's move takes the same path as a click. The word box holding the chosen square's
    // word is found, and ComputerClicking lets wordBoxClick past its input check.
    ComputerClicking = true;
    for (int k = 0; k < 9; ++k)
        if (Rules.WordOrder[k] == Rules.Order[square])
            wordBoxClick(k);
    ComputerClicking = false;
}
