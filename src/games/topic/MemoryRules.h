// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the pairs game without its screen: the deal, turning boxes over, judging two
// open boxes, the score and the end, and the computer's choice of boxes.
#include <array>
#include <cstdint>
#include <utility>

#include "games/topic/TurnRules.h"

class MemoryRules : public TurnRules {
public:
    using Boxes = std::array<int16_t, 18>;

    // Order(i): the item behind box i; items n and n + 9 picture word n.
    Boxes Order{};
    Boxes BoxState{};  // 0 covered, 1 turned over in this turn, 2 won
    Boxes TimesSeen{}; // how often each box was turned over in this game, by either player
    int16_t FirstBox = -1;
    int16_t SecondBox = -1;

    // Every box covered and unseen.
    void reset();
    // A new game: the items dealt (each draw reseeded from the clock), no points, no box open,
    // and the player who did not win the last game to begin.
    void start();
    // Box i may be turned over: it is covered (and exists).
    bool turnable(int i) const { return i >= 0 && i < 18 && BoxState[i] == 0; }
    // Turns box i over; true when it is the second box of the turn, which is then judged.
    bool turnOver(int i);
    // The two open boxes hide one word.
    bool openPair() const { return isPair(Order, FirstBox, SecondBox); }
    // No pair: both boxes covered again and the turn passes.
    void miss();
    // A pair: both boxes won by the player, who goes again once the news is shown (closeTurn).
    // True when it was the last pair: the game is over and LastWinner is the player with more
    // pairs.
    bool win();
    // After a won pair: no box open, the same player's turn.
    void closeTurn();
    // The word pictured behind box i.
    int wordAt(int i) const { return wordOf(Order[i]); }

    // Boxes i and j hide the two pictures of one word.
    static bool isPair(const Boxes& order, int i, int j);
    // The computer's two boxes: a known pair, lowest first box first; otherwise a random covered
    // box and its partner when that is known, else a second random covered box. A box is known
    // once it has been seen 4 - difficulty times. {-1, -1} with fewer than two covered boxes.
    static std::pair<int, int> computerChoice(const Boxes& order, const Boxes& state, const Boxes& seen,
                                              int difficulty);
    // The word whose picture an item of Order is.
    static int wordOf(int item) { return item < 9 ? item : item - 9; }
};
