// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/WordEvents.h"

#include "state/AppState.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/WordSet.h"

namespace wordEvents {
namespace {

// Nothing is written while the record is closed or when word lies outside Words. UserFileInUse
// decides whether the picture comes from the user's file or the built-in set.
void note(const QString& learner, int word, record::Outcome outcome)
{
    const AppState& s = appState();
    if (!record::isOpen() || word < 0 || word >= int(s.Words.size()))
        return;
    // The picture's path is worked out here without touching MediaPath, which "Noch einmal" plays.
    const QString picture = s.UserFileInUse ? media::userPicturePath(word) : media::builtInPicturePath(word);
    record::add(learner, s.CurrentGame, currentWordSet(), s.Words[size_t(word)], picture, outcome);
}

record::Outcome judged(bool right) { return right ? record::Outcome::Right : record::Outcome::Wrong; }

} // namespace

// A user file wins over a topic. A TopicIndex in 0..TopicCount-1 gives the catalogue title;
// anything else, such as the -1 left by returnToMenuForgettingWords, falls back to TopicTitle.
QString currentWordSet()
{
    const AppState& s = appState();
    if (s.UserFileInUse)
        return s.WordFilePath;
    // The one-player games show a shortened title; the record keeps the catalogue's.
    if (s.TopicIndex >= 0 && s.TopicIndex < TopicCatalogue::TopicCount)
        return TopicCatalogue::title(s.TopicIndex);
    return s.TopicTitle;
}

record::Outcome jigsawOutcome(int attempt, bool writtenIn)
{
    if (writtenIn)
        return record::Outcome::Wrong;
    // Attempt 3 gives Right and attempt 4 gives Seen; a written-in picture is Wrong whatever the
    // attempt.
    return attempt <= 3 ? record::Outcome::Right : record::Outcome::Seen;
}

std::optional<record::Outcome> guessingOutcome(const QString& typed, int word, bool uncoveredBefore)
{
    const AppState& s = appState();
    if (!uncoveredBefore || word < 0 || word >= int(s.Words.size()))
        return std::nullopt;
    // Empty entries never match, so an empty answer never counts as a word. A match must be exact
    // against either spelling.
    auto is = [&](size_t n) { return !s.Words[n].isEmpty() && (typed == s.Words[n] || typed == s.WordsUpper[n]); };
    if (is(size_t(word)))
        return record::Outcome::Right;
    // Only the first WordCount entries count as the set. With WordCount 8, typing entry 5 when
    // word is 2 gives nullopt, and typing text found nowhere gives Wrong.
    for (size_t n = 0; n < s.Words.size() && int(n) < s.WordCount; ++n)
        if (is(n))
            return std::nullopt;
    return record::Outcome::Wrong;
}

void guessingAnswer(const QString& player, const QString& typed, int word, bool uncoveredBefore)
{
    if (const auto outcome = guessingOutcome(typed, word, uncoveredBefore))
        note(player, word, *outcome);
}
// Claiming, pairing and snapping only show a word, so these three record Seen.
void connectionsClaim(const QString& player, int word) { note(player, word, record::Outcome::Seen); }
void memoryPair(const QString& player, int word) { note(player, word, record::Outcome::Seen); }
void snapCorrect(const QString& player, int word) { note(player, word, record::Outcome::Seen); }
void millionaireAnswer(int word, bool right) { note(appState().CurrentLearner, word, judged(right)); }
void hangmanWord(int word, bool solved) { note(appState().CurrentLearner, word, judged(solved)); }
void jigsawPicture(int word, int attempt, bool writtenIn)
{
    note(appState().CurrentLearner, word, jigsawOutcome(attempt, writtenIn));
}

} // namespace wordEvents
