// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/Memory.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QPainter>
#include <algorithm>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "games/topic/TurnRules.h"
#include "players/ResultDialogs.h"
#include "ui/Scale.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Random.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {
const char* const CoverFile = "santa fe stucco.bmp";
// Stands in for the cover texture when its file is missing: a sandy stucco tone.
const QColor CoverFill(0xD8, 0xB8, 0x90);
constexpr uint32_t BlueA = 0x00FF0000;
constexpr uint32_t RedB = 0x000000FF;

// Places of the boxes in Picture1 (twips): four rows, the middle two without their middle place.
struct Place {
    int left, top;
};
constexpr Place BoxPlaces[18] = {
    {0, 0},        {2760, 0},     {5520, 0},     {8280, 0},     {11040, 0},
    {0, 2070},     {2760, 2070},  {8280, 2070},  {11040, 2070},
    {0, 4140},     {2760, 4140},  {8280, 4140},  {11040, 4140},
    {0, 6180},     {2760, 6180},  {5520, 6180},  {8280, 6180},  {11040, 6180},
};

QString wordShown(int n)
{
    const AppState& s = appState();
    return s.CapitalKeyboard ? s.WordsUpper[n] : s.Words[n];
}
} // namespace

// --- PairBox ---

PairBox::PairBox(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool PairBox::showPicture(const QString& path)
{
    // Drawn stretched into the box: decoded no larger than that.
    const QPixmap picture = ui::readPicture(path, size());
    if (picture.isNull())
        return false;
    showPicture(picture, path, fill_);
    return true;
}

void PairBox::showPicture(const QPixmap& picture, const QString& path, const QColor& fill)
{
    picture_ = picture;
    path_ = picture.isNull() ? QString() : path;
    fill_ = fill;
    update();
}

void PairBox::setWord(const QString& word)
{
    setText(word);
    update();
}

void PairBox::setTurnable(bool on)
{
    // Tab only: a box clicked with the mouse does not take the focus, so the focus frame shows
    // only for those who play with the keyboard.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void PairBox::resizeEvent(QResizeEvent* e)
{
    QAbstractButton::resizeEvent(e);
    // The window changed its size: the picture is read again at the box's new size.
    if (!path_.isEmpty() && !picture_.isNull() && picture_.size() != size()) {
        const QPixmap picture = ui::readPicture(path_, size());
        if (!picture.isNull())
            picture_ = picture;
    }
}

void PairBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A picture smaller than the box (a large window) is drawn up smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double f = ui::scaleOf(this);
    auto px = [f](double v) { return ui::roundHalfEven(v * f); };
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (picture_.isNull())
        p.fillRect(inner, fill_.isValid() ? fill_ : CoverFill);
    else
        p.drawPixmap(inner, picture_);
    if (!text().isEmpty()) {
        // The word in the largest letters that fit, on a light panel so that it reads on the
        // cover's texture.
        const QRect area = inner.adjusted(px(8), px(8), -px(8), -px(8));
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        QFont font = ui::scaledFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 24, true), f);
        QRect needed;
        for (double points = 24; points >= 8; points -= 1) {
            font = ui::scaledFont(ui::screenFont(QStringLiteral("Comic Sans MS"), points, true), f);
            needed = QFontMetrics(font).boundingRect(area, flags, text());
            if (needed.width() <= area.width() && needed.height() <= area.height())
                break;
        }
        p.setFont(font);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(needed.adjusted(-px(6), -px(3), px(6), px(3)).intersected(inner), px(6), px(6));
        p.setPen(Qt::black);
        p.drawText(area, flags, text());
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // A frame a child can see from across the room.
        p.setPen(QPen(QColor(255, 140, 0), px(5)));
        p.drawRect(rect().adjusted(px(4), px(4), -px(5), -px(5)));
    }
}

void PairBox::keyPressEvent(QKeyEvent* e)
{
    // Enter turns the box over as Space does, like every button of the program.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void PairBox::mousePressEvent(QMouseEvent* e)
{
    // A double click is one click: its first press turned the box over, and its second press
    // must not count as a click on an open box (which beeps).
    if (e->button() == Qt::LeftButton) {
        const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (pressed_ && e->timestamp() - lastPress_ < interval) {
            e->accept();
            return;
        }
        pressed_ = true;
        lastPress_ = e->timestamp();
    }
    QAbstractButton::mousePressEvent(e);
}

void PairBox::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

// --- Memory ---

Memory::Memory() : TopicGame(2, QString::fromUtf8("Gedächtnisspiel"), 0x00C0FFC0)
{
    // The grid reaches down to 8445: the bar's two rows stand below it.
    placeButtonBar(8640);

    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);

    Picture1 = new QWidget(Background);
    ui::place(Picture1, 90, 0, 13815, 8445);
    cover_ = ui::readPicture(media::special(QString::fromLatin1(CoverFile)));
    for (int i = 0; i < 18; ++i) {
        PictureBox[i] = new PairBox(Picture1);
        ui::place(PictureBox[i], BoxPlaces[i].left, BoxPlaces[i].top, 2775, 2085);
        cover(i);
        connect(PictureBox[i], &QAbstractButton::clicked, this, [this, i] { boxClick(i); });
    }
    PlayerName = new ui::Label(Background);
    PlayerName->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    ui::moveTo(PlayerName, 120, 8400);
    PlayerName->clear();

    createBrowser(PictureBox1, Image1, WordBox1, 5077, 1680, 4260, 4800);
    setBrowser(PictureBox1, Image1, WordBox1);

    Timer2 = new ui::Timer(this, 1700);
    connect(Timer2, &ui::Timer::tick, this, &Memory::judge);
    Timer4 = new ui::Timer(this, 500);
    connect(Timer4, &ui::Timer::tick, this, &Memory::ComputerMove);
    Timer5 = new ui::Timer(this, 1800);
    connect(Timer5, &ui::Timer::tick, this, [this] {
        Timer5->disarm();
        ComputerClicking = true;
        boxClick(ComputerSecond);
        ComputerClicking = false;
    });
    Timer6 = new ui::Timer(this, 20);
    connect(Timer6, &ui::Timer::tick, this, &Memory::award);

    Picture1->show();
}

bool Memory::focusNextPrevChild(bool next)
{
    // From the play area Tab goes to the covered boxes first, so that Tab and Space turn a box
    // over rather than pressing Stop.
    if (focusWidget() == Background && !Picture1->isHidden()) {
        for (int k = 0; k < 18; ++k) {
            PairBox* box = PictureBox[next ? k : 17 - k];
            if (box->focusPolicy() != Qt::NoFocus) {
                box->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
    }
    return TopicGame::focusNextPrevChild(next);
}

void Memory::cover(int i)
{
    PictureBox[i]->showPicture(cover_, media::special(QString::fromLatin1(CoverFile)), CoverFill);
    PictureBox[i]->setWord(QString());
}

void Memory::turnOver(int i)
{
    AppState& s = appState();
    const int n = Rules.wordAt(i);
    PairBox* box = PictureBox[i];
    bool shown = false;
    if (!s.UserFileInUse) {
        s.MediaPath = media::builtInSecondPicturePath(n);
        shown = box->showPicture(s.MediaPath);
    }
    if (!shown)
        shown = box->showPicture(media::wordPicturePath(n));
    if (!shown) {
        // A picture gone since the set was loaded: the word stands on the cover, and the game
        // goes on.
        cover(i);
        box->setWord(wordShown(n));
    }
    media::playWord(n);
}

void Memory::showTurn()
{
    ui::setForeColor(PlayerName, ui::paletteColor(Rules.CurrentPlayer * 3 + 6));
    PlayerName->setText(QStringLiteral("Spieler: ") + TurnRules::nameOf(Rules.CurrentPlayer));
    PlayerName->adjustSize();
}

void Memory::nextTurnStarts()
{
    // The computer plays whoever is called by its name.
    if (Rules.computerToMove())
        Timer4->arm();
    else
        AcceptingInput = true;
}

void Memory::StartGame()
{
    Rules.start();
    showTurn();
    ComputerClicking = false;
    for (PairBox* box : PictureBox)
        box->setTurnable(true);
    nextTurnStarts();
}

void Memory::boxClick(int i)
{
    if (i < 0 || i > 17)
        return;
    if (!Rules.turnable(i) || (!AcceptingInput && !ComputerClicking)) {
        ui::beep();
        return;
    }
    turnOver(i);
    PictureBox[i]->setTurnable(false);
    if (Rules.turnOver(i)) {
        AcceptingInput = false;
        Timer2->arm();
    }
}

void Memory::showMatch(const QString& heading, const QString& headingTip, const QString& line,
                       const QString& lineTip, const char* sound)
{
    MemMatch& match = ui::screen<MemMatch>();
    match.Label1->setText(heading);
    match.Label1->setToolTip(headingTip);
    match.Label2->setText(line);
    match.Label2->setToolTip(lineTip);
    PlayEffect(QString::fromLatin1(sound));
    ui::showModal(&match);
    Background->setFocus();
}

void Memory::judge()
{
    Timer2->disarm();
    if (Rules.FirstBox < 0 || Rules.SecondBox < 0)
        return;
    if (Rules.openPair()) {
        wordEvents::memoryPair(TurnRules::nameOf(Rules.CurrentPlayer), Rules.wordAt(Rules.FirstBox));
        Timer6->arm();
        return;
    }
    const QString next = TurnRules::nameOf(TurnRules::next(Rules.CurrentPlayer));
    showMatch(QStringLiteral("Schade!"), QStringLiteral(" Bad luck! "), next + QStringLiteral(" spielt!"),
              TurnRules::isComputer(next) ? QStringLiteral(" Computer's turn. ")
                                          : QStringLiteral(" ") + next + QStringLiteral("'s turn."),
              "error.wav");
    for (int b : {int(Rules.FirstBox), int(Rules.SecondBox)}) {
        cover(b);
        PictureBox[b]->setTurnable(true);
    }
    Rules.miss();
    showTurn();
    nextTurnStarts();
}

void Memory::award()
{
    Timer6->disarm();
    if (Rules.FirstBox < 0 || Rules.SecondBox < 0)
        return;
    const bool playerA = Rules.CurrentPlayer == 1;
    const QColor colour = ui::bgr(playerA ? BlueA : RedB);
    const QString mark = media::special(playerA ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg"));
    MemMatch& match = ui::screen<MemMatch>();
    ui::setForeColor(match.Label1, colour);
    ui::setForeColor(match.Label2, colour);
    const bool over = Rules.win();
    for (int b : {int(Rules.FirstBox), int(Rules.SecondBox)}) {
        PictureBox[b]->setWord(QString());
        // Without its mark file a won box still shows the winner's colour.
        if (!PictureBox[b]->showPicture(mark))
            PictureBox[b]->showPicture(QPixmap(), QString(), colour);
    }
    if (over) {
        PlayerName->clear();
        EndGame();
        return;
    }
    showMatch(QStringLiteral("Richtig !"), QStringLiteral(" Correct! "), QStringLiteral("Versuche noch einmal!"),
              QStringLiteral(" Have another go. "), "dingdong.wav");
    Rules.closeTurn();
    nextTurnStarts();
}

void Memory::EndGame()
{
    const AppState& s = appState();
    const bool winnerA = TurnRules::LastWinner == 1;
    WinnerName = TurnRules::nameOf(TurnRules::LastWinner);
    WinnerNews news = WinGame::winner(WinnerName, ui::bgr(winnerA ? BlueA : RedB), TurnRules::isComputer(WinnerName));
    // This game's tool tip has no blank at its end, and it laughs whenever the computer's
    // player B wins.
    if (!TurnRules::isComputer(WinnerName))
        news.resultTip = QStringLiteral(" ") + WinnerName + QStringLiteral(" wins!");
    news.sound = WinnerName == s.PlayerNameB && !s.TwoPlayers ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav");
    WinGame& win = ui::screen<WinGame>();
    win.announce(news);
    // At the top of the third row of boxes, keeping its left edge.
    win.placeTopOver(*this, 4140);
    ui::showModal(&win);
    stopHandler();
}

void Memory::ComputerMove()
{
    Timer4->disarm();
    const AppState& s = appState();
    const auto [first, second] = MemoryRules::computerChoice(Rules.Order, Rules.BoxState, Rules.TimesSeen, s.Difficulty);
    if (first < 0)
        return; // fewer than two covered boxes: no turn to play
    ComputerFirst = int16_t(first);
    ComputerSecond = int16_t(second);
    ComputerClicking = true;
    boxClick(ComputerFirst);
    ComputerClicking = false;
    Timer5->arm();
}

void Memory::gameReset()
{
    for (ui::Timer* t : {Timer2, Timer3, Timer4, Timer5, Timer6})
        t->disarm();
    for (int i = 0; i < 18; ++i) {
        if (Rules.BoxState[i] > 0)
            cover(i);
        PictureBox[i]->setTurnable(false);
    }
    Rules.reset();
    PlayerName->clear();
    WordBox1->hide();
    PictureBox1->hide();
    Picture1->show();
    AcceptingInput = false;
    // A keyboard player who turned the last box over goes on from Beginnen.
    if (Picture1->isAncestorOf(focusWidget()))
        Command1->setFocus();
}

void Memory::gameStart() { StartGame(); }

void Memory::showBrowserArea()
{
    PictureBox1->show();
    WordBox1->show();
    Picture1->hide();
    Command9->setFocus();
}
