// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/GameScreen.h"

#include <QCloseEvent>

#include "state/AppState.h"
#include "state/Settings.h"
#include "ui/Controls.h"
#include "ui/Scale.h"
#include "ui/Twips.h"

namespace {
// The list is a function-local static, so it exists from first use. The constructor appends and
// the destructor removes, so current() and all() only see screens that are still alive.
QList<GameScreen*>& made()
{
    static QList<GameScreen*> screens;
    return screens;
}
} // namespace

// The screen is registered first. Background takes 13935 twips of the 14010 twip window width,
// with the given height and the same back colour.
GameScreen::GameScreen(int game, const QString& caption, uint32_t backColor, int backgroundHeight) : game_(game)
{
    made().append(this);
    setWindowTitle(caption);
    ui::setBackColor(this, ui::bgr(backColor));
    Background = new ui::Label(this);
    ui::place(Background, 0, 0, 13935, backgroundHeight);
    ui::setBackColor(Background, ui::bgr(backColor));
    ui::sizeAndCentre(this, 14010, 10560);
    // Larger, maximised or full screen, the whole play area grows with the window and stays
    // centred; smaller, it shrinks down to the size where its texts are still readable.
    ui::scaleWithWindow(this, 14010, 10560, Background);
}

GameScreen::~GameScreen() { made().removeOne(this); }

bool GameScreen::playersComplete() const
{
    const AppState& s = appState();
    return !s.PlayerNameA.isEmpty() && !s.PlayerNameB.isEmpty();
}

// Returns the first registered screen whose game_ equals CurrentGame. With CurrentGame 0, as
// returnToMenu leaves it, the result is nullptr unless a screen was made with game 0.
GameScreen* GameScreen::current()
{
    for (GameScreen* g : made())
        if (g->game_ == appState().CurrentGame)
            return g;
    return nullptr;
}

const QList<GameScreen*>& GameScreen::all() { return made(); }

namespace {
Home* theHome = nullptr;
}

Home* GameScreen::home() { return theHome; }
void GameScreen::setHome(Home* h) { theHome = h; }

// The placement is saved and the window state is handed to the home before the screen hides.
void GameScreen::returnToMenu()
{
    saveWindowPlacement(this);
    if (theHome)
        theHome->takeWindowState(this);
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
    if (theHome)
        theHome->welcomeBack();
    hide();
}

// Twips are converted at this screen's own scale and added to Background's current position, which
// moves whenever the play area is re-centred.
QPoint GameScreen::backgroundPointOnScreen(int leftTwips, int topTwips) const
{
    return mapToGlobal(Background->pos() + QPoint(ui::twips(this, leftTwips), ui::twips(this, topTwips)));
}

void GameScreen::resizeEvent(QResizeEvent*) { ui::centreBackground(this, Background); }

void GameScreen::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Reported only when the window is minimised while not hidden, and only after the base handler
    // has run.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !isHidden())
        windowMinimised();
}

void GameScreen::closeEvent(QCloseEvent* e)
{
    saveWindowPlacement(this);
    e->accept();
    ui::endProgram();
}
