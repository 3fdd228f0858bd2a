// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of "Galgen", without the screen: the word to guess, the letters tried and the wrong
// ones counted. A right letter shows wherever it stands; eight wrong letters lose the game, and
// the last letter found wins it.
#include <QString>
#include <array>
#include <cstdint>

class HangmanRules {
public:
    static constexpr int WrongLettersToLose = 8;

    int16_t WordIndex = 0;
    QString TargetWord;
    QString RevealedWord; // TargetWord with the letters not yet found as "-"
    int16_t WrongGuesses = 0; // also the parts of the figure drawn

    // A new game on word `wordIndex` of the set, written `word`: in capitals as the loader makes
    // them when `capitals` (ß stays), every letter hidden, no letter tried.
    void newWord(int wordIndex, const QString& word, bool capitals);
    // Every letter may be chosen again.
    void clearTried();
    // The letter with the capital's code c (65..90) has been judged in this game.
    bool tried(int c) const;

    enum class Verdict { Found, Won, Wrong, Lost };
    // Judges the letter c, which has not been tried: it shows wherever it stands in either case,
    // or it counts as wrong. Found and Wrong leave the game going on.
    Verdict judge(int c);
    // The end of a game: the whole word shows.
    void revealAll() { RevealedWord = TargetWord; }
    bool lost() const { return WrongGuesses >= WrongLettersToLose; }

    // A letter, hidden and guessed: A to Z and a to z. Everything else shows from the start.
    static bool isLetter(QChar c);
    // The capital's code (65..90) of a key's Windows-1252 code, small letters included; else 0.
    static int letterOfKey(int code);

private:
    std::array<bool, 26> tried_{};
};
