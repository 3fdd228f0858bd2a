// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three one-player games share: their button bar (Beginnen, Stop in the place of
// Notizen while a game runs, Optionen, Notizen, Menü) and its Optionen, Notizen and Menü, and
// the "Spieler: …" label of the learner whose answers they keep, which a click changes. Each
// game gives the bar and the label their own places and tool tips and completes them through
// the hooks below.
#include "frame/GameScreen.h"
#include "players/ChooseLearner.h"
#include "players/ResultDialogs.h"
#include "ui/Controls.h"

class OnePlayerGame : public GameScreen {
    Q_OBJECT
public:
    // No computer plays against one player: no levels to choose. The words are drawn from all
    // the topics, so the learner's missed words can come back more often.
    OptionsFace optionsFace() const override
    {
        OptionsFace f;
        f.levels = false;
        f.practiceChoice = true;
        return f;
    }
    ui::Button* Command1 = nullptr; // Beginnen
    ui::Button* Command2 = nullptr; // Stop
    ui::Button* Command5 = nullptr; // Optionen
    ui::Button* Command7 = nullptr; // Notizen
    ui::Button* Command8 = nullptr; // Menü
    LearnerLabel* Learner = nullptr; // "Spieler: " and the learner; a click asks "Wer spielt?"

    // A bar button's place in twips and its tool tip.
    struct BarButton {
        int left;
        int top;
        const char* tip;
    };
    // The bar as a game lays it out; all its buttons share one width.
    struct ButtonBar {
        int buttonWidth;
        BarButton beginnen, stop, optionen, notizen, menu;
    };

    // The game's own handlers, public so that tests and the soak players can drive them.
    virtual void reset() = 0; // the start kick's tick: the waiting state
    virtual void beginnen() = 0;
    virtual void stop() { reset(); }
    void optionen();
    void notizen();
    void menu();

protected:
    // learnerPlace: where the learner's label stands (left, top, width in twips), clear of the
    // game's own controls.
    struct LabelPlace {
        int left, top, width;
    };
    OnePlayerGame(int game, const QString& caption, uint32_t backColor, const ButtonBar& bar, LabelPlace learnerPlace,
                  int backgroundHeight = 10305);

    void showEvent(QShowEvent* e) override;

    // A button of the bar's look, on the play area.
    ui::Button* barButton(const char* caption, const char* tip, int left, int top);
    // While no game runs: Beginnen, Optionen, Notizen and Menü, no Stop.
    void showWaitingBar();
    // While a game runs: Stop alone.
    void showPlayingBar();

    // The game's end in the winner dialog, centred over the play area's point centreTwips,
    // topTwips, with the result line at resultPoints while it shows (the long ones need less) and
    // in black unless the news gives a colour. Returns when the player has closed it.
    void announceResult(WinnerNews news, int centreTwips, int topTwips, double resultPoints = 14);

    // Hooks of the game.
    virtual void afterOptions() {}
    // Menü, before the screen hides.
    virtual void beforeMenu() = 0;

private:
    int buttonWidth_;
};
