// SPDX-License-Identifier: GPL-3.0-or-later
// Galgen: the player guesses letters of the word more often than not, and now and then clicks a
// letter while the last one is still being checked. Rules: at most eight wrong letters, the word
// shows only letters that were chosen, every chosen letter is used up, the wrong ones are counted,
// and the result says who won.
#include "GamePlayers.h"
#include "state/AppState.h"
#include "games/alltopic/Hangman.h"
#include "players/ResultDialogs.h"
#include "ui/Screens.h"

namespace {

// Plays the Hangman screen from the base play loop: begin clicks Command1, move clicks enabled
// letter buttons indexed by their capital's code, and brokenResultRules reads the WinGame dialog.
// The player keeps no count of its own. A letter counts as chosen when its button is disabled, so
// judged and every rule are derived from the buttons and the game's rules(). inWord, used
// throughout, is true when word holds c as the capital or as the character 32 code points above
// it; for c = 'E' both 'E' and 'e' match.
bool inWord(const QString& word, int c)
{
    for (QChar ch : word)
        if (ch.unicode() == c || ch.unicode() == c + 32)
            return true;
    return false;
}

class HangmanPlayer : public GamePlayer {
public:
    using GamePlayer::GamePlayer;
    QString name() const override { return QStringLiteral("Hangman"); }
    bool drawsOwnTopics() const override { return true; }
    int gameNumber() const override { return 6; }

protected:
    Hangman& h() const { return ui::screen<Hangman>(); }

    void begin() override { h().Command1->click(); }

    // The game waits for Beginnen exactly when Command1 is visible.
    bool atBar() const override { return !h().Command1->isHidden(); }

    void move() override
    {
        Hangman& g = h();
        // TimerCheck is armed while a letter is still being judged. In five percent of those steps
        // the player clicks anyway, to try a click that arrives before the check ends. Two steps
        // in ten are skipped at random.
        const bool waiting = g.TimerCheck->isArmed();
        if (!(h().AcceptingInput || (waiting && random.chance(0.05))) || random.chance(0.2))
            return;
        QList<int> good, any;
        for (int c = 'A'; c <= 'Z'; ++c) {
            if (!g.Letter[size_t(c)]->isEnabled())
                continue;
            any << c;
            if (inWord(g.rules().TargetWord, c))
                good << c;
        }
        // Takes a letter of the word six times in ten when one is left, otherwise any enabled
        // letter, which may itself be in the word.
        const QList<int>& from = !good.isEmpty() && random.chance(0.6) ? good : any;
        if (!from.isEmpty())
            g.Letter[size_t(from[random.below(int(from.size()))])]->click();
    }

    // Letters already judged: their buttons are disabled.
    int judged(bool wrong) const
    {
        // Counts the disabled letters that are not in the word when wrong is true, or that are in
        // it when wrong is false; the comparison with wrong covers both cases in one test.
        int n = 0;
        for (int c = 'A'; c <= 'Z'; ++c)
            if (!h().Letter[size_t(c)]->isEnabled() && inWord(h().rules().TargetWord, c) != wrong)
                ++n;
        return n;
    }

    QStringList brokenRules() const override
    {
        QStringList out;
        const Hangman& g = h();
        if (g.rules().WrongGuesses < 0 || g.rules().WrongGuesses > 8)
            out << QStringLiteral("%1 wrong letters").arg(g.rules().WrongGuesses);
        if (atBar())
            return out;
        // The position-by-position comparison needs equal lengths, so a length mismatch is
        // reported on its own and the loop is skipped.
        if (g.rules().RevealedWord.size() != g.rules().TargetWord.size())
            return out << QStringLiteral("\"%1\" shown for \"%2\"").arg(g.rules().RevealedWord, g.rules().TargetWord);
        for (qsizetype i = 0; i < g.rules().TargetWord.size(); ++i) {
            const QChar shown = g.rules().RevealedWord[i], real = g.rules().TargetWord[i];
            const int capital = real.toUpper().unicode();
            // '-' marks a hidden character. A hidden character that is neither '-' nor a letter A
            // to Z in either case can never be revealed by a button. A shown character must be the
            // target's own, and a shown letter whose button is still enabled counts as never
            // chosen. This last rule is waived while TimerEndGame or TimerFinal is armed.
            if (shown == u'-' && real != u'-' && !(capital >= 'A' && capital <= 'Z'))
                out << QStringLiteral("\"%1\" hides a character that no letter can find").arg(g.rules().RevealedWord);
            else if (shown != u'-' && shown != real)
                out << QStringLiteral("\"%1\" shows what is not in \"%2\"").arg(g.rules().RevealedWord, g.rules().TargetWord);
            else if (shown != u'-' && capital >= 'A' && capital <= 'Z' && g.Letter[size_t(capital)]->isEnabled()
                     && !g.TimerEndGame->isArmed() && !g.TimerFinal->isArmed())
                out << QStringLiteral("\"%1\" shows %2, which was never chosen").arg(g.rules().RevealedWord).arg(shown);
        }
        // WrongGuesses must equal the number of disabled letters outside the word. For example,
        // with TargetWord "HUND" and A, E and H disabled, judged(true) is 2.
        if (judged(true) != g.rules().WrongGuesses)
            out << QStringLiteral("%1 wrong letters used up, %2 counted").arg(judged(true)).arg(g.rules().WrongGuesses);
        return out;
    }

    QStringList brokenResultRules(QWidget*) override
    {
        const Hangman& g = h();
        const QString text = ui::screen<WinGame>().Label2->text();
        QStringList out;
        // allFound stays true only if every A to Z letter of the word has a disabled button;
        // characters outside A to Z are ignored.
        bool allFound = true;
        for (QChar ch : g.rules().TargetWord) {
            const int capital = ch.toUpper().unicode();
            if (capital >= 'A' && capital <= 'Z' && g.Letter[size_t(capital)]->isEnabled())
                allFound = false;
        }
        // Eight wrong letters must end in the computer's win. Any other result must be the
        // player's win with every letter found, so a player's win shown while a letter of the word
        // is still enabled is reported as well.
        if (g.rules().WrongGuesses >= 8) {
            if (text != QStringLiteral("Der Computer gewinnt !"))
                out << QStringLiteral("\"%1\" after eight wrong letters").arg(text);
        } else if (text != QStringLiteral("Du gewinnst !") || !allFound) {
            out << QStringLiteral("\"%1\" with %2 wrong letters, all letters found: %3").arg(text).arg(g.rules().WrongGuesses).arg(allFound);
        }
        return out;
    }
};

} // namespace

std::unique_ptr<GamePlayer> makeHangmanPlayer(TestRig& rig, SoakRandom& random)
{
    return std::make_unique<HangmanPlayer>(rig, random);
}
