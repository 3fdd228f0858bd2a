#pragma once
// The help window.
#include <QWidget>

#include "ui/Timer.h"

class Help : public QWidget {
    Q_OBJECT
public:
    Help();
    ui::Timer* Timer1 = nullptr; // start timer: opens the page of CurrentGame
};
