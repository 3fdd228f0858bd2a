// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's choice of square in "Ticktacktoe". Squares are numbered 0..8 row by row from the
// top left; on the board 0 is free, 1 the person's and 2 the computer's.
#include <array>
#include <cstdint>

// The square the computer takes: a line of its own to complete, then (levels 2 and 3) the
// opponent's line to block, then (level 3, moves 1 to 6) the opening rules, and otherwise a free
// square by chance. Random draws go through ui::random(). Returns -1 only for a full board.
int computerSquare(const std::array<int16_t, 9>& board, int moveNumber, int difficulty);
