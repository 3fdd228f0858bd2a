#pragma once
// The topic chooser.
#include <QWidget>

#include "ui/Timer.h"

class GetWords : public QWidget {
    Q_OBJECT
public:
    GetWords();
    ui::Timer* Timer1 = nullptr; // start timer
};
