// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Wer spielt?": the learner whose answers the one-player games keep. The child picks a name that
// has a record or types a new one (plain text, at most 25 characters, as in the player set-up).
#include <QComboBox>
#include <QWidget>

#include "ui/Controls.h"
#include "ui/Timer.h"

class ChooseLearner : public QWidget {
    Q_OBJECT
public:
    ChooseLearner();

    ui::Label* Label1 = nullptr;    // "Wer spielt?"
    QComboBox* NameBox = nullptr;   // the known learners; a new name may be typed
    ui::Button* Command1 = nullptr; // OK
    ui::Button* Command2 = nullptr; // Cancel
    ui::Timer* Timer1 = nullptr;    // start timer: fills the list from the record

    void okClicked();
    void cancelClicked() { hide(); }
    // Shows the dialog modally; true when a learner was chosen.
    static bool choose();

private:
    void opening();
    bool chosen_ = false;
};
