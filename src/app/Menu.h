// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: the program's home screen. It opens with a cover that wipes away from the middle,
// plays the menu music, and sends the player to the seven games, the notes and the way out.
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>

#include "frame/GameScreen.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

class LearnerLabel;

class Menu : public QWidget, public Home {
    Q_OBJECT
public:
    Menu();
    ~Menu() override;

    QLabel* Background = nullptr; // the menu's picture; every control but Timer2 lies on it
    // The cover in four quarters. Quarter(0) shows its part of the cover itself; Quarter(1..3)
    // show theirs through Picture1(1..3), which move against the quarter so the cover stays put
    // on the screen while the quarter shrinks towards its own corner. Picture1[0] is unused.
    std::array<QLabel*, 4> Quarter{};
    std::array<QLabel*, 4> Picture1{};

    // The seven game buttons, in the order of CurrentGame - 1.
    std::array<ui::Button*, 7> SelectGame{};
    ui::Button* Command1 = nullptr; // Beenden
    ui::Button* Command4 = nullptr; // Notizen
    ui::Button* Command9 = nullptr; // Musik
    ui::Button* Command10 = nullptr;     // Fortschritt: the learners' progress
    ::LearnerLabel* LearnerLabel = nullptr; // "Spieler: " and the current learner; a click changes it

    ui::Timer* Timer1 = nullptr;     // 500 ms after the menu shows: music and animation start
    ui::Timer* Timer2 = nullptr;     // the opening animation
    ui::Timer* MusicTimer = nullptr; // each tick starts the music again

    // A quarter's size in twips (the start sets all four to the cover's full quarter).
    void setQuarterSize(int i, int widthTwips, int heightTwips);
    // Where a quarter lies on Background, in twips.
    QRect quarterTwips(int i) const { return quarterTw_[i]; }

    // A game hands control back: the music starts again 20 ms later when it is wanted.
    void resumeMusic();
    // The menu takes the window state of `from` (a game that returns): maximised, full screen or
    // normal with its size; a minimised game leaves the menu's state alone.
    void takeWindowState(const QWidget* from) override;
    void welcomeBack() override;
    // The menu's size in the normal state (its border is fixed there).
    void setNormalSize(QSize size);
    // True while the opening cover can be seen; a click on it or any key skips the animation.
    bool coverShowing() const { return coverShowing_; }
    void skipCover();

    // The handlers, public so that tests can drive them as a player would.
    void selectGame(int i);
    void beenden();
    void notizen();
    void musik();
    void fortschritt();
    // The learner label follows AppState's CurrentLearner.
    void showLearner();

    // The screen that SelectGame(i) opens.
    static GameScreen& gameScreen(int i);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void startMusicAndAnimation(); // Timer1 tick
    void animationStep();          // Timer2 tick
    void coverStep();              // one 20 ms step of the cover wiping away
    void loadArtwork();
    void loadMenuPicture(); // the menu's picture, once
    bool loadCover(); // the cover's quarters at the window's factor; false when one is missing
    // Fixed in the normal state; maximised or full screen the menu fills the screen.
    void fitWindowToState();
    void placeQuarter(int i);
    // What shows at the play area's edges: the menu's picture with the cover parts over it.
    QPixmap edgeStrip(const QRect& r) const; // a strip of the picture as shown, in its own coordinates
    QRegion margins() const;

    std::array<QRect, 4> quarterTw_{};   // each quarter on Background, twips
    std::array<QPoint, 4> pictureTw_{};  // Picture1(i) inside its quarter, twips
    QSize normalSize_;
    void refitWhenSettled();
    bool refitWhenBack_ = false; // the normal state's fixed size waits for the window's return
    bool settledOnce_ = false;
    QTimer* settle_ = nullptr; // the window manager's steps back from the whole screen
    bool coverShowing_ = false;
    ui::ElapsedSteps coverSteps_;
};
