// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/Practice.h"

#include <QHash>
#include <QSet>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "ui/Random.h"
#include "wordsets/TopicCatalogue.h"

namespace practice {
namespace {
// Each topic counts as nine words. The words a learner has not met in a topic are the nine minus
// those met.
constexpr int WordsPerTopic = 9;

// The learner's words by word set, then by word.
QHash<QString, QHash<QString, record::WordRecord>> recordBySet(const QString& learner)
{
    // Records are grouped by word set, then by word. QHash::insert replaces an existing key, so
    // for a repeated word only the last record is kept.
    QHash<QString, QHash<QString, record::WordRecord>> bySet;
    for (const record::WordRecord& r : record::words(learner))
        bySet[r.wordSet].insert(r.word, r);
    return bySet;
}

// The word drawn with the last topic, until the game asks for it.
Candidate drawn;
bool hasDrawn = false;
} // namespace

bool on()
{
    // Practice needs an open record, the current learner known to it and that learner's practice
    // switch.
    const QString& learner = appState().CurrentLearner;
    return record::isOpen() && record::isLearner(learner) && record::practice(learner);
}

std::vector<Candidate> allWords(const QString& learner, const QDateTime& now)
{
    const auto bySet = recordBySet(learner);
    std::vector<Candidate> out;
    // Each topic gives one candidate per met word with that word's weight. It also gives one lump
    // candidate for its unmet words, weighted by the unmet count times an unmet word's weight. For
    // example, 3 met words give 6 times wordWeight(nullptr); 9 or more met words give no lump.
    for (int a = 0; a < TopicCatalogue::TopicCount; ++a) {
        const auto found = bySet.constFind(TopicCatalogue::title(a));
        int met = 0;
        if (found != bySet.constEnd()) {
            for (const record::WordRecord& r : *found) {
                out.push_back({a, r.word, record::wordWeight(&r, now), r.standing == record::Standing::Practise});
                ++met;
            }
        }
        if (met < WordsPerTopic)
            out.push_back({a, QString(), (WordsPerTopic - met) * record::wordWeight(nullptr, now), false});
    }
    return out;
}

int drawCandidate(const std::vector<Candidate>& candidates, int avoidTopic)
{
    std::vector<int> all, toPractise;
    bool anyToPractise = false;
    for (const Candidate& c : candidates) {
        // The avoided topic's candidates get weight 0 and negative weights are clamped to 0.
        // toPractise keeps weights only for words to practise.
        const int w = c.topic == avoidTopic ? 0 : std::max(0, c.weight);
        all.push_back(w);
        toPractise.push_back(c.practise ? w : 0);
        // anyToPractise needs a positive weight among the words to practise, so the restricted
        // draw below never comes back empty.
        anyToPractise = anyToPractise || (c.practise && w > 0);
    }
    // The restricted draw is taken on about one draw in four (PractiseOnlyShare); otherwise, or
    // with nothing to practise, all candidates take part.
    if (anyToPractise && ui::randomUnit() < PractiseOnlyShare)
        return drawWeighted(toPractise);
    return drawWeighted(all);
}

std::vector<int> wordWeights(const QString& learner, const QDateTime& now)
{
    const AppState& s = appState();
    // value() gives an empty hash when the learner has no record of the set, so every word then
    // gets the unmet weight.
    const auto words = recordBySet(learner).value(wordEvents::currentWordSet());
    std::vector<int> weights;
    // The bound is both WordCount and the size of Words, so a short list never gives an
    // out-of-range index.
    for (int i = 0; i < s.WordCount && i < int(s.Words.size()); ++i) {
        const auto found = words.constFind(s.Words[size_t(i)]);
        weights.push_back(record::wordWeight(found == words.constEnd() ? nullptr : &*found, now));
    }
    return weights;
}

// A single draw over the running total. For weights {3,0,5}, the total is 8. A pick of 0..2 gives
// index 0. A pick of 3..7 loses 3 at index 0, is not below 0 at index 1, and is below 5 at index
// 2. A zero weight can never be chosen.
int drawWeighted(const std::vector<int>& weights)
{
    long long total = 0;
    for (int w : weights)
        total += std::max(0, w);
    if (total == 0)
        return -1;
    long long pick = (long long)(ui::randomUnit() * double(total));
    for (size_t i = 0; i < weights.size(); ++i) {
        const int w = std::max(0, weights[i]);
        if (pick < w)
            return int(i);
        pick -= w;
    }
    // Only a draw of exactly 1.0 could get here; the last weighted entry takes it.
    for (size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0)
            return int(i);
    return -1;
}

int topicToPractise(int avoidTopic)
{
    // The flag is cleared first, so a draw that is off or fails leaves no earlier word for
    // wordToPractise.
    hasDrawn = false;
    if (!on())
        return -1;
    const std::vector<Candidate> candidates = allWords(appState().CurrentLearner, QDateTime::currentDateTimeUtc());
    const int i = drawCandidate(candidates, avoidTopic);
    if (i < 0)
        return -1;
    // The candidate is kept, not just its topic, so that wordToPractise can find the word once the
    // topic has loaded.
    drawn = candidates[size_t(i)];
    hasDrawn = true;
    return drawn.topic;
}

int wordToPractise()
{
    if (!on())
        return -1;
    const AppState& s = appState();
    const int count = std::min(int(s.WordCount), int(s.Words.size()));
    // The kept word is used only when the loaded topic is the drawn one and no user file is in
    // use. The flag is cleared here so that the word is given only once.
    if (hasDrawn && drawn.topic == s.TopicIndex && !s.UserFileInUse) {
        hasDrawn = false;
        // A named word is looked up by its text in the loaded set. An empty word stands for the
        // topic's lump of unmet words, and one of those is chosen evenly.
        if (!drawn.word.isEmpty()) {
            for (int i = 0; i < count; ++i)
                if (s.Words[size_t(i)] == drawn.word)
                    return i;
        } else {
            // One of the topic's words not met yet, evenly.
            const auto met = recordBySet(s.CurrentLearner).value(wordEvents::currentWordSet());
            std::vector<int> notMet;
            for (int i = 0; i < count; ++i)
                if (!met.contains(s.Words[size_t(i)]))
                    notMet.push_back(i);
            if (!notMet.empty())
                return notMet[size_t(ui::randomBelow(int(notMet.size())))];
        }
    }
    // Falls back to a weighted draw over the loaded set. This also happens when the drawn word is
    // not in the set or every word of the set has been met.
    hasDrawn = false;
    return drawWeighted(wordWeights(s.CurrentLearner, QDateTime::currentDateTimeUtc()));
}

} // namespace practice
