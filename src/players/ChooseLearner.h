// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Wer spielt?": the learner whose answers the one-player games keep. The child picks a name that
// has a record (however long) or types a new one (plain text, at most 25 characters, as in the
// player set-up, which the hint beside the box says).
#include <QComboBox>
#include <QWidget>

#include "ui/Controls.h"
#include "ui/Timer.h"

class ChooseLearner : public QWidget {
    Q_OBJECT
public:
    ChooseLearner();

    ui::Label* Label1 = nullptr;    // "Wer spielt?"
    ui::Label* Label2 = nullptr;    // "(höchstens 25 Buchstaben)"
    QComboBox* NameBox = nullptr;   // the known learners; a new name may be typed
    ui::Button* Command1 = nullptr; // OK
    ui::Button* Command2 = nullptr; // Cancel
    ui::Timer* Timer1 = nullptr;    // start timer: fills the list from the record

    void okClicked();
    void cancelClicked() { hide(); }
    // Shows the dialog modally (which counts as this run's question); true when a learner was
    // chosen.
    static bool choose();
    // "Wer spielt?" at this run's first one-player game, when more than one learner is known.
    // With one known learner and nobody chosen, that one plays; with none, the question comes
    // while nobody is named. Asked once a run.
    static void askOnceThisRun();

    // A new name's most characters, said beside every box where a name is typed.
    static constexpr int NameLength = 25;

private:
    void opening();
    bool chosen_ = false;
};

// "Spieler: " and the current learner, on the menu and the one-player games: the name is shown
// whole in a smaller font when it is long, and a click asks "Wer spielt?".
class LearnerLabel : public ui::ClickLabel {
    Q_OBJECT
public:
    LearnerLabel(QWidget* parent, int left, int top, int widthTwips, int heightTwips);
    // Shows AppState's CurrentLearner.
    void refresh();

private:
    QFont font_;
    int widthTwips_;
};
