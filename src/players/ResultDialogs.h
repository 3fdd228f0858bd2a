// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small result dialogs the games show: the winner of a game (WinGame), the winner of Snap's
// pot (WinPoints), and Memory's news after two boxes were turned (MemMatch). Each keeps the
// texts, colours and place its last caller gave it.
#include <QColor>
#include <QLabel>
#include <QWidget>

#include "ui/Controls.h"

class GameScreen;

class ResultDialog : public QWidget {
    Q_OBJECT
public:
    ResultDialog(int widthTwips, int heightTwips);

    // Placing, in the callers' terms: a point of a game's play area (`Background`) in twips.
    // Both edges.
    void placeOver(const GameScreen& game, int leftTwips, int topTwips);
    // Both edges, the left one half the dialog's width left of the given point.
    void placeCentredOver(const GameScreen& game, int centreTwips, int topTwips);
    // Only the top: the left edge stays where the previous caller put it (centred on the screen
    // at the first use).
    void placeTopOver(const GameScreen& game, int topTwips);
    // The same in screen pixels: the window's outer corner, title bar included.
    void placeAt(QPoint topLeft);
    void placeTop(int top) { placeAt(QPoint(x(), top)); }

protected:
    // Before its first show a window's frame is unknown, and the window manager may put the
    // client area where the frame was meant to go; once shown, the frame is put in its place.
    void showEvent(QShowEvent* e) override;

private:
    void keepPlace();
    QPoint wanted_;
    bool placed_ = false;
};

// What the winner dialog says, and the sound effect that goes with it.
struct WinnerNews {
    QString heading;    // the heading line, often empty
    QString headingTip;
    QString result;     // "<name> gewinnt!"
    QString resultTip;
    QColor colour;      // the result's colour; an invalid colour leaves the last caller's
    QString sound;      // played when sound effects are on; none when empty
};

class WinGame : public ResultDialog {
    Q_OBJECT
public:
    WinGame();
    // Fills both lines, their tool tips and the result's colour, and plays the sound; the caller
    // places and shows the dialog.
    void announce(const WinnerNews& news);
    // The news of a named winner: "<name> gewinnt!" with " <name> wins! " and "success.wav", or
    // " The computer wins! " and "laugh.wav" when the computer won; the heading empty.
    static WinnerNews winner(const QString& name, const QColor& colour, bool computer);

    QLabel* Label1 = nullptr;       // the heading line, often empty
    QLabel* Label2 = nullptr;       // the result, up to two lines
    ui::Button* Command1 = nullptr; // OK
};

class WinPoints : public ResultDialog {
    Q_OBJECT
public:
    WinPoints();
    QLabel* Label1 = nullptr;       // "Richtig!" or "Falsch!"
    QLabel* Label2 = nullptr;       // who wins the pot; sizes itself to its text
    ui::Button* Command1 = nullptr; // Weiter: Snap goes on

protected:
    void showEvent(QShowEvent* e) override;
};

class MemMatch : public ResultDialog {
    Q_OBJECT
public:
    MemMatch();
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;       // a player's name may stand in it, shown whole
    ui::Button* Command1 = nullptr; // Continue

protected:
    void showEvent(QShowEvent* e) override;
};
