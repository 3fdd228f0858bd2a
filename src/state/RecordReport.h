// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a parent or teacher reads of the record: per learner the words met with their first and
// last answer and the games they came from, the answers per day, this week's summary, and the CSV
// of one learner or all. Everything here reads; the one write is bringing back a learner's record
// that "Neu anfangen" deleted in the same sitting.
//
// The report reads the program's own record while it is open. When it is not (its folder cannot
// be written, a directory stands in the file's place, the file is damaged), the file is opened
// read-only under a connection of its own where it can be read, and the reason is told.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "state/Record.h"

namespace record {

// Where the report reads from.
struct ReportSource {
    bool readable = false; // learners and words can be read
    bool readOnly = false; // read from the file while the program keeps no record
    QString reason;        // why no progress is being kept (German, for the window); "" when it is
                           // (also for the program's record opened from a file it may not write)
    QString reasonEnglish; // the same in English
};
// Opens the report over the record at `file` (the program's record when it is open).
ReportSource openReport(const QString& file);
// Drops the read-only connection, if one was made.
void closeReport();

// The learners with a record, as learners() over the report's source.
QStringList reportLearners();

// The game numbers the record keeps, and their names on the menu.
QString gameName(int game);

struct WordReport : WordRecord {
    QDateTime firstSeen;
    QMap<int, int> games; // answers by game number
};
// Every word the learner has met, as words() with the first answer and the games.
QList<WordReport> wordReport(const QString& learner);

// Answers (right, wrong and seen) per local day, from `until` - days + 1 to `until`.
QList<int> answersPerDay(const QString& learner, const QDate& until, int days);

struct Week {
    int met = 0;        // words answered or seen since the week began
    int newlyKnown = 0; // words known now that were not known when the week began
};
// The week that began at `since`.
Week weekSummary(const QString& learner, const QDateTime& since);

// The record of `learners` (one, or every learner) as CSV: UTF-8 with a byte order mark, a header
// line, then a line a word: learner, topic (a user's list by its file name), word, standing,
// right, wrong, seen, first seen, last seen, games. False when the file could not be written.
bool exportReport(const QStringList& learners, const QString& file);

// A learner's record as it stood, kept aside by "Neu anfangen" for its "Rückgängig".
struct Snapshot {
    QString key;
    struct Table {
        QString name;
        QStringList columns;
        QList<QVariantList> rows; // in the order they were written
    };
    QList<Table> tables; // the learners row, the events, the words; none for no such learner
};
Snapshot snapshot(const QString& learner);
// Puts the snapshot's rows back, in one transaction. Refused (false) while the learner has a
// record again, since the two would not add up.
bool restore(const Snapshot& s);

} // namespace record
