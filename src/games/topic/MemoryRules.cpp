// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/MemoryRules.h"

#include <algorithm>

#include "ui/Random.h"

namespace {
// A random box that fits, or -1 without a draw when none does.
template <class Fits>
int drawBox(Fits fits)
{
    // Scans first, so a draw begins only when at least one box fits; when none does, -1 comes back
    // without any draw.
    for (int v = 0; v < 18; ++v)
        if (fits(v))
            return ui::drawUntil(18, fits);
    return -1;
}
} // namespace

void MemoryRules::reset()
{
    BoxState.fill(0);
    TimesSeen.fill(0);
}

void MemoryRules::start()
{
    ui::drawDistinct(Order.data(), 18, 18, true);
    // The player after the last winner begins, wrapping from 3 back to 1: LastWinner 2 gives
    // CurrentPlayer 1.
    CurrentPlayer = int16_t(LastWinner + 1);
    if (CurrentPlayer > 2)
        CurrentPlayer = 1;
    PointsA = 0;
    PointsB = 0;
    FirstBox = -1;
    SecondBox = -1;
}

bool MemoryRules::turnOver(int i)
{
    BoxState[i] = 1;
    // TimesSeen counts every time a box is turned over, and it is what computerChoice uses to
    // judge which boxes it knows.
    TimesSeen[i] = int16_t(TimesSeen[i] + 1);
    if (FirstBox == -1) {
        FirstBox = int16_t(i);
        return false;
    }
    SecondBox = int16_t(i);
    return true;
}

void MemoryRules::miss()
{
    // Both indexes are set here, because judge returns early while either one is -1.
    BoxState[FirstBox] = 0;
    BoxState[SecondBox] = 0;
    FirstBox = -1;
    SecondBox = -1;
    passTurn();
}

bool MemoryRules::win()
{
    int16_t& points = CurrentPlayer == 1 ? PointsA : PointsB;
    points = int16_t(points + 1);
    BoxState[FirstBox] = 2;
    BoxState[SecondBox] = 2;
    if (PointsA + PointsB >= 9) {
        // Nine pairs cannot be shared equally.
        LastWinner = PointsB < PointsA ? int16_t(1) : int16_t(2);
        return true;
    }
    return false;
}

void MemoryRules::closeTurn()
{
    FirstBox = -1;
    SecondBox = -1;
}

bool MemoryRules::isPair(const Boxes& order, int i, int j)
{
    // Compares the items both ways, so the order of i and j does not matter: items 3 and 12 make a
    // pair. A box never pairs with itself.
    return order[i] == order[j] + 9 || order[j] == order[i] + 9;
}

std::pair<int, int> MemoryRules::computerChoice(const Boxes& order, const Boxes& state, const Boxes& seen,
                                                int difficulty)
{
    // A box never seen is never known, whatever the level.
    const int need = std::max(1, 4 - difficulty);
    auto covered = [&](int i) { return state[i] == 0; };
    auto known = [&](int i) { return covered(i) && seen[i] >= need; };
    // The outer loop stops at 16, because each j starts after i.
    for (int i = 0; i < 17; ++i) {
        if (!known(i))
            continue;
        for (int j = i + 1; j < 18; ++j)
            if (known(j) && isPair(order, i, j))
                return {i, j};
    }
    const int first = drawBox(covered);
    if (first < 0)
        return {-1, -1};
    for (int i = 0; i < 18; ++i)
        if (known(i) && isPair(order, first, i))
            return {first, i};
    // The second box must differ from the first; when the first box was the last one covered, the
    // result is {-1, -1}.
    const int second = drawBox([&](int v) { return covered(v) && v != first; });
    if (second < 0)
        return {-1, -1};
    return {first, second};
}
