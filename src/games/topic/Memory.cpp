#include "games/topic/Memory.h"

#include "ui/Twips.h"

Memory::Memory() : TopicGame(2, QString::fromUtf8("Gedächtnisspiel"), 0x00C0FFC0)
{
    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);

    createBrowser(PictureBox1, Image1, WordBox1, 5077, 1680, 4260, 4800);
    setBrowser(PictureBox1, Image1, WordBox1);
}

void Memory::gameReset()
{
    PictureBox1->hide();
    WordBox1->hide();
}

void Memory::gameStart() {}

void Memory::showBrowserArea()
{
    PictureBox1->show();
    WordBox1->show();
    Command9->setFocus();
}
