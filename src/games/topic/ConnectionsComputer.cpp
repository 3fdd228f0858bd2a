// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/ConnectionsComputer.h"

#include <initializer_list>

#include "ui/Random.h"

namespace {

using Board = std::array<int16_t, 9>;

constexpr int16_t Free = 0;
constexpr int16_t Opponent = 1;
constexpr int16_t Computer = 2;

// Two squares of a line and the third one that completes it. Where two lines could be completed,
// the earlier pattern wins.
struct Pattern {
    int p, q, t;
};
constexpr Pattern WinPatterns[24] = {
    {7, 8, 6}, {6, 8, 7}, {6, 7, 8}, {5, 8, 2}, {4, 8, 0}, {4, 6, 2}, {4, 7, 1}, {4, 5, 3},
    {3, 5, 4}, {3, 4, 5}, {3, 6, 0}, {2, 6, 4}, {2, 4, 6}, {2, 8, 5}, {2, 5, 8}, {1, 7, 4},
    {1, 4, 7}, {1, 2, 0}, {0, 8, 4}, {0, 4, 8}, {0, 6, 3}, {0, 3, 6}, {0, 2, 1}, {0, 1, 2},
};

int lineToComplete(const Board& b, int16_t owner)
{
    for (const Pattern& w : WinPatterns)
        if (b[w.p] == owner && b[w.q] == owner && b[w.t] == Free)
            return w.t;
    return -1;
}

bool isCorner(int s) { return s == 0 || s == 2 || s == 6 || s == 8; }

// Moves 1 to 6 of an expert: take a corner, answer the opponent's first square, and set up two
// threats at once. -1 when no rule applies.
int openingSquare(const Board& b, int m)
{
    auto holds = [&b](int s) { return b[s] == Computer; };
    auto opponentHolds = [&b](int s) { return b[s] == Opponent; };
    auto isFree = [&b](int s) { return b[s] == Free; };

    switch (m) {
    case 1: {
        int s;
        do
            s = ui::randomBelow(9);
        while (!isCorner(s));
        return s;
    }
    case 2:
        if (opponentHolds(0) || opponentHolds(2) || opponentHolds(6) || opponentHolds(8))
            return 4;
        if (opponentHolds(4))
            return 2;
        if (opponentHolds(1) || opponentHolds(5))
            return 6;
        return 2;
    case 3: {
        int freeCorners = 0;
        for (int c : {0, 2, 6, 8})
            freeCorners += isFree(c) ? 1 : 0;
        if (freeCorners == 3 && isFree(4))
            return 4;
        if (holds(0))
            return isFree(8) ? 8 : 6;
        if (holds(2))
            return isFree(6) ? 6 : 0;
        if (holds(6))
            return isFree(2) ? 2 : 8;
        if (holds(8))
            return isFree(0) ? 0 : 2;
        return -1;
    }
    case 4:
        for (int s : {4, 1, 3})
            if (isFree(s))
                return s;
        return -1;
    case 5: {
        // Each rule takes a free corner that makes two threats at once: the two squares held,
        // another square that must be free (-1: none) and the corner taken, which must be free too.
        struct Rule {
            int held1, held2, alsoFree, square;
        };
        static constexpr Rule rules[20] = {
            {0, 4, 1, 2},  {0, 4, 3, 6},  {2, 4, 1, 0},  {2, 4, 5, 8},  {6, 4, 3, 0},
            {6, 4, 7, 8},  {8, 4, 7, 6},  {8, 4, 5, 2},  {0, 8, -1, 2}, {0, 8, -1, 6},
            {0, 6, -1, 2}, {0, 6, -1, 8}, {0, 2, -1, 6}, {0, 2, -1, 8}, {2, 6, -1, 0},
            {2, 6, -1, 8}, {2, 8, -1, 0}, {2, 8, -1, 6}, {6, 8, -1, 0}, {6, 8, -1, 2},
        };
        for (const Rule& r : rules)
            if (holds(r.held1) && holds(r.held2) && (r.alsoFree < 0 || isFree(r.alsoFree)) && isFree(r.square))
                return r.square;
        return -1;
    }
    case 6:
        if (holds(0) && isFree(4) && isFree(8))
            return 8;
        if (holds(2) && isFree(4) && isFree(6))
            return 6;
        if (holds(6) && isFree(4) && isFree(2))
            return 2;
        if (holds(8) && isFree(4) && isFree(0))
            return 0;
        return -1;
    default:
        return -1;
    }
}

} // namespace

int computerSquare(const Board& board, int moveNumber, int difficulty)
{
    // A step that named a taken square would make the computer's click beep and hand the person
    // the computer's turn; such a step gives way to the next one instead.
    auto takes = [&board](int s) { return s >= 0 && s < 9 && board[s] == Free; };

    int square = lineToComplete(board, Computer);
    if (takes(square))
        return square;
    if (difficulty >= 2) {
        square = lineToComplete(board, Opponent);
        if (takes(square))
            return square;
    }
    if (difficulty >= 3) {
        square = openingSquare(board, moveNumber);
        if (takes(square))
            return square;
    }

    bool anyFree = false;
    for (int16_t owner : board)
        anyFree = anyFree || owner == Free;
    if (!anyFree)
        return -1;
    ui::seedRandomFromClock();
    do
        square = ui::randomBelow(9);
    while (board[square] != Free);
    return square;
}
