// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Galgen": hangman on a German word from a random topic, with spoken letters. Each wrong letter
// adds a part to the hanged man; eight lose the game, and the lost figure swings.
#include <array>
#include <cstdint>

#include "games/alltopic/HangmanRules.h"
#include "games/alltopic/OnePlayerGame.h"

class Hangman : public OnePlayerGame {
    Q_OBJECT
public:
    Hangman();
    ~Hangman() override;

    // The letters, indexed by the capital's character code: Letter[65] is "A".
    std::array<ui::Button*, 91> Letter{};

    QWidget* HangmanFrame = nullptr; // draws the gallows; holds the figure
    // Man[0] is built up part by part; Man[1] and Man[2] swing a little and further to the left,
    // Man[3] and Man[4] to the right.
    std::array<QWidget*, 5> Man{};
    // The parts of Man[0], in the order wrong letters add them.
    QWidget* Head = nullptr;
    std::array<QWidget*, 3> Face{};    // two eyes and the nose, shown with the head
    std::array<QWidget*, 7> HangHim{}; // body, legs, arms, feet

    QLabel* PictureBox = nullptr; // the hint, and the word's picture at the end
    QLabel* Label2 = nullptr;     // "Thema: "
    QLabel* Label3 = nullptr;     // the short topic title
    QLabel* Label1 = nullptr;     // the word as guessed so far
    QLabel* Label4 = nullptr;     // hidden: measures the word's width

    ui::Timer* Timer1 = nullptr;       // the reset; the start kick
    ui::Timer* TimerVoice = nullptr;   // speaks the letter chosen
    ui::Timer* TimerCheck = nullptr;   // judges the letter that started it
    ui::Timer* TimerSwing = nullptr;   // the next swing pose of the lost figure
    ui::Timer* TimerEndGame = nullptr; // the whole word, its picture and its recording
    ui::Timer* TimerFinal = nullptr;   // the result dialog

    QString ShownText;    // the revealed word with a blank after each character
    int16_t CurrentLetter = 0; // the letter chosen last (65..90): the one spoken
    int16_t LetterToCheck = 0; // the letter whose check is pending: the one judged
    int16_t SwingStep = 0;
    int WordPoints = 20; // the word's font size in points

    ui::Timer* startKick() override { return Timer1; }

    void reset() override; // Timer1 tick; also Stop and the end of a game
    void beginnen() override;
    void SetLetterCaptions();
    void NewWord();
    void ShowWord();
    // A letter chosen by its button or its key: spoken, and judged when a letter may be judged.
    void chooseLetter(int code);
    void CheckLetter();
    void DrawNextPart();
    void swing();    // TimerSwing tick
    void endGame();  // TimerEndGame tick
    void showResult(); // TimerFinal tick
    // A key press with its Windows-1252 character code; true when it was a letter key.
    bool keyPress(int code);

    // The game as it stands: the word, the letters tried, the wrong ones.
    const HangmanRules& rules() const { return rules_; }

protected:
    void afterOptions() override;
    void beforeMenu() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HangmanRules rules_;
    // Every letter button enabled that the rules let the player choose.
    void showLetters();
};
