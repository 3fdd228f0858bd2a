// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: thirteen pages of notes in English, one for each game, the switch for the
// sound effects, making your own word lists, and the About page.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>

#include "ui/Controls.h"
#include "ui/Timer.h"

class Help : public QWidget {
    Q_OBJECT
public:
    Help();

    static constexpr int PageCount = 13;
    int16_t HelpPage = 0; // the page shown, 0..12

    QLabel* Picture1 = nullptr; // the page; holds the buttons and the link
    ui::Button* ComBack = nullptr;
    ui::Button* ComNext = nullptr;
    ui::Button* ComClose = nullptr;
    ui::ClickLabel* HyperLabel = nullptr; // the About page's link

    ui::Timer* Timer1 = nullptr; // start timer: opens the page of CurrentGame
    ui::Timer* Timer2 = nullptr; // opens the link

    QMenuBar* MenuBar = nullptr;
    QMenu* mnuTopics = nullptr; // "Help Topics"
    QAction* MnuGeneral = nullptr;
    QAction* mnuDash1 = nullptr;
    QAction* mnuFastfinger = nullptr;
    QAction* mnuMatchmaker = nullptr;
    QAction* mnuThree = nullptr;
    QAction* mnuGuess = nullptr;
    QAction* mnuDash2 = nullptr;
    QAction* mnuMillionaire = nullptr;
    QAction* mnuHangman = nullptr;
    QAction* mnuJigsaw = nullptr;
    QAction* mnuDash3 = nullptr;
    QAction* mnuCreating = nullptr;
    QAction* Dash4 = nullptr;
    QAction* mnuAbout = nullptr;
    QMenu* mnuSound = nullptr;     // "Sound Effects": opening it shows the sound page
    QAction* mnuEffects = nullptr; // the switch, checked while the effects are on

    void ShowHelpPage();
    // The handlers, public so that tests can drive them as a player would.
    void opening(); // Timer1 tick
    void goToPage(int page);
    void back();
    void next();
    void closeHelp();
    void soundMenuOpened();
    void toggleEffects();
    void linkClicked();
    void openLink(); // Timer2 tick

    // The text of a page; "" outside 0..12.
    static QString pageText(int page);
    // The address the link opens: the about page beside the program.
    static QString linkAddress();
};
