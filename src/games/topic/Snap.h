// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Schnipp Schnapp": two pictures change in turn; the first player to press their key on a match
// wins the pot.
#include <array>

#include "games/topic/SnapRules.h"
#include "games/topic/TopicGame.h"

class ResultDialog;

class Snap : public TopicGame {
    Q_OBJECT
public:
    Snap();
    ~Snap() override;

    std::array<QLabel*, 3> PictureBox{};      // left, right, and the word browser's frame
    std::array<QLabel*, 3> Image1{};          // the pictures inside them
    std::array<ui::ClickLabel*, 3> WordBox{}; // left word, right word, the browser's word
    QLabel* Label1 = nullptr;                 // "Zu gewinnen:"
    QLabel* Played = nullptr;                 // the pot
    QLabel* PlayA = nullptr;
    QLabel* PlayB = nullptr;
    std::array<QLabel*, 2> ScoreBox{};
    ui::Button* Command10 = nullptr; // Pause / Weiter

    ui::Timer* Timer1 = nullptr; // a change of picture every SnapInterval
    ui::Timer* Timer2 = nullptr; // the start kick
    ui::Timer* Timer4 = nullptr; // the computer's snap
    ui::Timer* SoundTimer1 = nullptr;
    ui::Timer* SoundTimer2 = nullptr;

    // The round's state: the words on both sides, the pot's judging, pausing.
    SnapRules Rules;
    QString PotWinnerName;
    bool BrowseMode = false;

    // False when the full pot ended the game instead.
    bool ChangePicture();
    void JudgeSnap(int16_t key);
    void ShowScores();
    // A key press with its Windows-1252 character code.
    void keyPress(int code);
    // A snap by the player whose key is `key`; the computer's timer snaps with ComputerSnapKey.
    void snap(int16_t key);
    static constexpr int16_t ComputerSnapKey = SnapRules::ComputerSnapKey;
    void pause();
    // A round is on, running or paused: from Beginnen to the end of the round or Stop.
    bool roundRunning() const;

    // Timer1 follows SnapInterval and Timer4 the computer's delay (after the options dialog).
    void applyOptions();
    // The name labels with their keys, and the score labels just right of them.
    void showPlayers();
    // The points dialog's Weiter: the game goes on 100 ms later, left side first.
    void resumeAfterPoints() override;
    void optionsChanged() override { applyOptions(); }
    void playersChanged() override { showPlayers(); }
    void windowMinimised() override;

    void browserLabelClicked() override;

    // The set-up: names and keys; a cancel with both complete stays in the game.
    bool playersComplete() const override;
    bool wantsKeyFields() const override { return true; }
    OptionsFace optionsFace() const override
    {
        OptionsFace f;
        f.speed = true;
        return f;
    }
    bool cancelKeepsCompletePlayers() const override { return true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void gameReset() override;
    void gameStart() override;
    QList<QWidget*> gameButtons() const override { return {Command10}; }
    QWidget* playFocus() override { return PictureBox[0]; }
    void showBrowserArea() override;
    bool focusBeginnenAfterDialogs() const override { return true; }
    void afterOptions() override;

private:
    void clearSides();
    void pauseRound();
    static QString keyText(int key);
    // The name label with its key, fitted to end before `rightTwips` with its score box, which
    // stands just right of it.
    void showPlayer(QLabel* label, QLabel* score, const QString& name, const QString& key, int rightTwips);
    void placeResult(ResultDialog* dialog, int topTwips);
    void gameOverNoWinner();
};
