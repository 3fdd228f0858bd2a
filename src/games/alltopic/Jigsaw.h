// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Puzzlespiel": name the picture while jigsaw pieces are lifted one by one. Ten pictures a game,
// each from a random topic; the fewer attempts, the more points.
#include <QLineEdit>
#include <array>
#include <cstdint>

#include "games/alltopic/JigsawAnswer.h"
#include "games/alltopic/JigsawPieces.h"
#include "games/alltopic/JigsawRules.h"
#include "games/alltopic/OnePlayerGame.h"

class Jigsaw : public OnePlayerGame {
    Q_OBJECT
public:
    OptionsFace optionsFace() const override
    {
        OptionsFace f = OnePlayerGame::optionsFace();
        f.keyboardChoice = true;
        return f;
    }
    Jigsaw();

    ui::Button* Command3 = nullptr; // OK: submits the attempt
    QLabel* PictureBox = nullptr;   // the picture area: the word's picture, the pieces, the curtain
    QLabel* Picture2 = nullptr;     // the curtain inside it
    std::array<QLabel*, jigsaw::PieceCount> Cover{}; // the green pieces over the picture
    std::array<QLabel*, jigsaw::PieceCount> Piece{}; // the outline of a lifted piece
    // The outline of all twelve pieces at the end of a picture (the control "Jigsaw", which
    // cannot share the name of its screen's class).
    QLabel* JigsawOutline = nullptr;
    QLabel* Picture1 = nullptr; // white panel of the topic
    QLabel* Label3 = nullptr;   // "Thema: " and the short title
    QLineEdit* TextBox = nullptr; // the answer field
    QWidget* GermanChars = nullptr;
    std::array<ui::Button*, 4> Char{}; // ä ö ü ß; each tag holds the small letter's code
    QWidget* Picture3 = nullptr;       // the on-screen keyboard
    std::array<ui::Button*, 91> Letter{}; // Letter[65] .. Letter[90], by the capital's code
    QLabel* Label1 = nullptr;             // "Score:"
    QLabel* MyScore = nullptr;

    ui::Timer* Timer1 = nullptr;           // the start kick: resets the screen
    ui::Timer* TimerShowPicture = nullptr; // the curtain moving down
    ui::Timer* Timer2 = nullptr;           // one more piece after a wrong attempt
    ui::Timer* TimerEndGame = nullptr;     // the result of a picture

    int16_t LastTopicIndex = 0;

    ui::Timer* startKick() override { return Timer1; }

    void reset() override; // Timer1 tick
    void SetKeyCaptions();
    void beginnen() override;
    void NewPicture();
    void showPictureTick();
    void submit(); // Enter or OK while an attempt may be typed
    void CheckAnswer();
    void liftTick(); // Timer2 tick
    void EndPicture();
    void endGameTick();
    void letterClicked(int c);
    void charClicked(int k);

    // The game as it stands: the answer, the pieces lifted, the attempt and the score.
    const JigsawRules& rules() const { return rules_; }

    // The message of a picture named at attempt a (1..10), and its tool tip.
    static QString attemptMessage(int a);
    static QString attemptTip(int a);

protected:
    void afterOptions() override;
    void beforeMenu() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::ElapsedSteps curtain_; // the curtain moves by the clock, its timer only repaints
    jigsaw::AnswerField field_;
    JigsawRules rules_;
    // Every piece as the rules have it: a lifted one shows its outline instead of its cover.
    void showPieces();
    void showField();
    void placeTitle();
    void drawPieces(); // the covers and outlines at the window's factor
    bool answerKey(QKeyEvent* e);
    void applyRule(bool refused);
};
