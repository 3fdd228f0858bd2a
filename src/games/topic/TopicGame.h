// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the four topic games share: the start-up chain that makes sure there are players and
// a word set, the button bar, the word browser and the ways back to the menu. Each game completes
// it with its own round through the hooks below.
#include <QList>

#include "frame/GameScreen.h"
#include "ui/Controls.h"

class TopicGame : public GameScreen {
    Q_OBJECT
public:
    TopicGame(int game, const QString& caption, uint32_t backColor, int backgroundHeight = 10305);

    // The button bar.
    ui::Button* Command1 = nullptr;  // Beginnen
    ui::Button* Command2 = nullptr;  // Stop
    ui::Button* Command3 = nullptr;  // Neue Spieler
    ui::Button* Command4 = nullptr;  // Neue Wörter
    ui::Button* Command5 = nullptr;  // Optionen
    ui::Button* Command6 = nullptr;  // Die Wörter sehen
    ui::Button* Command7 = nullptr;  // Notizen
    ui::Button* Command8 = nullptr;  // Menü
    ui::Button* Command9 = nullptr;  // Weiter / Ende
    ui::Button* Command11 = nullptr; // Noch einmal

    ui::Timer* TimerStartup = nullptr; // 500 ms: the start-up chain
    ui::Timer* Timer3 = nullptr;       // 20 ms: back to the menu after a cancelled player set-up

    // The word browser: index of the word shown, -1 before the first.
    int16_t BrowseIndex = -1;

    ui::Timer* startKick() override { return kick_; }

    // Handlers of the frame, public so that the other screens and tests can drive them.
    void startUp();      // TimerStartup tick
    void stopHandler();  // Stop, the end of every round, the browser's last Weiter
    void beginnen();
    void neueSpieler();
    void neueWoerter();
    void optionen();
    void notizen();
    void woerterSehen();
    void showNextWord();
    void weiter();
    void nochEinmal();
    // A click on the browser label.
    virtual void browserLabelClicked();

    // The game whose screen is open (CurrentGame 1..4), or nullptr.
    static TopicGame* current();

    void playersCancelled() override { Timer3->arm(); }

protected:
    // Set up by the game's constructor.
    void setStartKick(ui::Timer* kick);
    void setBrowser(QWidget* frame, QLabel* image, ui::ClickLabel* label);
    // Makes the browser's controls, hidden: a 3780 x 2730 frame holding the picture, and the word
    // label of 5415 x 675 (places in twips on Background).
    void createBrowser(QLabel*& frame, QLabel*& image, ui::ClickLabel*& label, int frameLeft, int frameTop,
                       int labelLeft, int labelTop);
    // Shows word n of the set: its text in the label, sized by its length, and its picture
    // centred in the frame that holds `image`. MediaPath holds the picture's path afterwards.
    void showWordIn(QLabel* label, QLabel* image, int n);
    // Loads a picture into `image` at its own size, centred in the 3780 x 2730 frame that holds
    // it where it is smaller. False when it cannot be loaded: the frame then stays empty.
    static bool loadCentred(QLabel* image, const QString& path);
    // Places the bar's buttons; the games lay them out alike, the two upper rows from
    // upperRowTop (twips) down, below a play area of their own height.
    void placeButtonBar(int upperRowTop = 7440);
    static constexpr int BarWidth = 2535;
    static constexpr int BarHeight = 615;
    static constexpr int LowerRowMiddle = 6150; // Noch einmal, and Snap's Pause
    static constexpr int LowerRowTop = 8880;

    // Hooks of the game.
    virtual void gameReset() = 0;
    virtual void gameStart() = 0;
    virtual QList<QWidget*> gameButtons() const { return {}; }
    virtual QWidget* playFocus() { return Background; } // nullptr: Beginnen leaves the focus alone
    virtual void showBrowserArea() = 0;     // replaces the play area by the browser
    virtual bool focusBeginnenAfterDialogs() const { return false; }
    virtual void afterOptions() {}
    virtual void afterShowNextWord() {}
    // The start-up chain: the players are known (before the topic step), and it is about to
    // show the button bar.
    virtual void afterPlayerStep() {}
    virtual void beforeButtonBar() {}

    QWidget* browserFrame_ = nullptr;
    QLabel* browserImage_ = nullptr;
    ui::ClickLabel* browserLabel_ = nullptr;

private:
    void afterDialog();
    ui::Timer* kick_ = nullptr;
};

// The browser label's font size in points for a word of `length` characters.
double browserFontPoints(int length, bool capitals);
