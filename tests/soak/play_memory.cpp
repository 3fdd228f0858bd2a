// SPDX-License-Identifier: GPL-3.0-or-later
// Gedächtnisspiel: the players turn over covered boxes, and now and then remember where the
// partner of the first box lies. Rules: every box is covered, turned over or won; at most two are
// turned over, the turn's own; won boxes come in pairs, two for each point; and the winner has
// more of the nine pairs.
#include "../games/GameTestSupport.h"
#include "GamePlayers.h"
#include "games/topic/Memory.h"
#include "ui/Screens.h"
#include "wordsets/TopicCatalogue.h"

namespace {

// Plays the 18-box memory grid on the Memory screen as a TopicGamePlayer: the base play loop calls
// move to click a PictureBox, brokenRules after each step, and brokenResultRules for the shared
// nine-point result check. Everything is read from Rules. BoxState is read as 0 covered, 1 turned
// over and 2 won; FirstBox and SecondBox hold the current turn, and Order the hidden pictures.
// MemoryRules::isPair tells whether two boxes match. The player keeps no state between moves.
class MemoryPlayer : public TopicGamePlayer {
public:
    MemoryPlayer(TestRig& r, SoakRandom& x, bool two) : TopicGamePlayer(r, x, two, QStringLiteral("Memory"), 2) {}

protected:
    Memory& m() const { return ui::screen<Memory>(); }
    TopicGame& screen() const override { return m(); }

    void move() override
    {
        Memory& g = m();
        // Makes no click while input is closed, or while the computer (player 2) has its turn in a
        // one-player game. Three steps in ten wait.
        if (!m().AcceptingInput || (!two_ && m().Rules.CurrentPlayer == 2) || random.chance(0.3))
            return;
        QList<int> covered;
        for (int i = 0; i < 18; ++i)
            if (g.Rules.BoxState[size_t(i)] == 0)
                covered << i;
        if (covered.isEmpty())
            return;
        // Picks a random covered box by default. Once a first box is turned, in 35 percent of
        // moves it picks a covered partner of that box instead, the last one found if there are
        // several.
        int pick = covered[random.below(int(covered.size()))];
        if (g.Rules.FirstBox >= 0 && random.chance(0.35))
            for (int i : covered)
                if (MemoryRules::isPair(g.Rules.Order, g.Rules.FirstBox, i))
                    pick = i;
        g.PictureBox[size_t(pick)]->click();
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const Memory& g = m();
        int turned = 0, won = 0;
        for (int i = 0; i < 18; ++i) {
            const int st = g.Rules.BoxState[size_t(i)];
            if (st < 0 || st > 2)
                out << QStringLiteral("box %1 in state %2").arg(i).arg(st);
            turned += st == 1;
            won += st == 2;
            // A won box needs exactly one won box that isPair accepts with it; otherwise the box
            // is reported.
            if (st == 2) {
                int partners = 0;
                for (int j = 0; j < 18; ++j)
                    partners += g.Rules.BoxState[size_t(j)] == 2 && MemoryRules::isPair(g.Rules.Order, i, j);
                if (partners != 1)
                    out << QStringLiteral("won box %1 without its partner").arg(i);
            }
        }
        if (turned > 2)
            out << QStringLiteral("%1 boxes turned over at once").arg(turned);
        // FirstBox and SecondBox are -1 when unset. A set one that points at a covered box during
        // a round is reported.
        for (int b : {int(g.Rules.FirstBox), int(g.Rules.SecondBox)})
            if (!atBar() && b >= 0 && g.Rules.BoxState[size_t(b)] == 0)
                out << QStringLiteral("box %1 of this turn is covered").arg(b);
        if (m().Rules.PointsA < 0 || m().Rules.PointsB < 0 || m().Rules.PointsA + m().Rules.PointsB > 9)
            out << QStringLiteral("points %1 and %2").arg(m().Rules.PointsA).arg(m().Rules.PointsB);
        // Each point is one pair, so the won boxes are twice the points: with PointsA 3 and
        // PointsB 2, ten boxes must be in state 2. This is checked only while a round runs.
        if (!atBar() && won != 2 * (m().Rules.PointsA + m().Rules.PointsB))
            out << QStringLiteral("%1 boxes won for %2 points").arg(won).arg(m().Rules.PointsA + m().Rules.PointsB);
        if (!atBar() && !eachOnce(g.Rules.Order.data(), 18))
            out << QStringLiteral("the boxes do not hide each picture twice");
        return out;
    }

    // The nine-point rules are shared with the guessing game; the text names what the totals count
    // here.
    QStringList brokenResultRules(QWidget*) override { return brokenNinePointResult(m().Rules, QStringLiteral("%1 pairs won")); }
};

} // namespace

std::unique_ptr<GamePlayer> makeMemoryPlayer(TestRig& rig, SoakRandom& random, bool twoPlayers)
{
    return std::make_unique<MemoryPlayer>(rig, random, twoPlayers);
}
