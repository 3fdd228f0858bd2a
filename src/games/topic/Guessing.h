#pragma once
// "Rate mal !": Guess the picture that comes next, by typing its word.
#include "games/topic/TopicGame.h"

class Guessing : public TopicGame {
    Q_OBJECT
public:
    Guessing();

    ui::Timer* Timer1 = nullptr; // the start kick
    QLabel* PictureBox1 = nullptr; // the word browser's frame
    QLabel* Image1 = nullptr;
    ui::ClickLabel* WordBox1 = nullptr;

protected:
    void gameReset() override;
    void gameStart() override;
    void showBrowserArea() override;
};
