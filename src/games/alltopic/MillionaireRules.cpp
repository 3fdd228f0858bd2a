// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/MillionaireRules.h"

#include <algorithm>

#include "ui/Random.h"

namespace {
const char* const Amounts[MillionaireRules::Questions + 1] = {
    "0",      "100",    "200",    "300",     "500",     "1.000",   "2.000",   "4.000",
    "8.000", "16.000", "32.000", "64.000", "125.000", "250.000", "500.000", "1 Million",
};
} // namespace

// Without a picture word, all four words are drawn distinct at once. With one, slot 0 is fixed and
// each of slots 1..3 is redrawn until it is absent from the slots before it. The search runs over
// begin..begin+i, so i=2 checks slots 0 and 1.
void MillionaireRules::drawQuestion(int wordCount, int pictureWord)
{
    if (pictureWord < 0) {
        ui::drawDistinct(QuestionWords.data(), 4, wordCount);
    } else {
        QuestionWords[0] = int16_t(pictureWord);
        for (size_t i = 1; i < 4; ++i)
            QuestionWords[i] = int16_t(ui::drawUntil(
                wordCount, [&](int v) { return std::find(QuestionWords.begin(), QuestionWords.begin() + i, v) == QuestionWords.begin() + i; },
                false, 0));
    }
    // BoxOrder becomes an arrangement of 0..3, and RightBox is where the 0 (the picture's word)
    // landed. For example, BoxOrder {2,0,3,1} gives RightBox 1.
    ui::drawDistinct(BoxOrder.data(), 4, 4);
    for (int i = 0; i < 4; ++i)
        if (BoxOrder[size_t(i)] == 0)
            RightBox = int16_t(i);
    // Set to -1 so that the first showNextBox returns box 0 and allShown becomes true on the
    // fourth.
    ShownBox = -1;
}

MillionaireRules::Verdict MillionaireRules::judge()
{
    if (ChosenBox != RightBox)
        return Verdict::Wrong;
    // Only a right answer counts. For example, the fifteenth right answer takes CorrectCount from
    // 14 to 15, which is not below Questions, so the verdict is Millionaire.
    CorrectCount = int16_t(CorrectCount + 1);
    return CorrectCount < Questions ? Verdict::Right : Verdict::Millionaire;
}

void MillionaireRules::FindWinnings()
{
    // The Amounts table has Questions+1 entries, so every count from 0 to 15 has its text; for
    // example, 5 gives "1.000".
    if (CorrectCount >= 0 && CorrectCount <= Questions)
        Winnings = QString::fromUtf8(Amounts[CorrectCount]);
}
