// SPDX-License-Identifier: GPL-3.0-or-later
// Millionär: the player knows most answers and takes a while over Weiter. Rules: the four boxes
// show four different words of the set in a true shuffle, the right box holds the picture's word,
// and the result names the amount of the answers the player got right.
#include <QTest>

#include "GamePlayers.h"
#include "state/AppState.h"
#include "games/alltopic/Millionaire.h"
#include "players/ResultDialogs.h"
#include "ui/Screens.h"

namespace {

// Plays the quiz on the Millionaire screen: begin resets the player's own count and clicks
// Command1, and move either clicks Command9 when it is shown or clicks one of the four AnswerBox
// buttons. The checks compare that count and the boxes with rules(). right_ is the only state the
// player keeps, and it is raised in the same step that clicks the answer. Amounts holds the prize
// text for 0 to 15 right answers, as the result dialog should show it.
const char* const Amounts[16] = {"0",      "100",    "200",    "300",     "500",     "1.000",   "2.000",   "4.000",
                                 "8.000", "16.000", "32.000", "64.000", "125.000", "250.000", "500.000", "1 Million"};

class MillionairePlayer : public GamePlayer {
public:
    using GamePlayer::GamePlayer;
    QString name() const override { return QStringLiteral("Millionaire"); }
    bool drawsOwnTopics() const override { return true; }
    int gameNumber() const override { return 5; }

protected:
    Millionaire& m() const { return ui::screen<Millionaire>(); }

    void begin() override
    {
        right_ = 0;
        m().Command1->click();
    }

    bool atBar() const override { return !m().Command1->isHidden(); }

    void move() override
    {
        Millionaire& g = m();
        // While Command9 is visible, the player only clicks it, half the time, so the next
        // question waits a random while. No answer is given in those steps.
        if (!g.Command9->isHidden()) {
            if (random.chance(0.5))
                g.Command9->click();
            return;
        }
        if (!m().AcceptingInput || random.chance(0.3))
            return;
        // The right box is taken 88 times in a hundred, plus the quarter of random draws that land
        // on it, so about 91 percent of answers are right. right_ follows the box actually
        // clicked.
        int k = g.rules().RightBox;
        if (random.chance(0.12))
            k = random.below(4);
        if (k == g.rules().RightBox)
            ++right_;
        QTest::mouseClick(g.AnswerBox[size_t(k)], Qt::LeftButton);
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const Millionaire& g = m();
        const AppState& s = appState();
        if (g.rules().CorrectCount < 0 || g.rules().CorrectCount > 15)
            out << QStringLiteral("%1 right answers").arg(g.rules().CorrectCount);
        // No box is shown while ShownBox is negative, so the box checks start only once a box is
        // on screen.
        if (atBar() || g.rules().ShownBox < 0)
            return out;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < i; ++j) {
                if (g.rules().QuestionWords[size_t(i)] == g.rules().QuestionWords[size_t(j)])
                    out << QStringLiteral("word %1 asked twice").arg(g.rules().QuestionWords[size_t(i)]);
                if (g.rules().BoxOrder[size_t(i)] == g.rules().BoxOrder[size_t(j)])
                    out << QStringLiteral("box order %1 twice").arg(g.rules().BoxOrder[size_t(i)]);
            }
        // Out-of-range values would index past BoxOrder or Words below, so the check stops at the
        // first one.
        for (int i = 0; i < 4; ++i) {
            const int w = g.rules().QuestionWords[size_t(i)];
            if (w < 0 || w > 8 || g.rules().BoxOrder[size_t(i)] < 0 || g.rules().BoxOrder[size_t(i)] > 3)
                return out << QStringLiteral("word %1 or box order %2 out of range").arg(w).arg(g.rules().BoxOrder[size_t(i)]);
        }
        // BoxOrder maps a box to a slot of QuestionWords, and the right box must map to slot 0.
        if (g.rules().BoxOrder[size_t(g.rules().RightBox)] != 0)
            out << QStringLiteral("the right box %1 does not hold the picture's word").arg(g.rules().RightBox);
        // Boxes up to ShownBox are revealed, and each must show the word its BoxOrder slot points
        // to. For example, box 2 with BoxOrder 3 must show Words[QuestionWords[3]].
        for (int b = 0; b <= g.rules().ShownBox && b < 4; ++b) {
            const QString expected = s.Words[size_t(g.rules().QuestionWords[size_t(g.rules().BoxOrder[size_t(b)])])];
            if (g.AnswerBox[size_t(b)]->text() != expected)
                out << QStringLiteral("box %1 shows \"%2\", not \"%3\"").arg(b).arg(g.AnswerBox[size_t(b)]->text(), expected);
        }
        return out;
    }

    QStringList brokenResultRules(QWidget*) override
    {
        QStringList out;
        const int c = m().rules().CorrectCount;
        // CorrectCount must match the answers the player got right. A count of 0 expects the
        // no-win text and any other count expects Amounts[c]; 4 right answers expect "Du hast 500
        // Euro gewonnen.".
        if (c != right_)
            out << QStringLiteral("%1 right answers counted, the player gave %2").arg(c).arg(right_);
        const QString amount = ui::screen<WinGame>().Label2->text();
        const QString expected = c == 0 ? QStringLiteral("Du hast gar nichts gewonnen!")
                                        : QStringLiteral("Du hast %1 Euro gewonnen.").arg(QString::fromUtf8(Amounts[c]));
        if (amount != expected)
            out << QStringLiteral("\"%1\" instead of \"%2\"").arg(amount, expected);
        return out;
    }

private:
    int right_ = 0;
};

} // namespace

std::unique_ptr<GamePlayer> makeMillionairePlayer(TestRig& rig, SoakRandom& random)
{
    return std::make_unique<MillionairePlayer>(rig, random);
}
