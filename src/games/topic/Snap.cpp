// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/Snap.h"

#include <QApplication>
#include <QKeyEvent>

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
#include "ui/Twips.h"
#include "wordsets/Cp1252.h"
#include "wordsets/WordSet.h"

namespace {
QLabel* borderedLabel(QWidget* parent, const QFont& font)
{
    auto* l = new ui::Label(parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    ui::setBackColor(l, ui::bgr(0x00FFFFFF));
    return l;
}

// The screen is disabled while a result dialog is up; the words, names and scores behind it
// stay as readable as the pictures.
void keepColoursWhenDisabled(QWidget* w)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    w->setPalette(p);
}

constexpr double NamePoints = 14.25;
constexpr double SmallestNamePoints = 12;
constexpr int ScoreGap = 120;
constexpr int ScoreWidth = 735;
constexpr int RowHeight = 495; // the score boxes' height, on which the names stand centred
} // namespace

Snap::Snap() : TopicGame(1, QStringLiteral("Schnipp Schnapp"), 0x00C0C0FF, 9999)
{
    const QFont wordFont = ui::screenFont(QStringLiteral("Comic Sans MS"), 21.75, true);
    const QFont scoreFont = ui::screenFont(QStringLiteral("MS Sans Serif"), 18, true);
    const QFont nameFont = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);

    const int frameLeft[3] = {2010, 8130, 5077};
    const int wordLeft[3] = {1200, 7320, 4260};
    for (int i = 0; i < 3; ++i) {
        PictureBox[i] = new ui::Label(Background);
        PictureBox[i]->setFrameShape(QFrame::Box);
        ui::setBackColor(PictureBox[i], ui::bgr(0x00FFFFFF));
        ui::place(PictureBox[i], frameLeft[i], 1680, 3780, 2730);
        PictureBox[i]->setFocusPolicy(Qt::StrongFocus);
        Image1[i] = new ui::PictureLabel(PictureBox[i]);
        Image1[i]->move(0, 0);
        ui::outline(PictureBox[i]); // above the picture, which reaches the edge in a small window
        WordBox[i] = new ui::ClickLabel(Background);
        WordBox[i]->setFrameShape(QFrame::Box);
        WordBox[i]->setAlignment(Qt::AlignCenter);
        WordBox[i]->setFont(wordFont);
        ui::setBackColor(WordBox[i], ui::bgr(0x00FFFFFF));
        ui::place(WordBox[i], wordLeft[i], 4800, 5415, 675);
        connect(WordBox[i], &ui::ClickLabel::clicked, this, &Snap::browserLabelClicked);
    }
    PictureBox[2]->hide();
    WordBox[2]->hide();
    // The browser's label is wired here already, so the frame only needs to know the controls.
    browserFrame_ = PictureBox[2];
    browserImage_ = Image1[2];
    browserLabel_ = WordBox[2];

    Label1 = new ui::Label(QStringLiteral("Zu gewinnen:"), Background);
    Label1->setToolTip(QStringLiteral(" To be won: "));
    Label1->setFont(nameFont);
    Label1->adjustSize();
    // Centred on the height of the pot's box beside it.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::place(Label1, 4680, 840, ui::toTwips(Label1->width()), RowHeight);
    Played = borderedLabel(Background, scoreFont);
    ui::place(Played, 6570, 840, 735, RowHeight);

    PlayA = new ui::Label(Background);
    PlayB = new ui::Label(Background);
    for (QLabel* l : {PlayA, PlayB}) {
        l->setFont(nameFont);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    ui::moveTo(PlayA, 2085, 5880);
    ui::moveTo(PlayB, 8205, 5880);
    for (int i = 0; i < 2; ++i) {
        ScoreBox[i] = borderedLabel(Background, scoreFont);
        ui::place(ScoreBox[i], (i == 0 ? 2085 : 8205) + ScoreGap, 5880, ScoreWidth, RowHeight);
    }
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Played), static_cast<QWidget*>(PlayA),
                       static_cast<QWidget*>(PlayB), static_cast<QWidget*>(ScoreBox[0]),
                       static_cast<QWidget*>(ScoreBox[1]), static_cast<QWidget*>(WordBox[0]),
                       static_cast<QWidget*>(WordBox[1]), static_cast<QWidget*>(PictureBox[0]),
                       static_cast<QWidget*>(PictureBox[1])})
        keepColoursWhenDisabled(w);

    Command10 = new ui::Button(Background, QStringLiteral("Pause"), QStringLiteral(" Pause "), 0x00C0C000, 14.25,
                               LowerRowMiddle, LowerRowTop, BarWidth, BarHeight);
    Command10->hide();
    connect(Command10, &QPushButton::clicked, this, &Snap::pause);
    // Pause and Stop are for the mouse: a child's Space or Enter during a round must never reach
    // them, and a click on them leaves the keys with the play area.
    Command10->setFocusPolicy(Qt::NoFocus);
    Command2->setFocusPolicy(Qt::NoFocus);

    Timer1 = new ui::Timer(this, appState().SnapInterval);
    connect(Timer1, &ui::Timer::tick, this, [this] { ChangePicture(); });
    Timer2 = new ui::Timer(this, 50);
    setStartKick(Timer2);
    Timer4 = new ui::Timer(this, SnapRules::computerDelay(Timer1->interval(), appState().Difficulty));
    connect(Timer4, &ui::Timer::tick, this, [this] {
        Timer4->disarm();
        snap(ComputerSnapKey);
    });
    SoundTimer1 = new ui::Timer(this, 20);
    connect(SoundTimer1, &ui::Timer::tick, this, [this] {
        SoundTimer1->disarm();
        media::playWord(Rules.LeftWord);
    });
    SoundTimer2 = new ui::Timer(this, 20);
    connect(SoundTimer2, &ui::Timer::tick, this, [this] {
        SoundTimer2->disarm();
        media::playWord(Rules.RightWord);
    });

    PlayA->clear();
    PlayB->clear();
    // The screen sees every key press before its controls do.
    qApp->installEventFilter(this);
}

Snap::~Snap() { qApp->removeEventFilter(this); }

bool Snap::roundRunning() const { return !Command10->isHidden(); }

bool Snap::eventFilter(QObject* watched, QEvent* event)
{
    // During a round every key is the play area's: it may be a snap, and it never moves the
    // focus (Tab) or presses a button.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this && isVisible() && isEnabled() && roundRunning()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ui::isFullScreenKey(key))
            return false;
        // Ctrl and Alt make shortcuts and control characters, never a snap.
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!key->isAutoRepeat() && !shortcut && !key->text().isEmpty()) {
            const int code = cp1252::codeOf(key->text().at(0));
            if (code > 0)
                keyPress(code);
        }
        return true;
    }
    return false;
}

void Snap::applyOptions()
{
    Timer1->setInterval(appState().SnapInterval);
    Timer4->setInterval(SnapRules::computerDelay(appState().SnapInterval, appState().Difficulty));
}

bool Snap::playersComplete() const
{
    const AppState& s = appState();
    return TopicGame::playersComplete() && s.PlayerKeyA != 0 && s.PlayerKeyB != 0;
}

void Snap::afterOptions() { Timer1->setInterval(appState().SnapInterval); }

void Snap::showPlayers()
{
    const AppState& s = appState();
    // Player A's score box must end before player B's name, and B's before the play area's
    // right edge.
    showPlayer(PlayA, ScoreBox[0], s.PlayerNameA, keyText(s.PlayerKeyA), 8205 - ScoreGap);
    showPlayer(PlayB, ScoreBox[1], s.PlayerNameB, keyText(s.PlayerKeyB), 13935 - ScoreGap);
}

QString Snap::keyText(int key) { return key > 0 ? QString(cp1252::toChar(uchar(key))) : QString(); }

void Snap::showPlayer(QLabel* label, QLabel* score, const QString& name, const QString& key, int rightTwips)
{
    // A long name first gets a smaller font and then, if need be, ends in "…", so that the key
    // and the score beside it always show. Shortened, the label shows the whole name as its tip.
    const QString suffix = QStringLiteral(" (") + key + ')';
    const int room = ui::twips(this, rightTwips) - score->width() - ui::twips(this, ScoreGap) - label->x();
    double points = NamePoints;
    QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), points, true);
    // Measured as the window draws it.
    const double factor = ui::scaleOf(this);
    auto width = [&font, factor](const QString& text) {
        return QFontMetrics(ui::scaledFont(font, factor)).horizontalAdvance(text) + 2;
    };
    while (width(name + suffix) > room && points > SmallestNamePoints) {
        points -= 0.75;
        font = ui::screenFont(QStringLiteral("Comic Sans MS"), points, true);
    }
    QString text = name + suffix;
    if (width(text) > room)
        text = QFontMetrics(ui::scaledFont(font, factor)).elidedText(name, Qt::ElideRight, room - width(suffix)) + suffix;
    label->setFont(font);
    label->setText(text);
    label->setToolTip(text == name + suffix ? QString() : name + suffix);
    label->adjustSize();
    label->resize(std::min(label->width(), room), ui::twips(this, RowHeight));
    score->move(label->x() + label->width() + ui::twips(this, ScoreGap), score->y());
}

void Snap::clearSides()
{
    for (int side = 0; side < 2; ++side) {
        WordBox[side]->clear();
        ui::clearPicture(Image1[side]);
    }
    Rules.clearSides();
}

void Snap::gameReset()
{
    AppState& s = appState();
    BrowseMode = false;
    for (ui::Timer* t : {Timer1, Timer2, Timer3, Timer4, SoundTimer1, SoundTimer2})
        t->disarm();
    clearSides();
    for (int side = 0; side < 2; ++side) {
        PictureBox[side]->show();
        WordBox[side]->show();
    }
    WordBox[2]->hide();
    ui::clearPicture(Image1[2]);
    PictureBox[2]->hide();
    Rules.reset();
    ShowScores();
    Timer1->setInterval(s.SnapInterval);
    showPlayers();
    setEnabled(true);
    Command1->setFocus();
}

void Snap::gameStart()
{
    Rules.Paused = false;
    Command10->setText(QStringLiteral("Pause"));
    Command10->setToolTip(QStringLiteral(" Pause "));
    Command10->show();
    PictureBox[0]->setFocus();
    ChangePicture();
    Timer1->arm();
}

void Snap::showBrowserArea()
{
    for (int side = 0; side < 2; ++side) {
        PictureBox[side]->hide();
        WordBox[side]->hide();
    }
    PictureBox[2]->show();
    WordBox[2]->show();
    BrowseMode = true;
}

void Snap::browserLabelClicked()
{
    if (BrowseMode)
        TopicGame::browserLabelClicked();
}

bool Snap::ChangePicture()
{
    const AppState& s = appState();
    Timer1->setInterval(s.SnapInterval);
    const SnapRules::Change change = Rules.change();
    if (change == SnapRules::Change::PotFull) {
        gameOverNoWinner();
        return false;
    }
    if (change == SnapRules::Change::Right) {
        showWordIn(WordBox[1], Image1[1], Rules.RightWord);
        SoundTimer2->arm();
    } else {
        showWordIn(WordBox[0], Image1[0], Rules.LeftWord);
        SoundTimer1->arm();
    }
    if (Rules.match() && !s.TwoPlayers)
        Timer4->arm();
    ShowScores();
    return true;
}

void Snap::ShowScores()
{
    Played->setText(QString::number(Rules.Pot));
    ScoreBox[0]->setText(QString::number(Rules.PointsA));
    ScoreBox[1]->setText(QString::number(Rules.PointsB));
}

void Snap::keyPress(int code)
{
    if (const int16_t key = SnapRules::snapKeyOf(code))
        snap(key);
}

void Snap::snap(int16_t key)
{
    const AppState& s = appState();
    if (!Rules.SnapsOpen)
        return;
    Timer1->disarm();
    Timer4->disarm();
    SoundTimer1->disarm();
    JudgeSnap(key);
    ShowScores();
    setEnabled(false);
    if (Rules.winner() > 0) {
        Command2->hide();
        PlayEffect(Rules.PointsB == 50 && !s.TwoPlayers ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
        WinGame& win = ui::screen<WinGame>();
        placeResult(&win, 6060);
        ui::showModal(&win);
        stopHandler();
        return;
    }
    WinPoints& points = ui::screen<WinPoints>();
    placeResult(&points, 6840);
    ui::showModal(&points);
    Background->setFocus();
}

void Snap::JudgeSnap(int16_t key)
{
    const AppState& s = appState();
    WinPoints& points = ui::screen<WinPoints>();
    WinGame& win = ui::screen<WinGame>();
    const SnapRules::Judgement judged = Rules.judge(key);
    if (judged.right)
        wordEvents::snapCorrect(TurnRules::nameOf(judged.potWinner), Rules.LeftWord);
    for (QLabel* l : {points.Label1, win.Label1}) {
        l->setText(judged.right ? QStringLiteral("Richtig!") : QStringLiteral("Falsch!"));
        l->setToolTip(judged.right ? QStringLiteral(" Correct! ") : QStringLiteral(" Wrong! "));
    }
    PotWinnerName = TurnRules::nameOf(judged.potWinner);
    const int winner = Rules.winner();
    if (winner == 0)
        PlayEffect(judged.right ? QStringLiteral("dingdong.wav") : QStringLiteral("error.wav"));

    points.Label2->setText(PotWinnerName + QStringLiteral(" gewinnt!"));
    points.Label2->setToolTip(TurnRules::isComputer(PotWinnerName)
                                  ? QStringLiteral(" The computer wins! ")
                                  : QStringLiteral(" ") + PotWinnerName + QStringLiteral(" wins! "));
    if (winner > 0) {
        // Against the computer player B's win is the computer's, whatever B is called.
        const QString name = TurnRules::nameOf(winner);
        win.Label2->setText(name + QStringLiteral(" gewinnt!"));
        win.Label2->setToolTip(winner == 2 && !s.TwoPlayers ? QStringLiteral(" The computer wins! ")
                                                            : QStringLiteral(" ") + name + QStringLiteral(" wins! "));
    }
}

void Snap::gameOverNoWinner()
{
    Timer1->disarm();
    Command2->hide();
    WinGame& win = ui::screen<WinGame>();
    win.Label1->setText(QStringLiteral("Niemand gewinnt !"));
    win.Label1->setToolTip(QStringLiteral(" No-one wins ! "));
    win.Label2->clear();
    win.Label2->setToolTip(QString());
    setEnabled(false);
    clearSides();
    PlayEffect(QStringLiteral("complete.wav"));
    placeResult(&win, 6060);
    ui::showModal(&win);
    stopHandler();
}

void Snap::placeResult(ResultDialog* dialog, int topTwips)
{
    dialog->placeAt(backgroundPointOnScreen(5160, topTwips));
}

void Snap::pause()
{
    if (!Rules.Paused) {
        pauseRound();
        return;
    }
    Rules.Paused = false;
    Command10->setText(QStringLiteral("Pause"));
    Command10->setToolTip(QStringLiteral(" Pause "));
    // A pot that was full when the player paused ends the game here; nothing of the round may
    // run after that.
    if (!ChangePicture())
        return;
    Timer1->arm();
    Rules.SnapsOpen = true;
    PictureBox[0]->setFocus();
}

void Snap::resumeAfterPoints()
{
    Rules.FlashPhase = false;
    setEnabled(true);
    clearSides();
    if (windowState() & Qt::WindowMinimized) {
        // Weiter pressed while the game's window is away: the round waits, paused, for the
        // player to come back and press the game's own Weiter.
        pauseRound();
        return;
    }
    Timer1->setInterval(100);
    Timer1->arm();
}

void Snap::pauseRound()
{
    Rules.Paused = true;
    Command10->setText(QStringLiteral("Weiter"));
    Command10->setToolTip(QStringLiteral(" Continue "));
    Timer1->disarm();
    Timer4->disarm();
    Rules.SnapsOpen = false;
}

void Snap::windowMinimised()
{
    // As if Pause were pressed: the computer must not score against a child who is not looking,
    // and no result dialog may pop up alone on the desktop. Weiter goes on.
    if (roundRunning() && isEnabled() && !Rules.Paused)
        pauseRound();
}
