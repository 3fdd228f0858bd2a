#pragma once
// "Galgen": hangman on a German word from a random topic, with spoken letters.
#include <array>

#include "games/GameScreen.h"
#include "ui/Controls.h"

class Hangman : public GameScreen {
    Q_OBJECT
public:
    Hangman();

    ui::Button* Command1 = nullptr; // Beginnen
    ui::Button* Command2 = nullptr; // Stop
    ui::Button* Command5 = nullptr; // Optionen
    ui::Button* Command7 = nullptr; // Notizen
    ui::Button* Command8 = nullptr; // Menü
    // The letters, indexed by the capital's character code: Letter[65] is "A".
    std::array<ui::Button*, 91> Letter{};
    QLabel* HangmanFrame = nullptr; // the gallows and the figure
    QLabel* PictureBox = nullptr;   // the hint, and the word's picture at the end
    QLabel* Label1 = nullptr;       // the word as guessed so far

    ui::Timer* Timer1 = nullptr; // the start kick: resets the screen

    ui::Timer* startKick() override { return Timer1; }

    void reset(); // Timer1 tick
    void SetLetterCaptions();
    void optionen();
    void notizen();
    void menu();
};
