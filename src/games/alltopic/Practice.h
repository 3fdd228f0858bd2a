// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Verpasste Wörter öfter": with the current learner's practice switched on, the one-player games
// draw their word from all the built-in topics' words by weight (Leitner-style boxes,
// record::weight) and play it in its topic: words to practise most, words never met and words
// still being learned less, known words now and then; a met word not seen for a long time counts
// double. So that a child notices, one draw in four (while there are any) is among the words to
// practise alone. With it off nothing here is used and every draw is the even one.
#include <QDateTime>
#include <QString>
#include <vector>

namespace practice {

// The current learner has a record and practice switched on.
bool on();

// One draw among all the built-in words: a word the learner has met in a built-in topic (its
// record names it), or one of a topic's words not met yet (word empty: any of them, evenly).
struct Candidate {
    int topic = -1;
    QString word;
    int weight = 0;
    bool practise = false; // the last judged answer was wrong
};
// Every built-in word for `learner` at `now`: each met word of a built-in topic with its weight,
// and for each topic its words not met as one entry of their summed weight.
std::vector<Candidate> allWords(const QString& learner, const QDateTime& now);
// The share of draws made among the words to practise alone, while there are any.
constexpr double PractiseOnlyShare = 0.25;
// Draws one of the candidates outside topic `avoidTopic` (-1: none avoided): with
// PractiseOnlyShare among those to practise by weight, else among all by weight. -1 when there
// is nothing to draw.
int drawCandidate(const std::vector<Candidate>& candidates, int avoidTopic = -1);

// Weights of the words of the loaded set.
std::vector<int> wordWeights(const QString& learner, const QDateTime& now);

// An index drawn with chances in proportion to the weights (one draw of the random source); -1
// when they are all 0.
int drawWeighted(const std::vector<int>& weights);

// The one-player games' topic and word with practice on: the topic of a word drawn among all
// (never avoidTopic), or -1 when practice is off. The drawn word is kept for wordToPractise.
int topicToPractise(int avoidTopic);
// After topicToPractise's topic was loaded: the index in the loaded set of the word drawn with
// it, or (when none was drawn, or the set has changed since the record was written) one drawn by
// weight in the set; -1 when practice is off. A drawn word is given once.
int wordToPractise();

} // namespace practice
