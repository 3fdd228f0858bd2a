// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Verpasste Wörter öfter": with the current learner's practice switched on, the one-player games
// draw topics and words by weight (Leitner-style boxes, record::weight) instead of evenly: words to
// practise most, words never met and words still being learned less, known words now and then;
// a met word not seen for a long time counts double. With it off nothing here is used and every
// draw is the even one.
#include <QDateTime>
#include <QString>
#include <vector>

namespace practice {

// The current learner has a record and practice switched on.
bool on();

// Weights of the 78 built-in topics, by index, for `learner` at `now`: the sum of the weights of
// its nine words, a word not met counting as new.
std::vector<int> topicWeights(const QString& learner, const QDateTime& now);
// Weights of the words of the loaded set.
std::vector<int> wordWeights(const QString& learner, const QDateTime& now);

// An index drawn with chances in proportion to the weights (one draw of the random source); -1
// when they are all 0.
int drawWeighted(const std::vector<int>& weights);

// The word of the loaded set to ask about: drawn by weight when practice is on, else -1.
int wordToPractise();

} // namespace practice
