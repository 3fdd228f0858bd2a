// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every game screen shares: a 14010 x 10560 twip window centred on the desktop, a play area
// `Background` kept centred on every resize, the start timer the main menu arms, the way back to
// the menu, and closing the window ending the program.
#include <QLabel>
#include <QWidget>
#include <cstdint>

#include "ui/Timer.h"

// What the options dialog shows for the game that opened it.
struct OptionsFace {
    enum class WordChoice { None, HideUsedWords, ShowWordList };
    bool speed = false;                     // the speed bar of a game that runs on its own clock
    WordChoice words = WordChoice::None;    // which choice about the words on screen
    bool keyboardChoice = false;            // showing the on-screen keyboard, and its button
    bool levels = true;                     // the computer's levels
    bool letterCase = true;                 // the words in capitals or as written
    bool practiceChoice = false;            // drawing the learner's missed words more often
};

// The screen the games go back to. The menu makes itself the home when it is made, so the frame
// needs to know nothing above it.
class Home {
public:
    virtual ~Home() = default;
    // Takes the window state of the game that returns (maximised or normal).
    virtual void takeWindowState(const QWidget* from) = 0;
    // Shows itself again, with its music when wanted.
    virtual void welcomeBack() = 0;
};

class GameScreen : public QWidget {
    Q_OBJECT
public:
    // game: the game's number in CurrentGame (1 Snap .. 7 Jigsaw).
    // backgroundHeight: the play area's height in twips (Snap's is shorter).
    GameScreen(int game, const QString& caption, uint32_t backColor, int backgroundHeight = 10305);
    ~GameScreen() override;

    // The game screen whose number is in CurrentGame, or nullptr.
    static GameScreen* current();
    // Every game screen made so far.
    static const QList<GameScreen*>& all();

    // Hooks the shared dialogs call, so that no dialog needs to know a concrete game.
    // The options dialog's OK, on every game screen made so far (Snap's timers follow the
    // speed and level whichever game opened the dialog).
    virtual void optionsChanged() {}
    // The player set-up's OK, on the game that opened it.
    virtual void playersChanged() {}
    // The player set-up's Cancel left no usable players: the game goes back to the menu.
    virtual void playersCancelled() {}
    // The points dialog's Weiter.
    virtual void resumeAfterPoints() {}
    // The player minimised the window: a game whose round runs on its own clock stops it here,
    // so that nothing is played against a player who is not looking.
    virtual void windowMinimised() {}

    // --- Hooks of the player set-up: what it asks the game that opened it. ---
    // The game is played with a key for each player as well as names: the set-up shows the key
    // boxes, needs them filled, and confirms the keys with OK.
    virtual bool wantsKeyFields() const { return false; }
    // The players in AppState are all the game needs to start.
    virtual bool playersComplete() const;
    // Cancel keeps the game (no way back to the menu) whenever the players in AppState are
    // complete for it, confirmed in this run or not.
    virtual bool cancelKeepsCompletePlayers() const { return false; }
    // --- End of the player set-up's hooks. ---

    // What the options dialog offers this game.
    virtual OptionsFace optionsFace() const { return {}; }

    // The game takes the player's clicks and keys now (off while it shows, judges or waits).
    bool AcceptingInput = false;

    // The play area; every control of the game lies on it.
    QLabel* Background = nullptr;

    // The timer the main menu arms when it opens this game.
    virtual ui::Timer* startKick() = 0;

    // The home every game returns to, or nullptr before it is made.
    static Home* home();
    static void setHome(Home* h);

    // Menü: the menu takes this screen's window state, CurrentGame := 0, the music comes back
    // when wanted, the menu shows and this screen hides.
    void returnToMenu();
    // Menü of a one-player game, which draws its own words: no word set is left behind for the
    // topic games, and no topic stays chosen in the chooser.
    void returnToMenuForgettingWords();
    // Back to the menu without touching CurrentGame or the menu's window state (a topic chooser
    // cancelled while the game starts up).
    void returnToMenuShortWay();

    // Screen position of a point of the play area given in twips (for placing result dialogs).
    QPoint backgroundPointOnScreen(int leftTwips, int topTwips) const;

protected:
    const int game_;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
};
