#pragma once
// "Millionär": fifteen picture questions with four words each, on a money ladder up to a pretend
// million euros.
#include <array>

#include "games/GameScreen.h"
#include "ui/Controls.h"

class Millionaire : public GameScreen {
    Q_OBJECT
public:
    Millionaire();

    ui::Button* Command1 = nullptr; // Beginnen
    ui::Button* Command2 = nullptr; // Stop
    ui::Button* Command5 = nullptr; // Optionen
    ui::Button* Command7 = nullptr; // Notizen
    ui::Button* Command8 = nullptr; // Menü
    ui::Button* Command9 = nullptr; // Weiter, where Beginnen stands
    QLabel* PictureBox = nullptr;
    std::array<ui::ClickLabel*, 4> AnswerBox{};
    std::array<QLabel*, 15> Money{}; // the ladder, Money(0) at the bottom

    ui::Timer* Timer1 = nullptr; // the start kick: resets the screen

    ui::Timer* startKick() override { return Timer1; }

    void reset(); // Timer1 tick
    void ClearQuestion();
    void optionen();
    void notizen();
    void menu();
};
