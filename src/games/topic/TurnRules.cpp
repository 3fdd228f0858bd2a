// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/TurnRules.h"

#include "state/AppState.h"

const QString TurnRules::ComputerName = QStringLiteral("Der Computer");

QString TurnRules::nameOf(int player)
{
    const AppState& s = appState();
    return player == 1 ? s.PlayerNameA : s.PlayerNameB;
}

bool TurnRules::computerToMove() { return isComputer(nameOf(appState().CurrentPlayer)); }

void TurnRules::passTurn()
{
    int16_t& player = appState().CurrentPlayer;
    player = next(player);
}
