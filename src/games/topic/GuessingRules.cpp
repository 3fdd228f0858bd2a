// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/GuessingRules.h"

#include "state/AppState.h"
#include "ui/Random.h"

void GuessingRules::start()
{
    ui::drawDistinct(Order.data(), 9, 9, true);
    Guessed.fill(false);
    TimesSeen.fill(0);
    PointsA = 0;
    PointsB = 0;
    Position = -1;
    LastWord = -1;
}

// Hands the turn to the other player, then remembers the word just played before moving on. At the
// start, Position is -1, so the first turn sets no LastWord.
void GuessingRules::nextTurn()
{
    passTurn();
    if (Position >= 0)
        LastWord = Order[Position];
    // Walks forward at most nine places, wrapping from 8 to 0, and stops on the first picture not
    // yet named. For example, from Position 8 with Order[0] named and Order[1] not, it stops at 1.
    for (int step = 0; step < 9; ++step) {
        Position = int16_t(Position + 1);
        if (Position > 8)
            Position = 0;
        if (!Guessed[Order[Position]])
            break;
    }
}

bool GuessingRules::judge(const QString& typed, const QString& computerTyped, bool& over)
{
    AppState& s = appState();
    const int w = word();
    auto matches = [&](const QString& answer) { return answer == s.Words[w] || answer == s.WordsUpper[w]; };
    const bool right = matches(typed) || matches(computerTyped);
    if (right) {
        int16_t& points = CurrentPlayer == 1 ? PointsA : PointsB;
        points = int16_t(points + 1);
        Guessed[w] = true;
    }
    // The game ends when nine points are scored in all; a picture uncovered on that final answer
    // is not added to TimesSeen.
    over = PointsA + PointsB == 9;
    if (!over)
        TimesSeen[w] = int16_t(TimesSeen[w] + 1);
    return right;
}

int GuessingRules::winner() const
{
    // Returns 1 only when player A has strictly more points; otherwise it returns 2.
    return PointsB < PointsA ? 1 : 2;
}

int GuessingRules::computerGuess(const QString& typed, int difficulty) const
{
    const int right = word();
    if (difficulty == 3 && TimesSeen[right] > 1)
        return right;
    ui::seedRandomFromClock();
    const AppState& s = appState();
    // At eight points only one picture is left, and a missed answer brings it back on the next
    // turn, so the last turn's word must stay allowed.
    const bool lastAllowed = PointsA + PointsB >= 8;
    // The right word always fits, so a working source ends the drawing soon.
    return ui::drawUntil(
        9,
        [&](int n) {
            return !(difficulty >= 2 && Guessed[n]) && !(n == LastWord && !lastAllowed) && s.Words[n].startsWith(typed);
        },
        false, right);
}
