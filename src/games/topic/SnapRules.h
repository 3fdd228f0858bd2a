// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of "Schnipp Schnapp" without its screen: the pictures changing side by side, the pot
// that grows with every change, the points it costs, judging a snap, pausing and the end.
#include <cstdint>

class SnapRules {
public:
    int16_t LeftWord = -1;
    int16_t RightWord = -1;
    bool LeftShown = false;  // the left side shows its word
    bool RightShown = false; // the right side shows its word
    bool SnapsOpen = false;  // a snap is taken
    bool Paused = false;     // the round waits for Weiter
    int16_t SnapKey = 0;     // the key of the last snap
    int16_t PointsA = 25;
    int16_t PointsB = 25;
    int16_t Pot = 0;         // the points played into the middle since the last snap
    bool FlashPhase = false; // the right side changes next

    // A new round: 25 points each, an empty pot, the left side first, both sides empty.
    void reset();
    // Both sides emptied (after a snap, or at the end).
    void clearSides() { LeftShown = RightShown = false; }

    enum class Change { Left, Right, PotFull };
    // The next change of picture: with a full pot the game ends without a winner (PotFull);
    // otherwise the pot grows by one point paid by the side's player (by the other one when that
    // player has none), and the side draws a word other than its last (after one reseeding).
    Change change();
    // Both sides show the same word.
    bool match() const { return LeftWord == RightWord && LeftShown && RightShown; }

    // The snap key of a key press with its Windows-1252 code, 0 for none: a letter counts in
    // either case, and player B's key only when a person plays B.
    static int16_t snapKeyOf(int code);
    // A key that snaps for the computer; its own key "?" is only a name on the screen.
    static constexpr int16_t ComputerSnapKey = 1;

    struct Judgement {
        bool right;
        int potWinner; // 1 or 2
    };
    // Judges a snap by `key`: a right snap wins the pot for the snapper, a wrong one for the other
    // player. The pot is empty afterwards and snaps are closed.
    Judgement judge(int16_t key);
    // 1 or 2 for the player who reached 50 points, else 0.
    int winner() const;

    // The computer's delay for SnapInterval and Difficulty, in ms.
    static int computerDelay(int snapInterval, int difficulty);
};
