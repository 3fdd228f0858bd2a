// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the topic game tests: players, a loaded word set, and dialogs answered the way
// a player would answer them.
#include "TestSupport.h"
#include "games/topic/Guessing.h"
#include "state/AppState.h"
#include "ui/Screens.h"
#include "players/ResultDialogs.h"
#include "wordsets/WordSet.h"

inline void setPlayers(bool two, int16_t keyA = 'A', int16_t keyB = 'L')
{
    AppState& s = appState();
    s.TwoPlayers = two;
    s.PlayerNameA = QStringLiteral("Anna");
    s.PlayerNameB = two ? QStringLiteral("Ben") : QStringLiteral("Der Computer");
    s.PlayerKeyA = keyA;
    s.PlayerKeyB = two ? keyB : int16_t('?');
}

inline void loadZoo()
{
    appState().TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
}

// Rate mal ! with players and the zoo, at the button bar as its start-up leaves it.
inline Guessing& readyGuessing(bool two)
{
    setPlayers(two);
    loadZoo();
    appState().CurrentGame = 4;
    Guessing& g = ui::screen<Guessing>();
    g.show();
    g.startUp();
    return g;
}

// What the result dialogs showed, and their buttons pressed.
struct Results {
    QStringList shown; // "label1|label2|tip2"
    void install(TestRig& rig)
    {
        rig.onModal<WinPoints>([this](WinPoints& d) {
            shown << d.Label1->text() + '|' + d.Label2->text() + '|' + d.Label2->toolTip();
            d.Command1->click();
        });
        rig.onModal<WinGame>([this](WinGame& d) {
            shown << d.Label1->text() + '|' + d.Label2->text() + '|' + d.Label2->toolTip();
            d.Command1->click();
        });
    }
};
