// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/OnePlayerGame.h"

#include "state/AppState.h"
#include "state/Sound.h"
#include "help/Help.h"
#include "players/Options.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {
constexpr uint32_t BarColour = 0x00C0C000;
constexpr int BarHeight = 615;
constexpr int LearnerHeight = 495;
} // namespace

// buttonWidth_ is kept so that barButton gives every bar button the same width. All the controls
// are children of Background, the game's play area.
OnePlayerGame::OnePlayerGame(int game, const QString& caption, uint32_t backColor, const ButtonBar& bar,
                             LabelPlace learnerPlace, int backgroundHeight)
    : GameScreen(game, caption, backColor, backgroundHeight), buttonWidth_(bar.buttonWidth)
{
    Learner = new LearnerLabel(Background, learnerPlace.left, learnerPlace.top, learnerPlace.width, LearnerHeight);
    // Readable on every game's own background colour.
    ui::setForeColor(Learner, ui::bgr(0x00FFFFFF));
    // Builds one bar button from its layout entry: the tool tip and place come from the game's
    // ButtonBar.
    auto button = [this](const char* caption, const BarButton& b) { return barButton(caption, b.tip, b.left, b.top); };
    Command1 = button("Beginnen", bar.beginnen);
    Command2 = button("Stop", bar.stop);
    Command2->hide(); // shares its place with Notizen; the start kick would hide it 20 ms later
    Command5 = button("Optionen", bar.optionen);
    Command7 = button("Notizen", bar.notizen);
    Command8 = button("Menü", bar.menu);
    // Before each game, the learner may be asked once for this run. The label is refreshed before
    // the game's own beginnen runs, so it names whoever plays.
    connect(Command1, &QPushButton::clicked, this, [this] {
        ChooseLearner::askOnceThisRun();
        Learner->refresh();
        beginnen();
    });
    // stop is virtual, and its default only calls reset, so a game without its own stop falls back
    // to the waiting state.
    connect(Command2, &QPushButton::clicked, this, &OnePlayerGame::stop);
    connect(Command5, &QPushButton::clicked, this, &OnePlayerGame::optionen);
    connect(Command7, &QPushButton::clicked, this, &OnePlayerGame::notizen);
    connect(Command8, &QPushButton::clicked, this, &OnePlayerGame::menu);
}

ui::Button* OnePlayerGame::barButton(const char* caption, const char* tip, int left, int top)
{
    // Every bar button shares BarColour, a 14.25-point caption, buttonWidth_ and BarHeight; only
    // the caption, tool tip and place differ.
    return new ui::Button(Background, QString::fromUtf8(caption), QString::fromUtf8(tip), BarColour, 14.25, left, top,
                          buttonWidth_, BarHeight);
}

void OnePlayerGame::showWaitingBar()
{
    for (QWidget* b : {Command1, Command5, Command7, Command8})
        b->show();
    // Stop and Notizen share a place, so the two bars are exact opposites: Stop is shown only when
    // the other four are hidden.
    Command2->hide();
}

void OnePlayerGame::showPlayingBar()
{
    for (QWidget* b : {Command1, Command5, Command7, Command8})
        b->hide();
    Command2->show();
}

void OnePlayerGame::showEvent(QShowEvent* e)
{
    // The menu or another game may have chosen another learner since this screen last showed.
    Learner->refresh();
    GameScreen::showEvent(e);
}

void OnePlayerGame::optionen()
{
    // afterOptions runs after the options dialog has closed, so a game can pick up any changed
    // setting before the next round.
    ui::openModal(&Options::Timer1);
    afterOptions();
}

void OnePlayerGame::notizen()
{
    ui::openModal(&Help::Timer1);
    // Focus goes back to Beginnen once the help dialog has closed.
    Command1->setFocus();
}

void OnePlayerGame::menu()
{
    // The game's hook runs first, while this screen is still showing; only then does the app go
    // back to the menu.
    beforeMenu();
    returnToMenuForgettingWords();
}

void OnePlayerGame::announceResult(WinnerNews news, int centreTwips, int topTwips, double resultPoints)
{
    WinGame& win = ui::screen<WinGame>();
    // A news item with no valid colour is shown in black.
    if (!news.colour.isValid())
        news.colour = Qt::black;
    win.announce(news);
    win.placeCentredOver(*this, centreTwips, topTwips);
    // The dialog's usual result font is saved and put back after the modal closes. This way the
    // size set here lasts only while this result is shown.
    const QFont usual = win.Label2->font();
    QFont f = usual;
    // Points are converted to pixels at 96 per inch. For example, the default 14 points gives
    // 14*96/72 = 18.67, which rounds to 19 pixels.
    f.setPixelSize(ui::roundHalfEven(resultPoints * 96.0 / 72.0));
    win.Label2->setFont(f);
    ui::showModal(&win);
    win.Label2->setFont(usual);
}
