// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Millionär": fifteen picture questions with four words each, on a money ladder up to a pretend
// million euros.
#include <array>
#include <cstdint>

#include "games/alltopic/MillionaireRules.h"
#include "games/alltopic/OnePlayerGame.h"

class Millionaire : public OnePlayerGame {
    Q_OBJECT
public:
    // The answers are shown as written, whatever the keyboard.
    OptionsFace optionsFace() const override
    {
        OptionsFace f = OnePlayerGame::optionsFace();
        f.letterCase = false;
        return f;
    }
    Millionaire();

    ui::Button* Command9 = nullptr; // Weiter, where Beginnen stands
    QLabel* PictureBox = nullptr;
    std::array<ui::ClickLabel*, 4> AnswerBox{};
    std::array<QLabel*, 15> Money{}; // the ladder, Money(0) at the bottom

    ui::Timer* Timer1 = nullptr;       // the start kick: resets the screen
    ui::Timer* TimerDisplay = nullptr; // fills and speaks the next answer box
    ui::Timer* TimerCheck = nullptr;   // reveals the right box
    ui::Timer* TimerCheck2 = nullptr;  // judges the answer
    ui::Timer* TimerEnd = nullptr;     // the result dialog

    // Kept while the screen is hidden and across games: no question repeats the previous topic.
    int16_t LastTopicIndex = 0;

    ui::Timer* startKick() override { return Timer1; }

    void reset() override; // Timer1 tick
    void ClearQuestion();
    void beginnen() override;
    void stop() override;
    void weiter();
    void answerClicked(int k);

    // The answer box's font size for a word of `length` characters.
    static double answerFontPoints(int length);

    // The game as it stands: the question, the answer chosen, the right answers and the amount.
    const MillionaireRules& rules() const { return rules_; }

protected:
    void beforeMenu() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MillionaireRules rules_;
    WinnerNews ending_; // the dialog's verdict, chosen when the last question is judged
    void NewQuestion();
    void MarkLadder();
    void FinishGame();
    void showNextBox(); // TimerDisplay tick
    void revealRightBox(); // TimerCheck tick
    void judge();          // TimerCheck2 tick
    void showResult();     // TimerEnd tick
    void focusBox(int k);
    void setBoxesReachable(bool on);
};
