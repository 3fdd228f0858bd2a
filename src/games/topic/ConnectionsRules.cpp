// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/ConnectionsRules.h"

#include "ui/Random.h"

namespace {
// The eight lines in the order they are checked: rows, columns, diagonals.
constexpr int Lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
} // namespace

// Deals Order and WordOrder as two separate draws, so a word's square and its word box differ, and
// squareOfBox joins them again.
void ConnectionsRules::start()
{
    ui::drawDistinct(Order.data(), 9, 9, true);
    ui::drawDistinct(WordOrder.data(), 9, 9, true);
    Board.fill(0);

    // The loser of the last game starts. A winner of 1 gives 2, and a winner of 2 gives 3, which
    // wraps to 1. After a draw (3), or with no game yet (0), the player after the last starter
    // goes first: StartingPlayer 0 gives 1, 1 gives 2, and 2 gives 3, which wraps to 1.
    int first = (LastWinner == 1 || LastWinner == 2) ? LastWinner + 1 : StartingPlayer + 1;
    if (first > 2)
        first = 1;
    CurrentPlayer = int16_t(first);
    StartingPlayer = int16_t(first);
    MoveNumber = 1;
    LastWinner = 0;
}

int ConnectionsRules::squareOfBox(int k) const
{
    for (int i = 0; i < 9; ++i)
        if (Order[i] == WordOrder[k])
            return i;
    // Falls back to the last square when no square shows the word of box k.
    return 8;
}

int ConnectionsRules::lineOwner() const
{
    int owner = 0;
    for (const auto& line : Lines)
        for (int16_t player : {int16_t(1), int16_t(2)})
            if (Board[line[0]] == player && Board[line[1]] == player && Board[line[2]] == player)
                owner = player;
    return owner;
}

ConnectionsRules::Claim ConnectionsRules::claim(int square)
{
    // A taken square leaves the board, MoveNumber and the turn unchanged.
    if (Board[square] > 0)
        return Claim::Taken;
    Board[square] = CurrentPlayer;
    MoveNumber = int16_t(MoveNumber + 1);
    LastWinner = int16_t(lineOwner());
    // Nine claims bring MoveNumber from 1 to 10. A full board with no line is the draw, coded 3.
    if (LastWinner == 0 && MoveNumber == 10)
        LastWinner = 3;
    if (LastWinner > 0)
        return Claim::Over;
    passTurn();
    return Claim::Next;
}
