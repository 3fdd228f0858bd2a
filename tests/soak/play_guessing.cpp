// SPDX-License-Identifier: GPL-3.0-or-later
// Rate mal !: the players type the word of the next picture, right about half the time. Rules:
// no score below zero, the points are the pictures named, the score labels show them, every
// picture is once in the hidden order, the player's right answers are all counted, and the
// winner has more of the nine points.
#include "../games/GameTestSupport.h"
#include "GamePlayers.h"
#include "games/topic/Guessing.h"
#include "ui/Screens.h"
#include "wordsets/TopicCatalogue.h"

namespace {

class GuessingPlayer : public TopicGamePlayer {
public:
    GuessingPlayer(TestRig& r, SoakRandom& x, bool two) : TopicGamePlayer(r, x, two, QStringLiteral("Guessing"), 4) {}

protected:
    Guessing& g() const { return ui::screen<Guessing>(); }
    TopicGame& screen() const override { return g(); }

    void begin() override
    {
        right_ = {0, 0};
        TopicGamePlayer::begin();
    }

    void move() override
    {
        Guessing& x = g();
        const AppState& s = appState();
        if (random.chance(0.3))
            return;
        if (!x.Command10->isHidden()) {
            x.Command10->click();
            return;
        }
        if (x.TextBox->isHidden() || !x.TextBox->isEnabled() || x.Rules.Position < 0)
            return;
        if (random.chance(0.5)) {
            x.TextBox->setText(s.Words[size_t(x.Rules.Order[size_t(x.Rules.Position)])]);
            ++right_[g().Rules.CurrentPlayer == 1 ? 0 : 1];
        }
        x.Command12->click();
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const Guessing& x = g();
        if (g().Rules.PointsA < 0 || g().Rules.PointsB < 0)
            out << QStringLiteral("points %1 and %2").arg(g().Rules.PointsA).arg(g().Rules.PointsB);
        if (atBar())
            return out;
        int named = 0;
        for (bool b : x.Rules.Guessed)
            named += b;
        if (named != g().Rules.PointsA + g().Rules.PointsB)
            out << QStringLiteral("%1 pictures named for %2 points").arg(named).arg(g().Rules.PointsA + g().Rules.PointsB);
        if (x.ScoreA->text() != QString::number(g().Rules.PointsA) || x.ScoreB->text() != QString::number(g().Rules.PointsB))
            out << QStringLiteral("the labels show %1 and %2").arg(x.ScoreA->text(), x.ScoreB->text());
        if (g().Rules.PointsA != right_[0] || (two_ && g().Rules.PointsB != right_[1]))
            if (!x.Timer5->isArmed()) // the answer of this turn is still to be judged
                out << QStringLiteral("%1 and %2 points for %3 and %4 right answers")
                           .arg(g().Rules.PointsA).arg(g().Rules.PointsB).arg(right_[0]).arg(right_[1]);
        if (!eachOnce(x.Rules.Order.data(), 9))
            out << QStringLiteral("the hidden order does not hold each picture once");
        return out;
    }

    QStringList brokenResultRules(QWidget*) override { return brokenNinePointResult(g().Rules, QStringLiteral("%1 points")); }

private:
    std::array<int, 2> right_{};
};

} // namespace

std::unique_ptr<GamePlayer> makeGuessingPlayer(TestRig& rig, SoakRandom& random, bool twoPlayers)
{
    return std::make_unique<GuessingPlayer>(rig, random, twoPlayers);
}
