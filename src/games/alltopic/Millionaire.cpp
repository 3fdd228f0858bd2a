// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/Millionaire.h"

#include <QKeyEvent>

#include "games/WordEvents.h"
#include "games/alltopic/Practice.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "games/alltopic/RandomTopic.h"
#include "players/ResultDialogs.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {
constexpr uint32_t LadderBack = 0x00800000;
constexpr uint32_t LadderText = 0x0080C0FF;
constexpr uint32_t White = 0x00FFFFFF;
constexpr uint32_t Orange = 0x0080C0FF; // the box just chosen, and a step reached
constexpr uint32_t Green = 0x0000FF00;  // the right box once revealed
constexpr int Questions = MillionaireRules::Questions;

const char* const LadderCaptions[Questions] = {
    "  1      €100",     "  2      €200",     "  3      €300",     "  4      €500",
    "  5      €1.000",   "  6      €2.000",   "  7      €4.000",   "  8      €8.000",
    "  9      €16.000",  "10      €32.000",   "11      €64.000",   "12      €125.000",
    "13      €250.000",  "14      €500.000",  "15      €1 MILLION",
};
} // namespace

Millionaire::Millionaire()
    : OnePlayerGame(5, QString::fromUtf8("Millionär"), 0x00800000,
                    // Beginnen and Weiter in the middle; Stop below them while a game runs, and in
                    // its place, while none runs, Optionen, Notizen and Menü.
                    {1935, {6000, 7200, " Start "}, {6000, 8040, " Stop "}, {3840, 8040, " Options "},
                     {6000, 8040, " Notes"}, {8160, 8040, " Menu "}},
                    {240, 120, 4000}, 10300)
{
    Command9 = barButton("Weiter", " Next ", 6000, 7200);
    Command9->hide();
    // Weiter follows Beginnen, whose place it takes, on the way round by Tab.
    QWidget::setTabOrder(Command1, Command9);
    connect(Command9, &QPushButton::clicked, this, &Millionaire::weiter);

    PictureBox = new ui::Label(Background);
    PictureBox->setFrameShape(QFrame::Box);
    ui::setBackColor(PictureBox, ui::bgr(White));
    ui::place(PictureBox, 5160, 1320, 3780, 2730);

    const int answerLeft[4] = {1500, 7680, 1500, 7680};
    const int answerTop[4] = {4920, 4920, 5880, 5880};
    for (int i = 0; i < 4; ++i) {
        AnswerBox[i] = new ui::ClickLabel(Background);
        AnswerBox[i]->setAlignment(Qt::AlignCenter);
        AnswerBox[i]->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 22, true));
        ui::setBackColor(AnswerBox[i], ui::bgr(White));
        ui::place(AnswerBox[i], answerLeft[i], answerTop[i], 4815, 630);
        AnswerBox[i]->installEventFilter(this);
        connect(AnswerBox[i], &ui::ClickLabel::clicked, this, [this, i] { answerClicked(i); });
    }
    // Keys reach the boxes only while a game runs, and never by a mouse click; see eventFilter.
    setBoxesReachable(false);
    Background->installEventFilter(this);
    PictureBox->installEventFilter(this);

    auto* ladder = new QWidget(Background);
    ui::place(ladder, 10680, 480, 1815, Questions * 240);
    for (int i = 0; i < Questions; ++i) {
        Money[i] = new ui::Label(QString::fromUtf8(LadderCaptions[i]), ladder);
        Money[i]->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        ui::place(Money[i], 0, (Questions - 1 - i) * 240, 1815, 240);
        ui::setBackColor(Money[i], ui::bgr(LadderBack));
        ui::setForeColor(Money[i], ui::bgr(LadderText));
    }

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Millionaire::reset);
    TimerDisplay = new ui::Timer(this, 1700);
    connect(TimerDisplay, &ui::Timer::tick, this, &Millionaire::showNextBox);
    TimerCheck = new ui::Timer(this, 1200);
    connect(TimerCheck, &ui::Timer::tick, this, &Millionaire::revealRightBox);
    TimerCheck2 = new ui::Timer(this, 1500);
    connect(TimerCheck2, &ui::Timer::tick, this, &Millionaire::judge);
    TimerEnd = new ui::Timer(this, 2000);
    connect(TimerEnd, &ui::Timer::tick, this, &Millionaire::showResult);
}

double Millionaire::answerFontPoints(int length) { return length > 22 ? 18 : length >= 19 ? 20 : 22; }

void Millionaire::ClearQuestion()
{
    for (ui::ClickLabel* box : AnswerBox) {
        ui::setBackColor(box, ui::bgr(White));
        box->clear();
    }
    ui::clearPicture(PictureBox);
}

void Millionaire::reset()
{
    Timer1->disarm();
    ClearQuestion();
    AcceptingInput = false;
    showWaitingBar();
    Command9->hide();
    for (QLabel* step : Money) {
        ui::setBackColor(step, ui::bgr(LadderBack));
        ui::setForeColor(step, ui::bgr(LadderText));
    }
    setBoxesReachable(false);
    Command1->setFocus();
}

void Millionaire::beginnen()
{
    rules_.newGame();
    // The focus leaves Beginnen for the play area before Beginnen hides, so that it does not
    // fall on to an answer box, where Enter would answer.
    Background->setFocus();
    showPlayingBar();
    setBoxesReachable(true);
    NewQuestion();
}

void Millionaire::NewQuestion()
{
    AppState& s = appState();
    ClearQuestion();
    if (!PickRandomTopic(true, LastTopicIndex)) {
        // The loader has said what is missing; a set it could not load is never played, and
        // the next draw waits for the player's Beginnen.
        stop();
        return;
    }
    rules_.drawQuestion(s.WordCount, practice::wordToPractise());
    ui::loadPicture(PictureBox, media::wordPicturePath(rules_.QuestionWords[0]), ui::Fit::Keep);
    AcceptingInput = false;
    showNextBox(); // box 0 at once, the others one interval apart
    TimerDisplay->arm();
}

void Millionaire::showNextBox()
{
    const AppState& s = appState();
    const int b = rules_.showNextBox();
    const int w = rules_.wordInBox(b);
    // The word as the set writes it, never in capitals; the size is set before the caption.
    const QString text = s.Words[w];
    AnswerBox[b]->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), answerFontPoints(int(text.size())), true));
    AnswerBox[b]->setText(text);
    media::playWord(w);
    if (rules_.allShown()) {
        TimerDisplay->disarm();
        AcceptingInput = true;
    }
}

void Millionaire::answerClicked(int k)
{
    if (!AcceptingInput)
        return;
    AcceptingInput = false;
    ui::setBackColor(AnswerBox[k], ui::bgr(Orange));
    rules_.choose(k);
    TimerCheck->arm();
}

void Millionaire::revealRightBox()
{
    TimerCheck->disarm();
    media::playWord(rules_.QuestionWords[0]);
    ui::setBackColor(AnswerBox[rules_.RightBox], ui::bgr(Green));
    TimerCheck2->arm();
    PictureBox->setFocus();
}

void Millionaire::judge()
{
    TimerCheck2->disarm();
    const MillionaireRules::Verdict verdict = rules_.judge();
    wordEvents::millionaireAnswer(rules_.QuestionWords[0], verdict != MillionaireRules::Verdict::Wrong);
    if (verdict != MillionaireRules::Verdict::Wrong)
        MarkLadder();
    if (verdict == MillionaireRules::Verdict::Right) {
        PlayEffect(QStringLiteral("dingdong.wav"));
        Command9->show();
        Command9->setFocus();
        return;
    }
    FinishGame();
}

void Millionaire::MarkLadder()
{
    const int correct = rules_.CorrectCount;
    if (correct > 1) {
        ui::setBackColor(Money[correct - 2], ui::bgr(LadderBack));
        ui::setForeColor(Money[correct - 2], ui::bgr(LadderText));
    }
    ui::setBackColor(Money[correct - 1], ui::bgr(Orange));
    ui::setForeColor(Money[correct - 1], ui::bgr(White));
}

void Millionaire::weiter()
{
    Command9->hide();
    Background->setFocus();
    NewQuestion();
}

void Millionaire::FinishGame()
{
    const int correct = rules_.CorrectCount;
    // The verdict sounds now; the dialog with the winnings follows on TimerEnd.
    ending_ = WinnerNews();
    if (correct == Questions) {
        PlayEffect(QStringLiteral("success.wav"));
        ending_.heading = QStringLiteral("Phantastisch !");
        ending_.headingTip = QStringLiteral(" Fantastic! ");
    } else {
        PlayEffect(QStringLiteral("uhu.wav"));
        if (correct >= 11) {
            ending_.heading = QStringLiteral("Sehr gut!");
            ending_.headingTip = QStringLiteral(" Very good! ");
        } else if (correct >= 8) {
            ending_.heading = QStringLiteral("Nicht schlecht !");
            ending_.headingTip = QStringLiteral(" Not bad! ");
        }
    }
    TimerEnd->arm();
}

void Millionaire::showResult()
{
    TimerEnd->disarm();
    rules_.FindWinnings();
    const int correct = rules_.CorrectCount;
    const QString& winnings = rules_.Winnings;
    if (correct == 0) {
        ending_.result = QStringLiteral("Du hast gar nichts gewonnen!");
        ending_.resultTip = QStringLiteral(" You didn't win anything. ");
    } else {
        ending_.result = QStringLiteral("Du hast ") + winnings + QStringLiteral(" Euro gewonnen.");
        ending_.resultTip = QStringLiteral(" You have won ") + winnings + QStringLiteral(" euros. ");
    }
    // Centred over the answer boxes; the longer amounts need the room.
    announceResult(ending_, 6960, 4980, correct > 4 ? 12 : 14);
    ui::setBackColor(AnswerBox[rules_.RightBox], ui::bgr(White));
    reset();
}

void Millionaire::stop()
{
    for (ui::Timer* t : {TimerDisplay, TimerCheck, TimerCheck2, TimerEnd})
        t->disarm();
    reset();
}

void Millionaire::beforeMenu() { ClearQuestion(); }

// Keys. A child pressing Enter or Space must never answer by accident, so these keys choose only
// a box that has a visible focus: Tab, Shift+Tab and the arrow keys move it over the four boxes
// (from the picture or the play area they enter at the upper left box), and with no box focused
// Enter and Space do nothing. After a right answer the focus is on Weiter, which they press.
bool Millionaire::eventFilter(QObject* watched, QEvent* event)
{
    int box = -1;
    for (int i = 0; i < 4; ++i)
        if (watched == AnswerBox[i])
            box = i;
    if (box >= 0 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        AnswerBox[box]->setFrameStyle(in ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        AnswerBox[box]->setLineWidth(in ? 3 : 1);
        return false;
    }
    if (event->type() != QEvent::KeyPress || (box < 0 && watched != Background && watched != PictureBox)
        || Command2->isHidden())
        return GameScreen::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (box >= 0 && !e->isAutoRepeat())
            answerClicked(box);
        return true;
    case Qt::Key_Tab:
        focusBox(box < 0 ? 0 : (box + 1) % 4);
        return true;
    case Qt::Key_Backtab:
        focusBox(box < 0 ? 3 : (box + 3) % 4);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        focusBox(box < 0 ? 0 : box ^ 1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        focusBox(box < 0 ? 0 : box ^ 2);
        return true;
    default:
        return false;
    }
}

void Millionaire::focusBox(int k) { AnswerBox[k]->setFocus(Qt::TabFocusReason); }

void Millionaire::setBoxesReachable(bool on)
{
    for (ui::ClickLabel* box : AnswerBox)
        box->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}
