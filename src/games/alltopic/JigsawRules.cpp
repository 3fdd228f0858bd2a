// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/JigsawRules.h"

#include "ui/Random.h"

namespace {
// The two middle pieces of the middle row: the start never shows them, so the picture's heart
// stays hidden.
constexpr int MiddleLeft = 5;
constexpr int MiddleRight = 6;
} // namespace

void JigsawRules::newGame()
{
    Score = 0;
    PictureCount = 0;
}

void JigsawRules::nextPicture()
{
    ++PictureCount;
    coverAll();
}

void JigsawRules::newWord(int wordIndex, const QString& answer)
{
    WordIndex = int16_t(wordIndex);
    Answer = answer;
    Attempt = 1;
}

void JigsawRules::liftStartingPieces()
{
    ui::seedRandomFromClock();
    const int first = ui::drawUntil(
        PieceCount, [](int k) { return k != MiddleLeft && k != MiddleRight; }, false, 0);
    lifted_[size_t(first)] = true;
    const int second = ui::drawUntil(
        PieceCount, [first](int k) { return k != MiddleLeft && k != MiddleRight && k != first; }, false, 0);
    lifted_[size_t(second)] = true;
}

int JigsawRules::liftOneMore()
{
    ui::seedRandomFromClock();
    // At most eleven pieces are lifted before the tenth attempt, so one is always left.
    const int k = ui::drawUntil(PieceCount, [this](int k) { return !lifted(k); }, false, 0);
    lifted_[size_t(k)] = true;
    return k;
}

void JigsawRules::coverAll() { lifted_.fill(false); }

int JigsawRules::liftedCount() const
{
    int n = 0;
    for (bool l : lifted_)
        n += l ? 1 : 0;
    return n;
}

JigsawRules::Verdict JigsawRules::check(const QString& attempt)
{
    if (attempt == Answer) {
        Solved = true;
        return Verdict::Named;
    }
    const int a = Attempt;
    Attempt = int16_t(a + 1);
    if (a != LastAttempt)
        return Verdict::Wrong;
    Solved = false;
    return Verdict::Failed;
}

void JigsawRules::scorePicture()
{
    if (Solved)
        Score = int16_t(Score + LastAttempt + 1 - Attempt);
}
