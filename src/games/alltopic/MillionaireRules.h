// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of "Millionär", without the screen: each question is the word of a picture and three
// other words of its set, shown in a shuffled order of the four boxes; every right answer climbs
// one step of the money ladder, the first wrong one ends the game, and so does the fifteenth right.
#include <QString>
#include <array>
#include <cstdint>

class MillionaireRules {
public:
    static constexpr int Questions = 15;

    int16_t CorrectCount = 0;
    // Entry 0 is the word of the picture, 1..3 three other words of the same set; all differ.
    std::array<int16_t, 4> QuestionWords{};
    // Answer box i shows QuestionWords[BoxOrder[i]].
    std::array<int16_t, 4> BoxOrder{};
    int16_t RightBox = 0; // the box whose BoxOrder is 0
    int16_t ChosenBox = 0;
    int16_t ShownBox = -1; // the box filled last while the words appear
    QString Winnings;

    void newGame() { CorrectCount = 0; }
    // Draws the next question from a set of wordCount words (at least four): the words, then the
    // order of the boxes, each drawn again while it repeats an earlier one. No box is shown yet.
    // A pictureWord of 0 or more is the picture's word (practice), and only the others are drawn.
    void drawQuestion(int wordCount, int pictureWord = -1);
    // The next box to fill while the words appear.
    int showNextBox() { return ShownBox = int16_t(ShownBox + 1); }
    bool allShown() const { return ShownBox == 3; }
    // The word answer box b shows.
    int wordInBox(int b) const { return QuestionWords[size_t(BoxOrder[size_t(b)])]; }
    void choose(int box) { ChosenBox = int16_t(box); }

    enum class Verdict { Right, Wrong, Millionaire };
    // Judges the box chosen: a right answer climbs a step; only Right goes on to a next question.
    Verdict judge();
    // Winnings := the amount of CorrectCount right answers, as the result writes it; a count
    // outside 0..15 leaves it as it was.
    void FindWinnings();
};
