// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-player games draw their words from all the built-in topics: a random topic loaded
// with the ordinary loader, a random word of it, and the short topic title they show. With
// "Verpasste Wörter öfter" on, the word is drawn among all the topics' words first and its topic
// loaded (Practice.h); RandomWordIndex then gives that word.
#include <QString>
#include <cstdint>

// Draws one of the built-in topics (never "Andere") and loads it. With avoidRepeats the draw is
// never lastTopicIndex, which then takes the new topic's index; the caller keeps it per screen,
// starting at 0. Returns false when the topic could not be loaded: the loader has said why once,
// and the caller must not play the half-loaded set.
bool PickRandomTopic(bool avoidRepeats, int16_t& lastTopicIndex);
// Galgen keeps no last topic.
bool PickRandomTopic();

// A random word of the loaded set: 0..WordCount-1.
int RandomWordIndex();

// The title as the games show it; extended adds the rules for Verben, die Musik and
// das Kinderzimmer.
QString ShortTopicTitle(const QString& title, bool extended);
