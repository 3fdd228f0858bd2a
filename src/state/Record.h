// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's record: every word a game judges, for whom, in which game and word set, right,
// wrong or only seen, and when. One SQLite file (Qt SQL) in the user's data folder, written one
// transaction per event in write-ahead-log mode, so a killed program keeps every committed event
// and two copies of the program can write at once. Writes go through a writer thread with a
// queue, so a game never waits for the disk or for another program holding the file; a normal
// close writes what is queued first (a killed program loses only what was still queued, at most
// the last moment's answers). A damaged file is moved aside after what can still be read of it is
// saved into a new one; a place that cannot be written leaves the games playing without a record.
// Each kind of trouble gets one message a run, naming its cause, shown on the GUI thread. Only
// the program opens the store; tests open one in a folder of their own, and everything else
// (probes, other tests) records nothing.
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace record {

enum class Outcome { Wrong = 0, Right = 1, Seen = 2 };

// Where the program keeps the record: "record.sqlite" in QStandardPaths::AppDataLocation.
QString defaultPath();
// Opens (creating and bringing up to date) the record at `path`, in the writer thread: it returns
// at once, without loading the SQL driver, and the reads wait for the opening to end. A damaged
// file is salvaged into a new one and renamed with the date and time in its name; a write-ahead
// log that cannot be replayed in full is copied aside; a record of a newer, incompatible program
// is left untouched. Each is said in one message. Returns false when it is plain at once that no
// record can be kept (the folder cannot be made, the path is a folder or a device); later
// failures leave isOpen() false.
bool open(const QString& path);
// Writes what is queued (waiting a few seconds at most for a file another program holds), then
// closes. Call it from the thread that opened the record.
void close();
// A record is open or being opened (answers given now are queued for it).
bool isOpen();
QString path();
// Waits, at most `ms`, until the record is open and every queued write is in the file; returns at
// once while another program holds the file. True when nothing is left to write.
bool flush(int ms = 10000);
// The connection of the opening thread (the GUI thread) for reading the record: waits for the
// opening and for the writes queued before, then answers; invalid when no record is kept. Read
// only: all writes go through the functions below.
QSqlDatabase readConnection();
// Runs `f` with the writer's connection in the writer thread, after what is queued, and waits
// for it. For tests that make the writer's file misbehave (a full disk) and for diagnostics.
void withWriterConnection(const std::function<void(QSqlDatabase&)>& f);
// The schema this program writes.
constexpr int SchemaVersion = 1;

// Learners are names compared without regard to case and surrounding blanks.
QString learnerKey(const QString& name);
// A name whose answers are kept: not blank and not the computer.
bool isLearner(const QString& name);

// One judged word, queued for the writer: costs the caller next to nothing. Nothing happens for
// a name that is no learner or while no record is open. While another program holds the file the
// answer waits in the queue; a write that fails (disk full, file made read-only) gives that
// cause's message, once a run, and the game goes on.
void add(const QString& learner, int game, const QString& wordSet, const QString& word, const QString& picture,
         Outcome outcome, const QDateTime& at = QDateTime::currentDateTimeUtc());

// The learners who have a record (as first written), sorted without regard to case.
QStringList learners();
// The same from another connection to a record (a copy opened read-only).
QStringList learnersIn(const QSqlDatabase& d);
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
// Deletes everything of the learner ("Neu anfangen"); waits for the write, a few seconds at most.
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

