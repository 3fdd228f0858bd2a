// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player set-up: one or two players, their names and their Snap keys, typed on the real
// keyboard or on an on-screen keyboard of large keys.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/Controls.h"
#include "ui/Timer.h"

class GetNames : public QWidget {
    Q_OBJECT
public:
    GetNames();

    QGroupBox* Frame1 = nullptr;     // the frame around the two choices
    QRadioButton* Option1 = nullptr; // " 1 Spieler"
    QRadioButton* Option2 = nullptr; // " 2 Spieler"
    QLabel* Label1 = nullptr;        // "Name des ersten Spielers?"
    QLabel* Label2 = nullptr;        // "Name des zweiten Spielers?"
    QLabel* Label3 = nullptr;        // "Taste?" of player A
    QLabel* Label4 = nullptr;        // "Taste?" of player B
    QLabel* Label5 = nullptr;        // "(höchstens 25 Buchstaben)", the names' length
    std::array<QLineEdit*, 4> TextBox{}; // names A and B, keys A and B
    ui::Button* Command1 = nullptr;      // OK
    ui::Button* Command2 = nullptr;      // Cancel
    ui::Button* Command3 = nullptr;      // shows or hides the on-screen keyboard
    ui::Timer* Timer2 = nullptr;         // start timer: fills the dialog once it is up
    QWidget* Picture2 = nullptr;         // holds the on-screen keyboard
    // The on-screen keys by the character code they type; 0 Enter, 1 cursor left, 2 cursor
    // right, 3 delete. The other places are empty.
    std::array<ui::Button*, 123> Letter{};

    // The box that last had the focus (0..3), which the on-screen keyboard types into; -1 right
    // after opening.
    int16_t CurrentBox = -1;

    // The dialog's height in twips: 2610 when created, 2700 with the keyboard hidden, 3885
    // with it shown.
    int heightTwips() const { return heightTwips_; }

    void okClicked();
    void cancelClicked();
    void keyboardButton();
    void letterClicked(int n);
    void chooseOnePlayer();
    void chooseTwoPlayers();
    // OK is enabled when the boxes this game needs are filled.
    void applyOkRule();
    // A game's start-up opens the set-up for missing players: the key fields only where the game
    // plays with keys, OK disabled until the boxes are filled, and the first name box empty when
    // there is no first player.
    void prepareForStart(bool keyFields);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The game that opened the set-up plays with keys (its hook).
    bool keyFields() const;
    void opening();
    void textChanged(int box);
    bool nameBoxKey(int box, QKeyEvent* e);
    bool keyBoxKey(int box, QKeyEvent* e);
    void focusBox(int box);
    void showKeyboard(bool shown);
    void setHeightTwips(int h);
    bool okEnabled() const;
    static bool startsWord(const QLineEdit* box, bool onScreen);
    static bool isSmallLetter(QChar c);
    static QString textBeforeCursor(const QLineEdit* box);

    int heightTwips_ = 2610;
    bool twoPlayersAtOpening_ = true;
    bool keyboardAtOpening_ = false;
};
