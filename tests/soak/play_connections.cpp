// SPDX-License-Identifier: GPL-3.0-or-later
// Ticktacktoe: the players click words of free squares. Rules: every square is free or one
// player's, the players' squares differ by at most one, the moves are counted, each word box
// shows a word of the set once, and the result names the owner of a line, or nobody on a full
// board without one.
#include <QTest>

#include "../games/GameTestSupport.h"
#include "GamePlayers.h"
#include "games/topic/Connections.h"
#include "ui/Screens.h"
#include "wordsets/TopicCatalogue.h"

namespace {

// Plays ticktacktoe on the Connections screen as a TopicGamePlayer: the inherited play loop calls
// move to click a word box, brokenRules to check the board, and brokenResultRules once the WinGame
// dialog is up. Every check reads the game's own Rules. Board gives the owner of each square,
// Order the word on each square, and WordOrder the word in each box, so the player keeps no state
// of its own. Lines lists the eight rows, columns and diagonals as square indices 0 to 8 in
// reading order.
const int Lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

class ConnectionsPlayer : public TopicGamePlayer {
public:
    ConnectionsPlayer(TestRig& r, SoakRandom& x, bool two) : TopicGamePlayer(r, x, two, QStringLiteral("Connections"), 3) {}

protected:
    Connections& c() const { return ui::screen<Connections>(); }
    TopicGame& screen() const override { return c(); }

    // Finds the square whose Order entry equals box k's WordOrder entry, which is the square that
    // box k's word stands for. It returns -1 when no square matches, and move then never clicks
    // that box.
    int squareOf(int k) const
    {
        for (int i = 0; i < 9; ++i)
            if (c().Rules.Order[size_t(i)] == c().Rules.WordOrder[size_t(k)])
                return i;
        return -1;
    }

    void move() override
    {
        Connections& g = c();
        const AppState& s = appState();
        // Waits while the game takes no clicks, while the computer (player 2) has its turn in a
        // one-player game, and at random on three steps in ten, so timing varies from run to run.
        if (!c().AcceptingInput || (!two_ && c().Rules.CurrentPlayer == 2) || random.chance(0.3))
            return;
        QList<int> free;
        // Only shown boxes whose square is still 0 are clickable, so a taken square's word is
        // never clicked.
        for (int k = 0; k < 9; ++k) {
            const int sq = squareOf(k);
            if (!g.WordBox[size_t(k)]->isHidden() && sq >= 0 && g.Rules.Board[size_t(sq)] == 0)
                free << k;
        }
        if (!free.isEmpty())
            QTest::mouseClick(g.WordBox[size_t(free[random.below(int(free.size()))])], Qt::LeftButton);
    }

    // Returns the owner (1 or 2) of the first complete line in Lines order, or 0 when there is
    // none. A board with lines of both players reports the one listed first.
    int lineOwner() const
    {
        for (const auto& l : Lines) {
            const int o = c().Rules.Board[size_t(l[0])];
            if (o > 0 && c().Rules.Board[size_t(l[1])] == o && c().Rules.Board[size_t(l[2])] == o)
                return o;
        }
        return 0;
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const Connections& g = c();
        // The board rules are checked only while a round runs, not while the game waits for
        // Beginnen.
        if (atBar())
            return out;
        int a = 0, b = 0;
        for (int i = 0; i < 9; ++i) {
            const int o = g.Rules.Board[size_t(i)];
            if (o < 0 || o > 2)
                out << QStringLiteral("square %1 belongs to %2").arg(i).arg(o);
            a += o == 1;
            b += o == 2;
        }
        if (std::abs(a - b) > 1)
            out << QStringLiteral("%1 squares against %2").arg(a).arg(b);
        // MoveNumber counts from 1: before the first click it is 1 with no square taken, and after
        // five clicks it is 6 with five squares taken.
        if (a + b != g.Rules.MoveNumber - 1)
            out << QStringLiteral("%1 squares taken at move %2").arg(a + b).arg(g.Rules.MoveNumber);
        if (!eachOnce(g.Rules.WordOrder.data(), 9))
            out << QStringLiteral("the word boxes do not show each word once");
        return out;
    }

    QStringList brokenResultRules(QWidget*) override
    {
        const AppState& s = appState();
        QStringList out;
        const QString text = ui::screen<WinGame>().Label2->text();
        const int owner = lineOwner();
        int taken = 0;
        for (int16_t o : c().Rules.Board)
            taken += o > 0;
        QString expected;
        // A line's owner decides the expected name, and a full board without a line expects
        // Niemand. A board that is neither won nor full should show no result at all. For example,
        // A owning 0, 4 and 8 expects PlayerNameA followed by " gewinnt!".
        if (owner == 1)
            expected = s.PlayerNameA;
        else if (owner == 2)
            expected = s.PlayerNameB;
        else if (taken == 9)
            expected = QStringLiteral("Niemand");
        else
            return out << QStringLiteral("a result on a board with %1 squares and no line").arg(taken);
        if (text != expected + QStringLiteral(" gewinnt!"))
            out << QStringLiteral("\"%1\", not \"%2 gewinnt!\"").arg(text, expected);
        return out;
    }
};

} // namespace

std::unique_ptr<GamePlayer> makeConnectionsPlayer(TestRig& rig, SoakRandom& random, bool twoPlayers)
{
    return std::make_unique<ConnectionsPlayer>(rig, random, twoPlayers);
}
