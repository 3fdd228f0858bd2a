#include "games/alltopic/Millionaire.h"

#include "app/AppState.h"
#include "help/Help.h"
#include "players/Options.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {
constexpr uint32_t BarColour = 0x00C0C000;
constexpr uint32_t LadderBack = 0x00800000;
constexpr uint32_t LadderText = 0x0080C0FF;

const char* const LadderCaptions[15] = {
    "  1      €100",     "  2      €200",     "  3      €300",     "  4      €500",
    "  5      €1.000",   "  6      €2.000",   "  7      €4.000",   "  8      €8.000",
    "  9      €16.000",  "10      €32.000",   "11      €64.000",   "12      €125.000",
    "13      €250.000",  "14      €500.000",  "15      €1 MILLION",
};
} // namespace

Millionaire::Millionaire() : GameScreen(5, QString::fromUtf8("Millionär"), 0x00800000, 10300)
{
    auto button = [this](const char* caption, const char* tip, int left, int top) {
        return new ui::Button(Background, QString::fromUtf8(caption), QString::fromUtf8(tip), BarColour, 14.25,
                              left, top, 1935, 615);
    };
    // Beginnen and Weiter in the middle; Stop below them while a game runs, and in its place,
    // while none runs, Optionen, Notizen and Menü.
    Command1 = button("Beginnen", " Start ", 6000, 7200);
    Command9 = button("Weiter", " Next ", 6000, 7200);
    Command9->hide();
    Command2 = button("Stop", " Stop ", 6000, 8040);
    Command2->hide(); // shares its place with Notizen; the start kick would hide it 20 ms later
    Command5 = button("Optionen", " Options ", 3840, 8040);
    Command7 = button("Notizen", " Notes", 6000, 8040);
    Command8 = button("Menü", " Menu ", 8160, 8040);
    connect(Command5, &QPushButton::clicked, this, &Millionaire::optionen);
    connect(Command7, &QPushButton::clicked, this, &Millionaire::notizen);
    connect(Command8, &QPushButton::clicked, this, &Millionaire::menu);

    PictureBox = new QLabel(Background);
    PictureBox->setFrameShape(QFrame::Box);
    ui::setBackColor(PictureBox, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox, 5160, 1320, 3780, 2730);

    const int answerLeft[4] = {1500, 7680, 1500, 7680};
    const int answerTop[4] = {4920, 4920, 5880, 5880};
    for (int i = 0; i < 4; ++i) {
        AnswerBox[i] = new ui::ClickLabel(Background);
        AnswerBox[i]->setAlignment(Qt::AlignCenter);
        AnswerBox[i]->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 22, true));
        ui::setBackColor(AnswerBox[i], ui::bgr(0x00FFFFFF));
        ui::place(AnswerBox[i], answerLeft[i], answerTop[i], 4815, 630);
    }

    auto* ladder = new QWidget(Background);
    ui::place(ladder, 10680, 480, 1815, 15 * 240);
    for (int i = 0; i < 15; ++i) {
        Money[i] = new QLabel(QString::fromUtf8(LadderCaptions[i]), ladder);
        Money[i]->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        ui::place(Money[i], 0, (14 - i) * 240, 1815, 240);
        ui::setBackColor(Money[i], ui::bgr(LadderBack));
        ui::setForeColor(Money[i], ui::bgr(LadderText));
    }

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Millionaire::reset);
}

void Millionaire::ClearQuestion()
{
    for (ui::ClickLabel* box : AnswerBox) {
        ui::setBackColor(box, ui::bgr(0x00FFFFFF));
        box->clear();
    }
    ui::clearPicture(PictureBox);
}

void Millionaire::reset()
{
    Timer1->disarm();
    ClearQuestion();
    appState().AcceptingInput = false;
    for (QWidget* b : {Command1, Command5, Command7, Command8})
        b->show();
    Command2->hide();
    Command9->hide();
    for (QLabel* step : Money) {
        ui::setBackColor(step, ui::bgr(LadderBack));
        ui::setForeColor(step, ui::bgr(LadderText));
    }
    Command1->setFocus();
}

void Millionaire::optionen()
{
    ui::openModal(&Options::Timer1);
}

void Millionaire::notizen()
{
    ui::openModal(&Help::Timer1);
    Command1->setFocus();
}

void Millionaire::menu()
{
    ClearQuestion();
    returnToMenuForgettingWords();
}
