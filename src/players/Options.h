#pragma once
// The options dialog.
#include <QWidget>

#include "ui/Timer.h"

class Options : public QWidget {
    Q_OBJECT
public:
    Options();
    ui::Timer* Timer1 = nullptr; // start timer
};
