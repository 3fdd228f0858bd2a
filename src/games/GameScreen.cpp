/*
 * Builds a game window with a centred play area and moves between it and the menu screen. The
 * constructor sizes the window and places Background, and resizeEvent re-centres it. returnToMenu
 * hands this window's state to the Menu and sets CurrentGame to 0. The short way then resumes the
 * menu's music, shows the menu and hides this screen. Closing the window ends the program.
 */
#include "games/GameScreen.h"

#include <QCloseEvent>

#include "app/AppState.h"
#include "app/Menu.h"
#include "ui/Controls.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

GameScreen::GameScreen(const QString& caption, uint32_t backColor, int backgroundHeight)
{
    setWindowTitle(caption);
    ui::setBackColor(this, ui::bgr(backColor));
    Background = new QLabel(this);
    ui::place(Background, 0, 0, 13935, backgroundHeight);
    ui::setBackColor(Background, ui::bgr(backColor));
    ui::sizeAndCentre(this, 14010, 10560);
    ui::centreBackground(this, Background);
}

void GameScreen::returnToMenu()
{
    Menu& menu = ui::screen<Menu>();
    ui::followWindowState(this, &menu);
    appState().CurrentGame = 0;
    returnToMenuShortWay();
}

void GameScreen::returnToMenuForgettingWords()
{
    appState().Words[0].clear();
    appState().TopicIndex = -1;
    returnToMenu();
}

void GameScreen::returnToMenuShortWay()
{
    Menu& menu = ui::screen<Menu>();
    menu.resumeMusic();
    menu.show();
    hide();
}

// Twips are added to Background's current position, so the point follows the play area as it is
// re-centred.
QPoint GameScreen::backgroundPointOnScreen(int leftTwips, int topTwips) const
{
    return mapToGlobal(Background->pos() + QPoint(ui::twips(leftTwips), ui::twips(topTwips)));
}

void GameScreen::resizeEvent(QResizeEvent*) { ui::centreBackground(this, Background); }

void GameScreen::closeEvent(QCloseEvent* e)
{
    e->accept();
    ui::endProgram();
}
