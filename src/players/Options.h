// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: the computer's level, Snap's speed, the word display of noughts and crosses
// and of the guessing game, capital or small letters, and the on-screen keyboard. It shows only
// what matters for the game that is open. Note explains the letter-case choice where it affects
// only the on-screen keyboard.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include "ui/Controls.h"
#include "ui/Timer.h"

class Options : public QWidget {
    Q_OBJECT
public:
    Options();

    QGroupBox* Frame1 = nullptr; // "Schwierigkeitsniveau"
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QGroupBox* Frame2 = nullptr; // Snap's speed
    QLabel* Label1 = nullptr;    // "Langsam"
    QLabel* Label2 = nullptr;    // "Schnell"
    // Slow on the left, fast on the right: value v gives SnapInterval = 3500 - v.
    QSlider* HScroll1 = nullptr;
    QWidget* Picture2 = nullptr; // the word display of noughts and crosses and of guessing
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QWidget* Picture1 = nullptr; // capital or small letters
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr;
    ui::Button* Command3 = nullptr; // Note
    QCheckBox* Check3 = nullptr;    // " Tastatur zeigen"
    QCheckBox* Check4 = nullptr;    // " Verpasste Wörter öfter", kept per learner
    ui::Button* Command1 = nullptr; // OK
    ui::Button* Command2 = nullptr; // Cancel
    ui::Timer* Timer1 = nullptr;    // start timer: armed by the opener

    void okClicked();
    void cancelClicked();
    void noteClicked();

private:
    void opening();
};

class Note : public QWidget {
    Q_OBJECT
public:
    Note();
    QLabel* Label1 = nullptr;
    ui::Button* Command1 = nullptr; // OK
};
