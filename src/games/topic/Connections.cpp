#include "games/topic/Connections.h"

#include "ui/Twips.h"

Connections::Connections() : TopicGame(3, QString::fromUtf8("Ticktacktoe"), 0x00FFFFC0)
{
    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);

    createBrowser(PictureBox1, Image1, WordBox1, 5077, 1680, 4260, 4800);
    setBrowser(PictureBox1, Image1, WordBox1);
}

void Connections::gameReset()
{
    PictureBox1->hide();
    WordBox1->hide();
}

void Connections::gameStart() {}

void Connections::showBrowserArea()
{
    PictureBox1->show();
    WordBox1->show();
    Command9->setFocus();
}
