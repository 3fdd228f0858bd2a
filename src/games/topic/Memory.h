#pragma once
// "Gedächtnisspiel": Pairs: eighteen covered boxes hide the nine pictures twice.
#include "games/topic/TopicGame.h"

class Memory : public TopicGame {
    Q_OBJECT
public:
    Memory();

    ui::Timer* Timer1 = nullptr; // the start kick
    QLabel* PictureBox1 = nullptr; // the word browser's frame
    QLabel* Image1 = nullptr;
    ui::ClickLabel* WordBox1 = nullptr;

protected:
    void gameReset() override;
    void gameStart() override;
    void showBrowserArea() override;
};
