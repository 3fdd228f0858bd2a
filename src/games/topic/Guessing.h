// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Rate mal !": the nine pictures of the set in a hidden order that stays fixed for the game. The
// player whose turn it is types the word of the picture that comes next; the picture is then
// uncovered and spoken, and a right answer scores a point and takes the picture out of the
// sequence. Two people play, or one person against the computer, which types its answer letter
// by letter and remembers more the higher its level.
#include <QLineEdit>
#include <array>

#include "games/topic/GuessingRules.h"
#include "games/topic/TopicGame.h"

class QKeyEvent;

class Guessing : public TopicGame {
    Q_OBJECT
public:
    OptionsFace optionsFace() const override
    {
        OptionsFace f;
        f.words = OptionsFace::WordChoice::ShowWordList;
        f.keyboardChoice = true;
        return f;
    }
    Guessing();

    // The play area.
    QLabel* PictureBox = nullptr;       // frame of the picture in play, also the browser's
    QLabel* Image1 = nullptr;           // the picture, centred in PictureBox
    ui::ClickLabel* WordBox = nullptr;  // frame of the answer; the browser's word
    QLineEdit* TextBox = nullptr;       // a person's answer
    QLabel* AnswerBox = nullptr;        // the computer's answer as it types
    QLabel* PlayerName = nullptr;       // "Spieler: " + whose turn it is
    QLabel* PlayA = nullptr;
    QLabel* PlayB = nullptr;
    QLabel* ScoreA = nullptr;
    QLabel* ScoreB = nullptr;
    QLabel* Picture1 = nullptr;         // the word list's panel
    ui::ClickLabel* WordList = nullptr;
    QWidget* GermanChars = nullptr;     // ä ö ü ß
    std::array<ui::Button*, 4> Char{};
    QWidget* Picture2 = nullptr;        // the on-screen letters
    std::array<ui::Button*, 123> Letter{}; // by the small letter's code, 97..122
    ui::Button* Command10 = nullptr;    // Weiter: next turn
    ui::Button* Command12 = nullptr;    // OK: a person's answer is given

    ui::Timer* Timer1 = nullptr; // the start kick
    ui::Timer* Timer2 = nullptr; // 1200 ms after the ninth point: EndGame
    ui::Timer* Timer4 = nullptr; // one typing step of the computer
    ui::Timer* Timer5 = nullptr; // 1800 ms after the reveal: the answer is judged

    // The game's state: the sequence, whose turn, the picture in play, what is named and seen.
    GuessingRules Rules;
    QString CurrentName;            // whose turn it is; at the end, the winner
    int16_t GuessWord = 0;          // the word the computer types
    int16_t TypedLength = 0;        // characters of it shown so far
    bool BrowseMode = false;

    void StartGame();
    void NextTurn();
    void RevealPicture();
    void Judge();
    void ChooseGuess();
    void TypingStep();
    void EndGame();

    // OK: hides the letters and uncovers the picture, on a person's turn only.
    void okClicked();
    void charClicked(int i);
    void letterClicked(int n);
    // The letters in small or capital letters, as CapitalKeyboard says.
    void captionKeys();

    // The article that a word's answer starts with, typed in for the player: "der ", "die ",
    // "das ", "ein ", "eine " or "nach ", or "".
    static QString articlePrefill(const QString& word);

    void playersChanged() override { showPlayers(); }
    void browserLabelClicked() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void gameReset() override;
    void gameStart() override;
    QList<QWidget*> gameButtons() const override { return {Command12}; }
    // Beginnen moves no focus: the first turn puts it into the answer or the play area.
    QWidget* playFocus() override { return nullptr; }
    void showBrowserArea() override;
    void afterOptions() override { captionKeys(); }
    void afterPlayerStep() override { showPlayers(); }
    void beforeButtonBar() override { captionKeys(); }

private:
    void showPlayers();
    bool answerKey(QKeyEvent* e);
    // The character of the expected word at the cursor, or a null QChar when the cursor stands
    // past its end.
    QChar expectedChar() const;
    void typeIntoAnswer(QChar c);
};
