// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ticktacktoe": noughts and crosses on the pictures of the word set. A square is taken by
// clicking the word of its picture; three squares of one colour in a line win.
#include <array>

#include "games/topic/ConnectionsRules.h"
#include "games/topic/TopicGame.h"

class Connections : public TopicGame {
    Q_OBJECT
public:
    OptionsFace optionsFace() const override
    {
        OptionsFace f;
        f.words = OptionsFace::WordChoice::HideUsedWords;
        return f;
    }
    Connections();

    // The grid: square i shows its picture at its own size in PictureBox(i), or stretched in
    // Image2(i); Shape1 and Shape2 are the flash frames of the two.
    QLabel* Picture1 = nullptr;
    std::array<QLabel*, 9> PictureBox{};
    std::array<ui::Shape*, 9> Shape1{};
    std::array<QLabel*, 9> Image2{};
    std::array<ui::Shape*, 9> Shape2{};
    // The words below the grid, each with the coloured block behind it that flashes.
    std::array<ui::ClickLabel*, 9> WordBox{};
    std::array<QLabel*, 9> HighLight{};
    QLabel* PlayerName = nullptr;

    // The word browser.
    QLabel* PictureBox1 = nullptr;
    QLabel* Image1 = nullptr;
    ui::ClickLabel* WordBox1 = nullptr;
    ui::Button* Command10 = nullptr; // "Noch einmal": the frame's Command11

    ui::Timer* Timer1 = nullptr;      // 20 ms: the start kick
    ui::Timer* Timer2 = nullptr;      // 1000 ms: the result, after the deciding claim
    ui::Timer* Timer4 = nullptr;      // 1600 ms: the computer's move
    ui::Timer* TimerFlash = nullptr;  // 200 ms: a flash step with Shape1
    ui::Timer* TimerFlash2 = nullptr; // 200 ms: a flash step with Shape2

    // The game's state: the deal, the board, whose turn and the result.
    ConnectionsRules Rules;
    QString CurrentName;
    bool ComputerClicking = false;
    bool FlashPhase = false; // the claimed square's frame and highlight are off for this flash
    int16_t FlashTicks = 0;
    int16_t ChosenWordBox = 0;
    int16_t ChosenSquare = 0;

    void StartGame();
    // A click on WordBox(k), by a person or by the computer: the move.
    void wordBoxClick(int k);
    void ClaimSquare();
    void EndGame();
    void ComputerMove();

    // The word boxes' font size in points for a word of `length` characters.
    static double wordPoints(int length, bool capitals);

protected:
    void gameReset() override;
    void gameStart() override { StartGame(); }
    QWidget* playFocus() override { return nullptr; }
    void showBrowserArea() override;

private:
    void flashStep(ui::Timer* timer, ui::Shape* frame);
    void showTurn();
    // Loads a picture into PictureBox(i); false (and the box emptied) when it cannot be loaded.
    bool showInPictureBox(int i, const QString& path);
    // One of the board's own pictures; a plain square of the colour when the file is missing.
    void showSpecial(int i, const QString& fileName, uint32_t missingColour);
};
