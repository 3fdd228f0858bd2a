#pragma once
// "Puzzlespiel": name the picture while jigsaw pieces are lifted one by one.
#include <QLineEdit>

#include "games/GameScreen.h"
#include "ui/Controls.h"

class Jigsaw : public GameScreen {
    Q_OBJECT
public:
    Jigsaw();

    ui::Button* Command1 = nullptr; // Beginnen
    ui::Button* Command2 = nullptr; // Stop
    ui::Button* Command3 = nullptr; // OK: submits the attempt
    ui::Button* Command5 = nullptr; // Optionen
    ui::Button* Command7 = nullptr; // Notizen
    ui::Button* Command8 = nullptr; // Menü
    QLabel* PictureBox = nullptr;   // the picture area
    QLabel* Picture2 = nullptr;     // the curtain inside it
    QLineEdit* TextBox = nullptr;   // the answer field
    QLabel* Label1 = nullptr;       // "Score:"
    QLabel* MyScore = nullptr;

    ui::Timer* Timer1 = nullptr; // the start kick: resets the screen

    ui::Timer* startKick() override { return Timer1; }

    void reset(); // Timer1 tick
    void optionen();
    void notizen();
    void menu();
};
