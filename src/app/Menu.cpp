#include "app/Menu.h"

#include <QCloseEvent>

#include "app/AppState.h"
#include "app/Sound.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

Menu::Menu()
{
    setWindowTitle(QStringLiteral("Lexikatz"));
    ui::setBackColor(this, ui::bgr(0x00FFFFFF));
    Background = new QLabel(this);
    ui::place(Background, 0, 0, 13935, 10305);
    ui::setBackColor(Background, ui::bgr(0x00FFFFFF));
    MusicTimer = new ui::Timer(this, 65500);
    connect(MusicTimer, &ui::Timer::tick, this, [this] {
        MusicTimer->setInterval(16050);
        PlayWav(QStringLiteral("Music.wav"));
    });
    Timer1 = new ui::Timer(this, 500);
    connect(Timer1, &ui::Timer::tick, this, [this] { Timer1->disarm(); });
    ui::sizeAndCentre(this, 14010, 10560);
}

void Menu::resumeMusic()
{
    MusicTimer->setInterval(20);
    if (appState().MusicOn)
        MusicTimer->arm();
}

void Menu::resizeEvent(QResizeEvent*) { ui::centreBackground(this, Background); }

void Menu::closeEvent(QCloseEvent* e)
{
    PlayWav(QStringLiteral("Blank.wav"));
    e->accept();
    ui::endProgram();
}
