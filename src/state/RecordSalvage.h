// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What can still be read of a damaged record, and whether its write-ahead log can be replayed in
// full. Both read the file's pages themselves rather than through SQLite, which gives up on a
// file whose header or tree is damaged although most of its rows are still there: a file cut
// short, a header overwritten, a few pages overwritten in the middle.
#include <QList>
#include <QString>

namespace record::salvage {

struct Event {
    qint64 id = 0;
    QString learner; // the learner's key
    int game = 0;
    QString wordSet;
    QString word;
    int outcome = 0;
    qint64 at = 0; // ms since the epoch, UTC
};
struct Learner {
    QString key;
    QString name;
    int practice = 0;
};
struct Word {
    QString learner, wordSet, word, picture;
    int right = 0, wrong = 0, seen = 0;
    QString recent;
    qint64 lastSeen = 0;
};
struct Rows {
    QList<Event> events; // by id, each id once
    QList<Learner> learners;
    QList<Word> words;
};

// Every row of the record's three tables found in the table pages of `file`, with the committed
// pages of `file`-wal laid over them. Rows are told apart by their columns, so a lost schema or
// a lost tree page costs only the rows on the pages that are gone. Pages on the free list are
// left out, so that rows deleted on purpose stay deleted.
Rows readRows(const QString& file);

// The write-ahead log beside `file` holds committed changes that SQLite will not replay: a
// damaged header, a damaged frame before later committed ones, or fewer sound frames than the
// shared-memory index says were written.
bool walIsDamaged(const QString& file);

} // namespace record::salvage
