#pragma once
// "Ticktacktoe": Noughts and crosses on the pictures of the word set.
#include "games/topic/TopicGame.h"

class Connections : public TopicGame {
    Q_OBJECT
public:
    Connections();

    ui::Timer* Timer1 = nullptr; // the start kick
    QLabel* PictureBox1 = nullptr; // the word browser's frame
    QLabel* Image1 = nullptr;
    ui::ClickLabel* WordBox1 = nullptr;

protected:
    void gameReset() override;
    void gameStart() override;
    void showBrowserArea() override;
};
