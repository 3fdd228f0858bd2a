#include "games/topic/Guessing.h"

#include "ui/Twips.h"

Guessing::Guessing() : TopicGame(4, QString::fromUtf8("Rate mal !"), 0x00C0E0FF)
{
    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);

    createBrowser(PictureBox1, Image1, WordBox1, 5077, 1680, 4260, 4800);
    setBrowser(PictureBox1, Image1, WordBox1);
}

void Guessing::gameReset()
{
    PictureBox1->hide();
    WordBox1->hide();
}

void Guessing::gameStart() {}

void Guessing::showBrowserArea()
{
    PictureBox1->show();
    WordBox1->show();
    Command9->setFocus();
}
