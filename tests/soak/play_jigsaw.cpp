// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzlespiel: the player names the picture after a few wrong attempts, or never. Rules: the
// answer field keeps the answer's length, the pieces lifted are at least the two of the start
// and grow by one a wrong attempt, the attempt and the score stay in range, and the score is the
// sum the player earned: 11 minus the attempt for each picture named.
#include <QTest>

#include "GamePlayers.h"
#include "state/AppState.h"
#include "games/alltopic/Jigsaw.h"
#include "players/ResultDialogs.h"
#include "ui/Screens.h"

namespace {

class JigsawPlayer : public GamePlayer {
public:
    using GamePlayer::GamePlayer;
    QString name() const override { return QStringLiteral("Jigsaw"); }
    bool drawsOwnTopics() const override { return true; }
    int gameNumber() const override { return 7; }

protected:
    Jigsaw& j() const { return ui::screen<Jigsaw>(); }

    void begin() override
    {
        earned_ = 0;
        j().Command1->click();
    }

    bool atBar() const override { return !j().Command1->isHidden(); }

    void move() override
    {
        Jigsaw& g = j();
        if (!j().AcceptingInput || random.chance(0.3))
            return;
        // Named at once now and then, after a few attempts mostly, sometimes never.
        if (random.chance(0.25)) {
            g.TextBox->setText(g.rules().Answer);
            earned_ += 11 - g.rules().Attempt;
        } else if (random.chance(0.3)) {
            QTest::keyClicks(g.TextBox, QStringLiteral("x"));
        }
        QTest::keyClick(g.TextBox, Qt::Key_Return);
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const Jigsaw& g = j();
        if (g.rules().Score < 0 || g.rules().Score > 100 || g.rules().Score > earned_)
            out << QStringLiteral("a score of %1, %2 earned").arg(g.rules().Score).arg(earned_);
        if (atBar())
            return out;
        if (g.rules().PictureCount < 1 || g.rules().PictureCount > 10)
            out << QStringLiteral("picture %1 of 10").arg(g.rules().PictureCount);
        if (g.rules().Attempt < 1 || g.rules().Attempt > 11)
            out << QStringLiteral("attempt %1").arg(g.rules().Attempt);
        if (j().AcceptingInput) {
            if (g.TextBox->text().size() != g.rules().Answer.size())
                out << QStringLiteral("the field holds \"%1\" for \"%2\"").arg(g.TextBox->text(), g.rules().Answer);
            const int expected = std::min(12, 1 + g.rules().Attempt);
            if (g.rules().liftedCount() != expected)
                out << QStringLiteral("%1 pieces lifted at attempt %2").arg(g.rules().liftedCount()).arg(g.rules().Attempt);
        }
        return out;
    }

    QStringList brokenResultRules(QWidget*) override
    {
        const Jigsaw& g = j();
        QStringList out;
        if (g.rules().Score != earned_)
            out << QStringLiteral("a score of %1, %2 earned").arg(g.rules().Score).arg(earned_);
        if (g.MyScore->text() != QString::number(g.rules().Score))
            out << QStringLiteral("the score label shows %1").arg(g.MyScore->text());
        const QString total = QStringLiteral("Du hast %1 Punkte erreicht.").arg(earned_);
        const QString text = ui::screen<WinGame>().Label2->text();
        if (g.rules().PictureCount == 10 && text != total)
            out << QStringLiteral("\"%1\" at the end, not \"%2\"").arg(text, total);
        return out;
    }

private:
    int earned_ = 0;
};

} // namespace

std::unique_ptr<GamePlayer> makeJigsawPlayer(TestRig& rig, SoakRandom& random)
{
    return std::make_unique<JigsawPlayer>(rig, random);
}
