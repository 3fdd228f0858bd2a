// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Gedächtnisspiel": Pairs: eighteen covered boxes hide the nine pictures twice. Players take
// turns to turn over two boxes; a pair is won and the player goes again. In one-player mode the
// computer plays player B and remembers what it has seen by the level.
#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <utility>

#include "games/topic/TopicGame.h"
#include "games/topic/MemoryRules.h"

// One box of the grid: an image box with a single border that stretches its picture. It is a
// real button as well, so a child who cannot use a mouse well can play with the keyboard: Tab
// reaches the covered boxes, and Space or Enter turns one over.
class PairBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit PairBox(QWidget* parent);

    // Shows the picture stretched over the box; false, and the box unchanged, when the file
    // cannot be loaded.
    bool showPicture(const QString& path);
    // Shows a picture already read (the cover); `fill` stands in for a picture that is null.
    void showPicture(const QPixmap& picture, const QString& path, const QColor& fill);
    // Writes a word in large letters over what the box shows ("" takes it away).
    void setWord(const QString& word);

    // The file of the picture shown; "" when the box shows only its fill.
    QString picturePath() const { return path_; }
    QString word() const { return text(); }
    // Tab stops at the box only while it may be turned over.
    void setTurnable(bool on);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    quint64 lastPress_ = 0; // time of the last press taken as a click
    bool pressed_ = false;
    QPixmap picture_;
    QString path_;
    QColor fill_;
};

class Memory : public TopicGame {
    Q_OBJECT
public:
    Memory();

    using Boxes = MemoryRules::Boxes;

    ui::Timer* Timer1 = nullptr; // the start kick
    ui::Timer* Timer2 = nullptr; // 1700 ms: judges the two boxes of a turn
    ui::Timer* Timer4 = nullptr; // 500 ms: the computer's turn
    ui::Timer* Timer5 = nullptr; // 1800 ms: the computer's second box
    ui::Timer* Timer6 = nullptr; // 20 ms: awards a pair

    QWidget* Picture1 = nullptr; // the box grid
    std::array<PairBox*, 18> PictureBox{};
    QLabel* PlayerName = nullptr;
    QLabel* PictureBox1 = nullptr; // the word browser's frame
    QLabel* Image1 = nullptr;
    ui::ClickLabel* WordBox1 = nullptr;

    // The game's state: the deal, the open and won boxes, whose turn and the result.
    MemoryRules Rules;
    bool ComputerClicking = false;
    int16_t ComputerFirst = -1;
    int16_t ComputerSecond = -1;
    QString WinnerName;

    void StartGame();
    // A click on box i, by a player or (with ComputerClicking) by the computer.
    void boxClick(int i);
    void judge(); // Timer2
    void award(); // Timer6
    void EndGame();
    void ComputerMove(); // Timer4

    // A cancelled set-up with both names in AppState stays in the game.
    bool cancelKeepsCompletePlayers() const override { return true; }

protected:
    void gameReset() override;
    void gameStart() override;
    void showBrowserArea() override;
    bool focusNextPrevChild(bool next) override;

private:
    void showTurn();       // PlayerName for CurrentPlayer
    void nextTurnStarts(); // the computer's timer, or input open for a person
    void showMatch(const QString& heading, const QString& headingTip, const QString& line, const QString& lineTip,
                   const char* sound);
    void cover(int i);
    void turnOver(int i);
    QPixmap cover_;
};
