#pragma once
// The player set-up: one or two players, their names and their Snap keys.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "ui/Controls.h"
#include "ui/Timer.h"

class GetNames : public QWidget {
    Q_OBJECT
public:
    GetNames();

    ui::Timer* Timer2 = nullptr; // start timer: fills the dialog once it is up
    QLabel* Label3 = nullptr;    // "Taste?" of player A
    QLabel* Label4 = nullptr;    // "Taste?" of player B
    std::array<QLineEdit*, 4> TextBox{}; // names A and B, keys A and B
    ui::Button* Command1 = nullptr;      // OK
};
