// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/HangmanRules.h"

#include "wordsets/WordSet.h"

bool HangmanRules::isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

int HangmanRules::letterOfKey(int code)
{
    // Small letters 97..122 are moved down by 32 to their capitals, so 'a' (97) gives 65. Any
    // other code outside 65..90 gives 0; for example 'ä' (228) stays 228 here and then returns 0.
    if (code >= 97 && code <= 122)
        code -= 32;
    return code >= 'A' && code <= 'Z' ? code : 0;
}

void HangmanRules::newWord(int wordIndex, const QString& word, bool capitals)
{
    WordIndex = int16_t(wordIndex);
    TargetWord = capitals ? wordInCapitals(word) : word;
    RevealedWord = TargetWord;
    // Only A to Z and a to z are hidden. ß, umlauts, blanks and hyphens stay visible in
    // RevealedWord from the start.
    for (QChar& c : RevealedWord)
        if (isLetter(c))
            c = u'-';
    WrongGuesses = 0;
    clearTried();
}

void HangmanRules::clearTried() { tried_.fill(false); }

bool HangmanRules::tried(int c) const { return c >= 'A' && c <= 'Z' && tried_[size_t(c - 'A')]; }

HangmanRules::Verdict HangmanRules::judge(int c)
{
    bool found = false;
    for (int i = 0; i < TargetWord.size(); ++i) {
        const char16_t u = TargetWord.at(i).unicode();
        // c is a capital's code, so the test u == c || u == c + 32 finds both the capital and the
        // small form. Each place keeps the target's own case in RevealedWord.
        if (u == c || u == c + 32) {
            RevealedWord[i] = TargetWord.at(i);
            found = true;
        }
    }
    if (c >= 'A' && c <= 'Z')
        tried_[size_t(c - 'A')] = true;
    if (found)
        return RevealedWord == TargetWord ? Verdict::Won : Verdict::Found;
    // A letter found nowhere counts as one more wrong guess. After the eighth, lost() is true and
    // the verdict is Lost.
    ++WrongGuesses;
    return lost() ? Verdict::Lost : Verdict::Wrong;
}
