#include "games/alltopic/Jigsaw.h"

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

Jigsaw::Jigsaw() : GameScreen(7, QStringLiteral("Puzzlespiel"), 0x00004000)
{
    auto button = [this](const char* caption, const char* tip, int left, int top) {
        return new ui::Button(Background, QString::fromUtf8(caption), QString::fromUtf8(tip), BarColour, 14.25,
                              left, top, 1635, 615);
    };
    // Stop takes the place of Notizen while a game runs.
    Command1 = button("Beginnen", " Start ", 6150, 7080);
    Command3 = button("OK", "", 6150, 7800);
    Command3->hide();
    Command2 = button("Stop", " Stop ", 6150, 8640);
    Command2->hide();
    Command5 = button("Optionen", " Options ", 4215, 8640);
    Command7 = button("Notizen", " Notes ", 6150, 8640);
    Command8 = button("Menü", "", 8085, 8640);
    connect(Command5, &QPushButton::clicked, this, &Jigsaw::optionen);
    connect(Command7, &QPushButton::clicked, this, &Jigsaw::notizen);
    connect(Command8, &QPushButton::clicked, this, &Jigsaw::menu);

    PictureBox = new QLabel(Background);
    ui::setBackColor(PictureBox, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox, 5130, 1800, 3780, 2730);
    Picture2 = new QLabel(PictureBox);
    ui::setBackColor(Picture2, ui::bgr(0x00FFFFFF));
    ui::place(Picture2, 0, 0, 3780, 2730);

    TextBox = new QLineEdit(Background);
    TextBox->setFrame(false);
    TextBox->setAlignment(Qt::AlignCenter);
    TextBox->setFont(ui::screenFont(QStringLiteral("Courier New"), 26.25, true));
    TextBox->setEnabled(false);
    ui::place(TextBox, 3180, 4920, 7755, 660);

    Label1 = new QLabel(QStringLiteral("Score:"), Background);
    Label1->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25));
    ui::setForeColor(Label1, Qt::white);
    Label1->adjustSize();
    ui::moveTo(Label1, 10320, 2340);
    Label1->hide();
    MyScore = new QLabel(Background);
    MyScore->setFrameShape(QFrame::Box);
    MyScore->setAlignment(Qt::AlignCenter);
    MyScore->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 18));
    ui::setBackColor(MyScore, ui::bgr(0x00FFFFFF));
    ui::place(MyScore, 11520, 2280, 735, 495);
    MyScore->hide();

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Jigsaw::reset);
}

void Jigsaw::reset()
{
    Timer1->disarm();
    Command3->hide();
    appState().AcceptingInput = false;
    MyScore->clear();
    MyScore->hide();
    Label1->hide();
    ui::clearPicture(PictureBox);
    ui::moveTo(Picture2, 0, 0);
    TextBox->clear();
    TextBox->setEnabled(false);
    for (QWidget* b : {Command1, Command5, Command7, Command8})
        b->show();
    Command2->hide();
    Command1->setFocus();
}

void Jigsaw::optionen()
{
    ui::openModal(&Options::Timer1);
}

void Jigsaw::notizen()
{
    ui::openModal(&Help::Timer1);
    Command1->setFocus();
}

void Jigsaw::menu()
{
    Command3->hide();
    returnToMenuForgettingWords();
}
