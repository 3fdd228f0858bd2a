// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of "Ticktacktoe" without its screen: the deal of pictures and words, who starts,
// claiming a square, the lines and the end. Squares are numbered 0..8 row by row.
#include <array>
#include <cstdint>

#include "games/topic/TurnRules.h"

class ConnectionsRules : public TurnRules {
public:
    // Order(i): the word pictured on square i.
    std::array<int16_t, 9> Order{};
    // WordOrder(k): the word shown in word box k.
    std::array<int16_t, 9> WordOrder{};
    // Owner of each square: 0 free, 1 player A, 2 player B.
    std::array<int16_t, 9> Board{};
    int16_t MoveNumber = 0;     // 1 at the start, 10 after the ninth claim
    int16_t StartingPlayer = 0; // who moved first in the last game started

    // At the screen's load: a game won before makes its winner count as the last starter.
    ConnectionsRules() { StartingPlayer = LastWinner > 0 ? LastWinner : int16_t(0); }

    // A new game: pictures and words dealt (each draw reseeded from the clock), the board empty,
    // and the loser of the last game to move first; after a draw, or with no last game, the
    // player who did not start the last one.
    void start();
    // The square whose picture word box k names.
    int squareOfBox(int k) const;

    enum class Claim {
        Taken, // the square was claimed before: the same player chooses again
        Next,  // claimed; the other player's turn
        Over   // claimed, and the game is decided (LastWinner)
    };
    Claim claim(int square);
    // Who has three in a line: 1 or 2, 0 for nobody (player 2's line wins a tie of both).
    int lineOwner() const;

};
