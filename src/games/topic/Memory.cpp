#include "games/topic/Memory.h"

#include "ui/Twips.h"

Memory::Memory() : TopicGame(QString::fromUtf8("Gedächtnisspiel"), 0x00C0FFC0)
{
    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);

    PictureBox1 = new QLabel(Background);
    PictureBox1->setFrameShape(QFrame::Box);
    ui::setBackColor(PictureBox1, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox1, 5077, 1680, 3780, 2730);
    PictureBox1->hide();
    Image1 = new QLabel(PictureBox1);
    WordBox1 = new ui::ClickLabel(Background);
    WordBox1->setFrameShape(QFrame::Box);
    WordBox1->setAlignment(Qt::AlignCenter);
    ui::setBackColor(WordBox1, ui::bgr(0x00FFFFFF));
    ui::place(WordBox1, 4260, 4800, 5415, 675);
    WordBox1->hide();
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
