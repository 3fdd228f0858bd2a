#include "games/alltopic/Hangman.h"

#include "app/AppState.h"
#include "help/Help.h"
#include "players/Options.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {
constexpr uint32_t BarColour = 0x00C0C000;
} // namespace

Hangman::Hangman() : GameScreen(6, QStringLiteral("Galgen"), 0x00000000)
{
    auto button = [this](const char* caption, const char* tip, int left, int top) {
        return new ui::Button(Background, QString::fromUtf8(caption), QString::fromUtf8(tip), BarColour, 14.25,
                              left, top, 1935, 615);
    };
    // Stop takes the place of Notizen while a game runs.
    Command1 = button("Beginnen", " Start ", 6000, 7200);
    Command2 = button("Stop", " Stop ", 6000, 8040);
    Command2->hide();
    Command5 = button("Optionen", "", 3840, 8040);
    Command7 = button("Notizen", "", 6000, 8040);
    Command8 = button("Menü", "", 8160, 8040);
    connect(Command5, &QPushButton::clicked, this, &Hangman::optionen);
    connect(Command7, &QPushButton::clicked, this, &Hangman::notizen);
    connect(Command8, &QPushButton::clicked, this, &Hangman::menu);

    auto* letters = new QLabel(Background);
    ui::setBackColor(letters, ui::bgr(0x00FFFFFF));
    ui::place(letters, 3195, 5400, 7605, 1080);
    for (int c = 'A'; c <= 'Z'; ++c) {
        const int k = c - 'A';
        Letter[c] = new ui::Button(letters, QString(QChar(c)), QString(), 0x00FF8080, 15.75, (k % 13) * 585,
                                   15 + (k / 13) * 525, 585, 525);
    }

    HangmanFrame = new QLabel(Background);
    ui::setBackColor(HangmanFrame, ui::bgr(0x00FFFFFF));
    ui::place(HangmanFrame, 2880, 1320, 3735, 2730);
    PictureBox = new QLabel(Background);
    PictureBox->setFrameShape(QFrame::Box);
    ui::setBackColor(PictureBox, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox, 7260, 1320, 4020, 2730);
    Label1 = new QLabel(Background);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(ui::screenFont(QStringLiteral("Courier New"), 20, true));
    ui::setForeColor(Label1, Qt::white);
    ui::place(Label1, 2880, 4440, 8415, 495);

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Hangman::reset);
    SetLetterCaptions();
}

void Hangman::SetLetterCaptions()
{
    for (int c = 'A'; c <= 'Z'; ++c)
        Letter[c]->setText(QString(QChar(appState().CapitalKeyboard ? c : c + 32)));
}

void Hangman::reset()
{
    Timer1->disarm();
    SetLetterCaptions();
    appState().AcceptingInput = false;
    for (int c = 'A'; c <= 'Z'; ++c)
        Letter[c]->setEnabled(true);
    ui::clearPicture(PictureBox);
    Label1->clear();
    for (QWidget* b : {Command1, Command5, Command7, Command8})
        b->show();
    Command2->hide();
    Command1->setFocus();
}

void Hangman::optionen()
{
    ui::openModal(&Options::Timer1);
    SetLetterCaptions();
}

void Hangman::notizen()
{
    ui::openModal(&Help::Timer1);
    Command1->setFocus();
}

void Hangman::menu()
{
    returnToMenuForgettingWords();
}
