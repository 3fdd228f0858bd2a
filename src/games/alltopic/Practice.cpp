// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/Practice.h"

#include <QHash>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "ui/Random.h"
#include "wordsets/TopicCatalogue.h"

namespace practice {
namespace {
constexpr int WordsPerTopic = 9;

// The learner's words by word set, then by word.
QHash<QString, QHash<QString, record::WordRecord>> recordBySet(const QString& learner)
{
    QHash<QString, QHash<QString, record::WordRecord>> bySet;
    for (const record::WordRecord& r : record::words(learner))
        bySet[r.wordSet].insert(r.word, r);
    return bySet;
}
} // namespace

bool on()
{
    const QString& learner = appState().CurrentLearner;
    return record::isOpen() && record::isLearner(learner) && record::practice(learner);
}

std::vector<int> topicWeights(const QString& learner, const QDateTime& now)
{
    const auto bySet = recordBySet(learner);
    std::vector<int> weights(size_t(TopicCatalogue::TopicCount), 0);
    for (int a = 0; a < TopicCatalogue::TopicCount; ++a) {
        const auto found = bySet.constFind(TopicCatalogue::title(a));
        int met = 0, sum = 0;
        if (found != bySet.constEnd()) {
            for (const record::WordRecord& r : *found) {
                sum += record::wordWeight(&r, now);
                ++met;
            }
        }
        weights[size_t(a)] = sum + std::max(0, WordsPerTopic - met) * record::wordWeight(nullptr, now);
    }
    return weights;
}

std::vector<int> wordWeights(const QString& learner, const QDateTime& now)
{
    const AppState& s = appState();
    const auto words = recordBySet(learner).value(wordEvents::currentWordSet());
    std::vector<int> weights;
    for (int i = 0; i < s.WordCount && i < int(s.Words.size()); ++i) {
        const auto found = words.constFind(s.Words[size_t(i)]);
        weights.push_back(record::wordWeight(found == words.constEnd() ? nullptr : &*found, now));
    }
    return weights;
}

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

int wordToPractise()
{
    if (!on())
        return -1;
    return drawWeighted(wordWeights(appState().CurrentLearner, QDateTime::currentDateTimeUtc()));
}

} // namespace practice
