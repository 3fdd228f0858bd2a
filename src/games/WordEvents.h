// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every game writes into the learner's record, in one place: each game calls its function
// here at the moment it judges a word, and this file alone says what the judgement counts as.
//
// | game         | event                                   | counts as                          |
// |--------------|-----------------------------------------|------------------------------------|
// | Rate mal !   | a typed answer to a picture uncovered   | its word: right; none of the set's |
// |              | before in this game                     | words: wrong; another word of the  |
// |              |                                         | set (a mistake of order): nothing  |
// |              | a typed answer to a picture never yet   | nothing: it is pure guessing       |
// |              | uncovered                               |                                    |
// | Millionär    | the chosen box, for the question's word | right or wrong                     |
// | Galgen       | the word solved or not                  | right or wrong                     |
// | Puzzlespiel  | the picture named                       | right by the third attempt, seen   |
// |              |                                         | later, wrong when written in       |
// | Ticktacktoe  | a free square claimed by its word       | seen (a taken one counts nothing): |
// |              |                                         | a click tests no word              |
// | Memory, Snap | a pair found, a correct snap            | seen: shown, never right or wrong  |
//
// Only the games that test the word (Rate mal !, Millionär, Galgen, Puzzlespiel) can make it
// known. The four topic games record for the player whose turn it is (never "Der Computer"); the
// three one-player games for the current learner. Words are word i of the loaded set.
#include <QString>
#include <optional>

#include "state/Record.h"

namespace wordEvents {

// The outcome of a picture of Puzzlespiel named at `attempt` (1..10), or written in for the player.
record::Outcome jigsawOutcome(int attempt, bool writtenIn);

// What Rate mal ! counts for the hidden picture of `word` when `typed` was the answer; nothing
// (nullopt) for a guess at a picture not uncovered before in this game, or for another word of
// the set written correctly. An answer counts as a word of the set in small or capital letters.
std::optional<record::Outcome> guessingOutcome(const QString& typed, int word, bool uncoveredBefore);

void guessingAnswer(const QString& player, const QString& typed, int word, bool uncoveredBefore);
void connectionsClaim(const QString& player, int word);
void memoryPair(const QString& player, int word);
void snapCorrect(const QString& player, int word);
void millionaireAnswer(int word, bool right);
void hangmanWord(int word, bool solved);
void jigsawPicture(int word, int attempt, bool writtenIn);

// The word set as the record names it: a built-in topic's full title, or the user's file.
QString currentWordSet();

} // namespace wordEvents
