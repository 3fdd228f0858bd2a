// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/SnapRules.h"

#include "state/AppState.h"
#include "ui/Random.h"
#include "ui/Twips.h"

// A round starts at 25 points each; points only pass between the players and the pot, so PointsA +
// PointsB + Pot stays 50 and a player at 50 holds every point. A word of -1 marks a side with no
// word yet.
void SnapRules::reset()
{
    PointsA = 25;
    PointsB = 25;
    Pot = 0;
    FlashPhase = false;
    LeftWord = -1;
    RightWord = -1;
    SnapsOpen = false;
    Paused = false;
    clearSides();
}

SnapRules::Change SnapRules::change()
{
    if (Pot == 50)
        return Change::PotFull;
    Pot = int16_t(Pot + 1);
    // The side's player pays the point, or the other one when that player has none: PointsA 0 and
    // PointsB 7 on a left change leaves PointsB at 6.
    auto takePoint = [](int16_t& first, int16_t& other) {
        if (first < 1)
            other = int16_t(other - 1);
        else
            first = int16_t(first - 1);
    };
    const bool right = FlashPhase;
    if (right)
        takePoint(PointsB, PointsA);
    else
        takePoint(PointsA, PointsB);
    SnapsOpen = true;
    ui::seedRandomFromClock();
    int16_t& word = right ? RightWord : LeftWord;
    const int16_t previous = word;
    // The side never repeats its own last word but may draw the other side's, which is what makes
    // a match.
    word = int16_t(ui::drawUntil(9, [previous](int n) { return n != previous; }));
    (right ? RightShown : LeftShown) = true;
    FlashPhase = !FlashPhase;
    return right ? Change::Right : Change::Left;
}

int16_t SnapRules::snapKeyOf(int code)
{
    const AppState& s = appState();
    if (code >= 97 && code <= 122)
        code -= 32;
    if (code == s.PlayerKeyA || (code == s.PlayerKeyB && s.TwoPlayers))
        return int16_t(code);
    return 0;
}

SnapRules::Judgement SnapRules::judge(int16_t key)
{
    AppState& s = appState();
    SnapsOpen = false;
    SnapKey = key;
    const bool right = match();
    const bool byA = key == s.PlayerKeyA;
    int winner;
    // A right snap by A, or a wrong one by anyone else, gives A the pot; the computer's key on a
    // match gives it to B.
    if (right == byA) {
        PointsA = int16_t(PointsA + Pot);
        winner = 1;
    } else {
        PointsB = int16_t(PointsB + Pot);
        winner = 2;
    }
    Pot = 0;
    return {right, winner};
}

int SnapRules::winner() const
{
    return PointsA == 50 ? 1 : PointsB == 50 ? 2 : 0;
}

int SnapRules::computerDelay(int snapInterval, int difficulty)
{
    switch (difficulty) {
    case 1: return snapInterval * 9 / 10;
    case 2: return snapInterval * 6 / 10;
    default: return ui::roundHalfEven(snapInterval * 3.5) / 10;
    }
}
