// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/Hangman.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "games/alltopic/RandomTopic.h"
#include "players/ResultDialogs.h"
#include "ui/Scale.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/Cp1252.h"
#include "wordsets/WordSet.h"

namespace {
constexpr uint32_t LetterColour = 0x00FF8080;
constexpr uint32_t FigureColour = 0x00FF0000;
constexpr int WordRoom = 8415; // twips: the word line's width

// The figure, in twips inside Man(0)'s box. The swing poses draw the same figure with the body
// turned about the neck, so the head stays under the rope.
const QRectF HeadBox(360, 0, 495, 375);
const QLineF FaceLines[3] = {{510, 180, 570, 180}, {645, 180, 705, 180}, {600, 210, 600, 270}};
const QLineF BodyLines[7] = {
    {600, 360, 600, 960},   // body
    {600, 960, 240, 1560},  // leg
    {960, 1560, 600, 960},  // other leg
    {600, 600, 0, 720},     // arm
    {1200, 720, 600, 600},  // other arm
    {240, 1560, 0, 1440},   // foot
    {1200, 1440, 960, 1560} // other foot
};
const QPointF Neck(600, 360);
constexpr int HeadWidth = 3;
constexpr int FaceWidth = 1;
constexpr int BodyWidth = 3;

// Swing poses: box left in the frame, and the body's turn in degrees (positive to the left).
// The angles keep the swung feet inside the 1575 twip boxes.
struct Pose {
    int left;
    double degrees;
};
const Pose Poses[5] = {{1440, 0}, {1200, 6}, {1200, 12}, {1440, -6}, {1440, -12}};
constexpr int ManTop = 630;
constexpr int ManLeft = 1440;

QPen linePen(const QWidget* w, QColor colour, int widthPx)
{
    // The lines grow with the window like everything else.
    QPen pen(colour, ui::scaled(w, widthPx));
    pen.setCosmetic(true); // the width stays in pixels while the drawing is in twips
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A painter that takes twips at the window's factor; lines of odd width land on pixel centres,
// so they stay sharp.
void beginTwips(QPainter& p, const QWidget* w, int penWidth)
{
    p.setRenderHint(QPainter::Antialiasing);
    if (ui::roundHalfEven(ui::scaled(w, penWidth)) % 2 == 1)
        p.translate(0.5, 0.5);
    const double f = ui::scaleOf(w);
    p.scale(f / 15.0, f / 15.0);
}

// The white picture box with the gallows.
class Gallows : public QFrame {
public:
    explicit Gallows(QWidget* parent) : QFrame(parent)
    {
        setFrameShape(QFrame::Box);
        ui::setBackColor(this, ui::bgr(0x00FFFFFF));
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        const QColor black(Qt::black);
        QPainter p(this);
        beginTwips(p, this, 8);
        p.setPen(linePen(this, black, 8));
        p.drawLine(QLineF(240, 2520, 3360, 2520)); // ground
        p.drawLine(QLineF(600, 240, 600, 2520));   // post
        p.drawLine(QLineF(600, 240, 2160, 240));   // beam
        p.drawLine(QLineF(1200, 240, 600, 840));   // brace
        p.resetTransform();
        beginTwips(p, this, 5);
        p.setPen(linePen(this, black, 5));
        p.drawLine(QLineF(2040, 240, 2040, 600)); // rope
    }
};

// One part of the figure: a line or the head's circle, in twips of its parent's box. It is a
// transparent child of its own, so it is shown and hidden like any control.
class Part : public QWidget {
public:
    Part(QWidget* parent, const QLineF& line, int widthPx) : QWidget(parent), line_(line), width_(widthPx)
    {
        init(QRectF(line.p1(), line.p2()).normalized());
    }
    Part(QWidget* parent, const QRectF& circleBox, int widthPx)
        : QWidget(parent), box_(circleBox), circle_(true), width_(widthPx)
    {
        init(circleBox);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.translate(-x(), -y());
        beginTwips(p, this, width_);
        p.setPen(linePen(this, ui::bgr(FigureColour), width_));
        if (circle_)
            p.drawEllipse(box_);
        else
            p.drawLine(line_);
    }

private:
    void init(const QRectF& twipsBox)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRectF pixels(twipsBox.topLeft() / 15.0, twipsBox.size() / 15.0);
        setGeometry(pixels.adjusted(-width_ - 1, -width_ - 1, width_ + 1, width_ + 1).toAlignedRect());
    }

    QLineF line_;
    QRectF box_;
    bool circle_ = false;
    int width_;
};

// A swing pose: the complete figure with its body turned about the neck.
class SwingPose : public QWidget {
public:
    SwingPose(QWidget* parent, const Pose& pose)
        : QWidget(parent), shift_(ManLeft - pose.left), degrees_(pose.degrees)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::place(this, pose.left, ManTop, 1575, 1725);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        beginTwips(p, this, HeadWidth);
        p.translate(shift_, 0);
        const QColor blue = ui::bgr(FigureColour);
        p.setPen(linePen(this, blue, HeadWidth));
        p.drawEllipse(HeadBox);
        p.setPen(linePen(this, blue, FaceWidth));
        for (const QLineF& l : FaceLines)
            p.drawLine(l);
        p.translate(Neck);
        p.rotate(degrees_);
        p.translate(-Neck);
        p.setPen(linePen(this, blue, BodyWidth));
        for (const QLineF& l : BodyLines)
            p.drawLine(l);
    }

private:
    int shift_;
    double degrees_;
};

QFont wordFont(int points) { return ui::screenFont(QStringLiteral("Courier New"), points, true); }
} // namespace

Hangman::Hangman()
    : OnePlayerGame(6, QStringLiteral("Galgen"), 0x00000000,
                    // Stop takes the place of Notizen while a game runs.
                    {1935, {6000, 7200, " Start "}, {6000, 8040, " Stop "}, {3840, 8040, ""}, {6000, 8040, ""},
                     {8160, 8040, ""}},
                    {240, 120, 4000})
{
    auto* letters = new ui::Label(Background);
    ui::setBackColor(letters, ui::bgr(0x00FFFFFF));
    ui::place(letters, 3195, 5400, 7605, 1080);
    for (int c = 'A'; c <= 'Z'; ++c) {
        const int k = c - 'A';
        Letter[c] = new ui::Button(letters, QString(QChar(c)), QString(), LetterColour, 15.75, (k % 13) * 585,
                                   15 + (k / 13) * 525, 585, 525);
        connect(Letter[c], &QPushButton::clicked, this, [this, c] { chooseLetter(c); });
    }

    HangmanFrame = new Gallows(Background);
    ui::place(HangmanFrame, 2880, 1320, 3735, 2730);
    Man[0] = new QWidget(HangmanFrame);
    Man[0]->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::place(Man[0], ManLeft, ManTop, 1335, 1605);
    Head = new Part(Man[0], HeadBox, HeadWidth);
    for (int i = 0; i < 3; ++i)
        Face[i] = new Part(Man[0], FaceLines[i], FaceWidth);
    for (int i = 0; i < 7; ++i)
        HangHim[i] = new Part(Man[0], BodyLines[i], BodyWidth);
    for (int i = 1; i < 5; ++i)
        Man[i] = new SwingPose(HangmanFrame, Poses[i]);

    PictureBox = new ui::Label(Background);
    PictureBox->setFrameShape(QFrame::Box);
    ui::setBackColor(PictureBox, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox, 7260, 1320, 4020, 2730);
    const QFont hintFont = ui::screenFont(QStringLiteral("Comic Sans MS"), 18, true);
    Label2 = new ui::Label(QStringLiteral("Thema: "), PictureBox);
    Label2->setFont(hintFont);
    Label2->setAlignment(Qt::AlignCenter);
    ui::place(Label2, 142, 480, 3735, 495);
    Label3 = new ui::Label(PictureBox);
    Label3->setFont(hintFont);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    ui::place(Label3, 142, 1080, 3735, 1200);

    Label1 = new ui::Label(Background);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(wordFont(WordPoints));
    ui::setForeColor(Label1, Qt::white);
    ui::place(Label1, 2880, 4440, 8415, 495);
    Label4 = new ui::Label(Background);
    Label4->setFont(wordFont(WordPoints));
    Label4->hide();

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Hangman::reset);
    TimerVoice = new ui::Timer(this, 200);
    connect(TimerVoice, &ui::Timer::tick, this, [this] {
        TimerVoice->disarm();
        appState().MediaPath =
            QStringLiteral("Alphabet") + QDir::separator() + QStringLiteral("Alphabet%1.wav").arg(CurrentLetter);
        PlayWav(appState().MediaPath);
    });
    TimerCheck = new ui::Timer(this, 900);
    connect(TimerCheck, &ui::Timer::tick, this, [this] {
        TimerCheck->disarm();
        CheckLetter();
    });
    TimerSwing = new ui::Timer(this, 200);
    connect(TimerSwing, &ui::Timer::tick, this, &Hangman::swing);
    TimerEndGame = new ui::Timer(this, 1200);
    connect(TimerEndGame, &ui::Timer::tick, this, &Hangman::endGame);
    TimerFinal = new ui::Timer(this, 1800);
    connect(TimerFinal, &ui::Timer::tick, this, &Hangman::showResult);

    reset();
    // The screen sees every key press before its controls do.
    qApp->installEventFilter(this);
}

Hangman::~Hangman() { qApp->removeEventFilter(this); }

bool Hangman::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != this || !isVisible() || !isEnabled())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl and Alt make shortcuts and control characters, never a letter choice.
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (shortcut || key->text().isEmpty())
        return false;
    const int code = cp1252::codeOf(key->text().at(0));
    // A held key chooses its letter once. A letter key is taken here, so that no control sees it
    // again on its way up to the window.
    if (key->isAutoRepeat())
        return HangmanRules::letterOfKey(code) != 0;
    return keyPress(code);
}

bool Hangman::keyPress(int code)
{
    const int c = HangmanRules::letterOfKey(code);
    if (c == 0)
        return false;
    if (!rules_.tried(c))
        chooseLetter(c);
    return true;
}

void Hangman::showLetters()
{
    for (int c = 'A'; c <= 'Z'; ++c)
        Letter[c]->setEnabled(!rules_.tried(c));
}

void Hangman::SetLetterCaptions()
{
    for (int c = 'A'; c <= 'Z'; ++c)
        Letter[c]->setText(QString(QChar(appState().CapitalKeyboard ? c : c + 32)));
}

void Hangman::reset()
{
    for (ui::Timer* t : {Timer1, TimerCheck, TimerEndGame, TimerFinal, TimerSwing, TimerVoice})
        t->disarm();
    SetLetterCaptions();
    Head->hide();
    for (QWidget* w : Face)
        w->hide();
    for (QWidget* w : HangHim)
        w->hide();
    for (QWidget* w : Man)
        w->hide();
    AcceptingInput = false;
    rules_.clearTried();
    showLetters();
    ui::clearPicture(PictureBox);
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
    showWaitingBar();
    Command1->setFocus();
}

void Hangman::beginnen()
{
    TimerSwing->disarm();
    showPlayingBar();
    rules_.clearTried();
    showLetters();
    Background->setFocus();
    NewWord();
}

void Hangman::NewWord()
{
    AppState& s = appState();
    // A topic that does not load has had its message; the player may try again with Beginnen.
    if (!PickRandomTopic()) {
        reset();
        return;
    }
    const int w = RandomWordIndex();
    rules_.newWord(w, s.Words[w], s.CapitalKeyboard);
    Man[0]->show();
    s.TopicTitle = ShortTopicTitle(s.TopicTitle, false);
    Label3->setText(s.TopicTitle);
    Label3->setToolTip(QString());
    Label2->show();
    Label3->show();
    ShowWord();
    AcceptingInput = true;
}

void Hangman::ShowWord()
{
    ShownText.clear();
    for (QChar c : rules_.RevealedWord) {
        ShownText += c;
        ShownText += u' ';
    }
    WordPoints = 20;
    Label4->setFont(wordFont(WordPoints));
    Label4->setText(ShownText);
    Label4->adjustSize();
    while (ui::toTwips(this, Label4->width()) >= WordRoom && WordPoints > 1) {
        --WordPoints;
        Label4->setFont(wordFont(WordPoints));
        Label4->adjustSize();
    }
    Label1->setFont(wordFont(WordPoints));
    Label1->setText(ShownText);
}

void Hangman::chooseLetter(int code)
{
    HangmanFrame->setFocus();
    CurrentLetter = int16_t(code);
    TimerVoice->arm();
    // While a check is pending the letter is only spoken: the check judges the letter that
    // started it, and the later one stays to be chosen again.
    if (AcceptingInput) {
        AcceptingInput = false;
        LetterToCheck = int16_t(code);
        TimerCheck->arm();
    }
}

void Hangman::CheckLetter()
{
    const int c = LetterToCheck;
    const HangmanRules::Verdict verdict = rules_.judge(c);
    if (verdict == HangmanRules::Verdict::Won || verdict == HangmanRules::Verdict::Lost)
        wordEvents::hangmanWord(rules_.WordIndex, verdict == HangmanRules::Verdict::Won);
    switch (verdict) {
    case HangmanRules::Verdict::Found:
    case HangmanRules::Verdict::Won:
        ShowWord();
        PlayEffect(QStringLiteral("dingdong.wav"));
        break;
    case HangmanRules::Verdict::Wrong:
    case HangmanRules::Verdict::Lost:
        PlayEffect(QStringLiteral("error.wav"));
        DrawNextPart();
        break;
    }
    if (verdict == HangmanRules::Verdict::Won)
        TimerEndGame->arm();
    AcceptingInput = verdict == HangmanRules::Verdict::Found || verdict == HangmanRules::Verdict::Wrong;
    Letter[c]->setEnabled(!rules_.tried(c));
}

void Hangman::DrawNextPart()
{
    const int parts = rules_.WrongGuesses;
    if (parts == 1) {
        Head->show();
        for (QWidget* w : Face)
            w->show();
    } else if (parts >= 2 && parts <= HangmanRules::WrongLettersToLose) {
        HangHim[parts - 2]->show();
    }
    if (parts == HangmanRules::WrongLettersToLose) {
        SwingStep = 0;
        TimerSwing->arm();
        TimerEndGame->arm();
    }
}

void Hangman::swing()
{
    // Left, back, right, back: one whole swing every eight ticks.
    static const int from[8] = {0, 1, 2, 1, 0, 3, 4, 3};
    static const int to[8] = {1, 2, 1, 0, 3, 4, 3, 0};
    Man[from[SwingStep]]->hide();
    Man[to[SwingStep]]->show();
    SwingStep = int16_t((SwingStep + 1) % 8);
}

void Hangman::endGame()
{
    TimerEndGame->disarm();
    AcceptingInput = false;
    rules_.revealAll();
    ShowWord();
    Label2->hide();
    Label3->hide();
    // The picture is a little narrower than its box: it sits in the middle.
    if (ui::loadPicture(PictureBox, media::wordPicturePath(rules_.WordIndex), ui::Fit::Keep))
        PictureBox->setAlignment(Qt::AlignCenter);
    media::playWord(rules_.WordIndex);
    TimerFinal->arm();
}

void Hangman::showResult()
{
    TimerFinal->disarm();
    WinnerNews news;
    if (rules_.lost()) {
        news.result = QStringLiteral("Der Computer gewinnt !");
        news.resultTip = QStringLiteral(" The computer wins ! ");
        news.sound = QStringLiteral("laugh.wav");
    } else {
        news.result = QStringLiteral("Du gewinnst !");
        news.resultTip = QStringLiteral(" You win ! ");
        news.sound = QStringLiteral("success.wav");
    }
    announceResult(news, 6960, 5640);
    reset();
}

void Hangman::afterOptions() { SetLetterCaptions(); }

void Hangman::beforeMenu()
{
    // A game left running would go on behind the menu and open its result there.
    reset();
}
