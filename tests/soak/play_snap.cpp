// SPDX-License-Identifier: GPL-3.0-or-later
// Snap: the players snap on a match (quicker or slower), now and then on no match, and pause.
// Rules: no score or pot below zero, the pot and the points add up to 50, the labels show them,
// the words shown are the drawn ones, and a winner has all 50 points.
#include <QTest>

#include "../games/GameTestSupport.h"
#include "GamePlayers.h"
#include "games/topic/Snap.h"
#include "ui/Screens.h"
#include "wordsets/TopicCatalogue.h"

namespace {

// Plays Snap on the Snap screen: move sends key 'a' for player A or 'L' for player B to
// PictureBox[0], and clicks Command10 for Weiter or Pause. The checks compare Rules with the
// score, pot and word labels. The player keeps no state; on each step it reads whether a match is
// up from Rules.LeftWord, Rules.RightWord and the two word boxes. brokenResultRules tells the
// result apart by its text and checks the score behind it.
class SnapPlayer : public TopicGamePlayer {
public:
    SnapPlayer(TestRig& r, SoakRandom& x, bool two) : TopicGamePlayer(r, x, two, QStringLiteral("Snap"), 1) {}

protected:
    Snap& snap() const { return ui::screen<Snap>(); }
    TopicGame& screen() const override { return snap(); }

    void key(char c) { QTest::keyClick(snap().PictureBox[0], c); }

    void move() override
    {
        Snap& s = snap();
        // While the screen is disabled, the player makes no move.
        if (!s.isEnabled())
            return;
        // When Command10 reads Weiter, the player clicks it only half the time and makes no other
        // move in that step.
        if (s.Command10->text() == QStringLiteral("Weiter")) {
            if (random.chance(0.5))
                s.Command10->click();
            return;
        }
        // A match needs equal word ids and text in both boxes, so equal ids before both words are
        // shown do not count.
        const bool match = s.Rules.LeftWord == s.Rules.RightWord && !s.WordBox[0]->text().isEmpty()
                           && !s.WordBox[1]->text().isEmpty();
        if (match) {
            // Anna is a little quicker than Ben; against the computer she is slower than it.
            if (random.chance(two_ ? 0.5 : 0.2))
                key('a');
            else if (two_ && random.chance(0.4))
                key('L');
        } else if (random.chance(0.01)) {
            // A snap on no match comes in one step in a hundred, by either player at random when
            // two play, so that case is played too.
            key(two_ && random.chance(0.5) ? 'L' : 'a');
        } else if (random.chance(0.003)) {
            // Pause is rare: 0.3 percent of the steps that make no other move.
            s.Command10->click(); // Pause
        }
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const AppState& st = appState();
        const Snap& s = snap();
        if (s.Rules.PointsA < 0 || s.Rules.PointsB < 0 || s.Rules.Pot < 0)
            out << QStringLiteral("a score below zero: %1, %2, pot %3").arg(s.Rules.PointsA).arg(s.Rules.PointsB).arg(s.Rules.Pot);
        // The 50 points only move between the two players and the pot, so their sum is 50 at every
        // step, for example A 20, B 12 and pot 18.
        if (s.Rules.PointsA + s.Rules.PointsB + s.Rules.Pot != 50)
            out << QStringLiteral("points and pot add up to %1").arg(s.Rules.PointsA + s.Rules.PointsB + s.Rules.Pot);
        if (s.ScoreBox[0]->text() != QString::number(s.Rules.PointsA) || s.ScoreBox[1]->text() != QString::number(s.Rules.PointsB)
            || s.Played->text() != QString::number(s.Rules.Pot))
            out << QStringLiteral("the labels show %1, %2, pot %3").arg(s.ScoreBox[0]->text(), s.ScoreBox[1]->text(), s.Played->text());
        const int16_t words[2] = {s.Rules.LeftWord, s.Rules.RightWord};
        for (int side = 0; side < 2; ++side) {
            const QString shown = s.WordBox[side]->text();
            // An empty box shows no word yet and is not checked.
            if (shown.isEmpty())
                continue;
            if (words[side] < 0 || words[side] > 8)
                out << QStringLiteral("side %1 shows \"%2\" for word %3").arg(side).arg(shown).arg(words[side]);
            else if (shown != st.Words[size_t(words[side])])
                out << QStringLiteral("side %1 shows \"%2\", not \"%3\"").arg(side).arg(shown, st.Words[size_t(words[side])]);
        }
        return out;
    }

    QStringList brokenResultRules(QWidget*) override
    {
        const AppState& st = appState();
        const WinGame& win = ui::screen<WinGame>();
        QStringList out;
        // The result is told apart by text. Niemand in Label1 requires all 50 points in the pot,
        // and a named winner in Label2 requires that player to hold all 50. Any other text is
        // reported as unknown.
        if (win.Label1->text() == QStringLiteral("Niemand gewinnt !")) {
            if (snap().Rules.Pot != 50)
                out << QStringLiteral("no winner with a pot of %1").arg(snap().Rules.Pot);
        } else if (win.Label2->text() == st.PlayerNameA + QStringLiteral(" gewinnt!")) {
            if (snap().Rules.PointsA != 50)
                out << QStringLiteral("%1 wins with %2 points").arg(st.PlayerNameA).arg(snap().Rules.PointsA);
        } else if (win.Label2->text() == st.PlayerNameB + QStringLiteral(" gewinnt!")) {
            if (snap().Rules.PointsB != 50)
                out << QStringLiteral("%1 wins with %2 points").arg(st.PlayerNameB).arg(snap().Rules.PointsB);
        } else {
            out << QStringLiteral("an unknown result");
        }
        return out;
    }

};

} // namespace

std::unique_ptr<GamePlayer> makeSnapPlayer(TestRig& rig, SoakRandom& random, bool twoPlayers)
{
    return std::make_unique<SnapPlayer>(rig, random, twoPlayers);
}
