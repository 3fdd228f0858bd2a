#pragma once
// The main menu: the program's home screen.
#include <QLabel>
#include <QWidget>

#include "ui/Timer.h"

class Menu : public QWidget {
    Q_OBJECT
public:
    Menu();

    QLabel* Background = nullptr;
    ui::Timer* Timer1 = nullptr;
    ui::Timer* MusicTimer = nullptr;

    // A game hands control back: the music starts again 20 ms later when it is wanted.
    void resumeMusic();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
