#pragma once
// The small result dialogs the games show: the winner of a game, the winner of Snap's pot, and
// Memory's pair found.
#include <QLabel>
#include <QWidget>

#include "ui/Controls.h"

class WinGame : public QWidget {
    Q_OBJECT
public:
    WinGame();
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ui::Button* Command1 = nullptr; // OK
};

class WinPoints : public QWidget {
    Q_OBJECT
public:
    WinPoints();
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ui::Button* Command1 = nullptr; // Weiter: Snap goes on
};
