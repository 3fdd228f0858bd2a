// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's record: every word a game judges, for whom, in which game and word set, right,
// wrong or only seen, and when. One SQLite file (Qt SQL) in the user's data folder, written one
// transaction per event in write-ahead-log mode, so a killed program keeps every event before the
// kill and two copies of the program can write at once. A damaged file is moved aside and a new
// one started; a folder that cannot be written leaves the games playing without a record. Only
// the program opens the store; tests open one in a folder of their own, and everything else
// (probes, other tests) records nothing.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace record {

enum class Outcome { Wrong = 0, Right = 1, Seen = 2 };

// Where the program keeps the record: "record.sqlite" in QStandardPaths::AppDataLocation.
QString defaultPath();
// Opens (creating and bringing up to date) the record at `path`. A damaged file is renamed with
// the date and time in its name and a new one started, with one message. Returns false when no
// record can be kept (the folder cannot be written): the games play on without one, and the one
// message of the run has been given.
bool open(const QString& path);
void close();
bool isOpen();
QString path();
// The schema this program writes.
constexpr int SchemaVersion = 1;

// Learners are names compared without regard to case and surrounding blanks.
QString learnerKey(const QString& name);
// A name whose answers are kept: not blank and not the computer.
bool isLearner(const QString& name);

// One judged word. Nothing happens for a name that is no learner or while no record is open;
// a write that fails (disk full, file made read-only) gives the run's one message and the game
// goes on.
void add(const QString& learner, int game, const QString& wordSet, const QString& word, const QString& picture,
         Outcome outcome, const QDateTime& at = QDateTime::currentDateTimeUtc());

// The learners who have a record (as first written), sorted without regard to case.
QStringList learners();
// Makes the learner known (the menu's choice of a new name), with no answers yet.
void addLearner(const QString& name);

// Where a word stands for a learner.
enum class Standing {
    Known,    // the last three judged answers were right
    Learning, // judged or seen, neither known nor to practise
    Practise  // the last judged answer was wrong
};

struct WordRecord {
    QString wordSet; // a built-in topic's title or the path of a user's word file
    QString word;
    QString picture; // the picture's path when last judged
    int right = 0;
    int wrong = 0;
    int seen = 0;
    QString recent;  // the last three judged answers, oldest first: "R" right, "W" wrong
    QDateTime lastSeen;
    Standing standing = Standing::Learning;
};
Standing standingOf(const QString& recent);
// Every word the learner has met, by word set and word.
QList<WordRecord> words(const QString& learner);
// Deletes everything of the learner ("Neu anfangen").
bool forget(const QString& learner);
// The learner's record as CSV (UTF-8, a header line, then one line a word: topic, word, right,
// wrong, last seen). Returns false when the file could not be written.
bool exportCsv(const QString& learner, const QString& file);

// "Verpasste Wörter öfter", kept per learner (off for one never asked).
bool practice(const QString& learner);
void setPractice(const QString& learner, bool on);

// Practice weights (Leitner-style boxes): how often a word is drawn against a word never met.
namespace weight {
constexpr int Practise = 8;  // the last judged answer was wrong
constexpr int New = 4;       // never met
constexpr int Learning = 4;  // met, not yet known
constexpr int Known = 1;     // still drawn now and then
constexpr int LongUnseenDays = 14;
constexpr int LongUnseenFactor = 2; // a met word not seen for LongUnseenDays counts twice
} // namespace weight
// The weight of a word with this record (nullptr: never met) at time `now`.
int wordWeight(const WordRecord* r, const QDateTime& now);

} // namespace record

class QSqlDatabase;
namespace record {
// The GUI thread's connection for reading the record (invalid while no record is open).
QSqlDatabase readConnection();
} // namespace record

