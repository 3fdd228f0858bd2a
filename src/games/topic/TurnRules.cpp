// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/TurnRules.h"

#include "state/AppState.h"

// The computer player is recognised by this exact name: isComputer compares against it, so the
// set-up dialog must give player B the same text.
const QString TurnRules::ComputerName = QStringLiteral("Der Computer");

// Any number but 1, including 0, reads player B's name from AppState.
QString TurnRules::nameOf(int player)
{
    const AppState& s = appState();
    return player == 1 ? s.PlayerNameA : s.PlayerNameB;
}

bool TurnRules::computerToMove() const { return isComputer(nameOf(CurrentPlayer)); }

void TurnRules::passTurn()
{
    // next() turns 0 into 1, so the first pass starts player A.
    CurrentPlayer = next(CurrentPlayer);
}
