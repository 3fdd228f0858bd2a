// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The topic chooser "Themen": the 78 built-in topics and "Andere" (a word file of the user's own)
// in five columns. It loads the chosen set into AppState before it closes.
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/Controls.h"
#include "ui/Timer.h"

class GetWords : public QWidget {
    Q_OBJECT
public:
    GetWords();

    std::array<ui::ClickLabel*, 79> FileTitle{}; // by catalogue index; 78 is "Andere"
    ui::Button* Command1 = nullptr;              // OK
    ui::Button* Command2 = nullptr;              // Cancel
    ui::Timer* Timer1 = nullptr;                 // start timer: armed by the opener

    // The entry that OK and Enter load: 0..78, or -1 for none.
    int16_t SelectedIndex = 0;

    // Where an arrow key (Qt::Key_Left/Up/Right/Down) takes the selection, which the highlight
    // follows. The keys move over
    // the index numbers as if they stood in columns of 16 (0-15, 16-31, 32-47, 48-63, 64-78),
    // not as the labels stand on screen. With nothing selected (-1) the keys move as from
    // "Andere" (78), whose place in that arrangement is the last.
    static int arrowMove(int key, int index);

    void labelClicked(int i);
    void loadEntry(int i);
    void okClicked();
    void cancelClicked();
    // The dialog's own key handling, which sees every key before the controls do.
    bool handleKey(int key, bool autoRepeat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void opening();
    void markKnownTopics();
    // Entry i is chosen: highlighted, OK enabled and holding the focus.
    void select(int i);
};
