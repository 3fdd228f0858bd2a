// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of "Rate mal !" without its screen: the hidden sequence of pictures, whose turn and
// which picture comes next, judging an answer, the score and the end, and the word the computer
// types.
#include <QString>
#include <array>
#include <cstdint>

#include "games/topic/TurnRules.h"

class GuessingRules : public TurnRules {
public:
    // Order(p): the word of the p-th picture of the sequence.
    std::array<int16_t, 9> Order{};
    std::array<bool, 9> Guessed{};      // by word: named and out of the sequence
    std::array<int16_t, 9> TimesSeen{}; // by word: uncovered without ending the game
    int16_t Position = -1;              // index into Order of the picture in play
    int16_t LastWord = -1;              // the previous turn's word

    // A new game: the sequence drawn (each draw reseeded from the clock), nothing named or seen,
    // no points, no picture in play yet.
    void start();
    // The next turn: the other player's, on the next picture of the sequence not yet named (the
    // game ends before all nine are, so one is always left).
    void nextTurn();
    // The word of the picture in play.
    int word() const { return Order[Position]; }
    // Judges the answers to the picture in play (a person's and the computer's; one of them is
    // empty): its word in small or capital letters scores for the player and takes the picture
    // out of the sequence. Returns whether it was right; `over` tells whether that was the ninth
    // point, which ends the game.
    bool judge(const QString& typed, const QString& computerTyped, bool& over);
    // The winner of a finished game: 1 or 2 (nine points cannot be shared equally).
    int winner() const;

    // The word the computer types, its answer begun with `typed`. The expert names a picture seen
    // twice before; otherwise a word is drawn (after one reseeding) until it fits: at levels 2
    // and 3 one not named yet; not the last turn's word until only one point is missing; and
    // starting with what is typed.
    int computerGuess(const QString& typed, int difficulty) const;
};
