// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whose turn it is in the two-player topic games, written once for all of them. Plain C++: the
// rule classes build on it and are tested without a screen.
#include <QString>
#include <cstdint>

class TurnRules {
public:
    // The name the player set-up gives the computer; whichever player bears it is played by the
    // computer.
    static const QString ComputerName;

    // Who won the last Memory or Ticktacktoe game: 0 nobody yet, 1 player A, 2 player B, 3 a
    // draw. The two games share it, so the loser of either starts the next game of either.
    static inline int16_t LastWinner = 0;

    // The player after `player`: 1 and 2 take turns, and 1 follows nobody (0).
    static int16_t next(int player) { return player >= 2 ? int16_t(1) : int16_t(player + 1); }
    // The name of player 1 or 2.
    static QString nameOf(int player);
    static bool isComputer(const QString& name) { return name == ComputerName; }
    // Whether the computer makes the move of the player whose turn it is.
    bool computerToMove() const;
    // The turn passes to the other player.
    void passTurn();

    int16_t CurrentPlayer = 0; // whose turn it is: 1 player A, 2 player B
    int16_t PointsA = 0;
    int16_t PointsB = 0;
};
