// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/RecordReport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>

namespace record {
namespace {

// The name of the report's own connection to a record file that is not the program's open record;
// it is added by openReadOnly and removed by closeReport.
const QString ReadOnlyConnection = QStringLiteral("lexikatz-record-report");
// True only while that connection holds an open file: set by openReadOnly on success, cleared by
// closeReport.
bool readOnlyOpen = false;

// The program's own connection while the record is open, else the read-only one (if any).
QSqlDatabase source()
{
    // The program's open record is preferred over a read-only report connection.
    if (isOpen())
        return readConnection();
    if (readOnlyOpen)
        return QSqlDatabase::database(ReadOnlyConnection, false);
    // An invalid handle; wordReport, answersPerDay and weekSummary test isValid() and return their
    // empty results.
    return {};
}

// Times are kept as milliseconds since the epoch in UTC, e.g. 0 is midnight at the start of 1970
// UTC; callers convert to local time where a day or a clock time is shown.
QDateTime atUtc(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

// The unit separator keeps set and word apart in one hash key: set "A" with word "bc" and set "Ab"
// with word "c" give different keys, where plain joining would give "Abc" for both.
QString wordKey(const QString& wordSet, const QString& word) { return wordSet + QChar(0x1f) + word; }

// Carries only the German and English reason; callers that can still show the file set readable
// and readOnly themselves afterwards.
ReportSource noRecord(const QString& german, const QString& english)
{
    ReportSource s;
    s.reason = german;
    s.reasonEnglish = english;
    return s;
}

// Readable: a query on the file answered; Broken: SQLite reported a corrupt file or not a
// database; Unreadable: both attempts failed for any other cause.
enum class FileRead { Readable, Broken, Unreadable };

// Opens `file` for reading only under the report's connection. A file in WAL mode needs its
// shared-memory file, which a folder that cannot be written does not allow; such a file is then
// read as unchanging, which it is while no copy of the program can write to it.
FileRead openReadOnly(const QString& file)
{
    // First a plain read-only open that waits up to 2 s for a lock; only when that fails without a
    // sign of damage is the file opened again as immutable.
    for (const bool immutable : {false, true}) {
        bool damaged = false;
        {
            // The handle lives in an inner scope so it is gone before removeDatabase runs, which
            // Qt needs in order to drop the connection while no handle still uses it.
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ReadOnlyConnection);
            if (immutable) {
                // The immutable flag can only be passed in a URI, so the absolute path becomes a
                // percent-encoded file: URL and QSQLITE_OPEN_URI is set.
                QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
                url.setQuery(QStringLiteral("immutable=1"));
                d.setDatabaseName(url.toString(QUrl::FullyEncoded));
                d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            } else {
                d.setDatabaseName(file);
                d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
            }
            if (d.open()) {
                QSqlQuery q(d);
                // Opening alone need not read the file; this query reads its header and schema, so
                // a file that is no database or is corrupt fails here rather than later.
                if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next()) {
                    // The connection stays registered under ReadOnlyConnection, where source()
                    // finds it until closeReport.
                    readOnlyOpen = true;
                    return FileRead::Readable;
                }
                // The native code may be an extended result code, whose low byte is the primary
                // code: e.g. 267 & 0xff = 11.
                const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
                damaged = code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
            }
        }
        // Reached only when opening or the test query failed; the name is freed so the next
        // attempt can add it again.
        QSqlDatabase::removeDatabase(ReadOnlyConnection);
        // A damaged file is reported at once; the immutable retry serves only files that could not
        // be opened or queried for another cause.
        if (damaged)
            return FileRead::Broken;
    }
    return FileRead::Unreadable;
}

} // namespace

ReportSource openReport(const QString& file)
{
    // Drops a report connection left from an earlier call, so each call starts from the program's
    // own record or from nothing.
    closeReport();
    // With the program's record open the report reads through it (source() prefers it), so only
    // the file's writability is checked, and readOnly is true exactly when a reason was set.
    if (isOpen()) {
        // SQLite opens a file it may not write for reading, and says so only at the first answer.
        ReportSource s = QFileInfo(file).isWritable()
                             ? ReportSource()
                             : noRecord(QStringLiteral("Die Datei kann nicht beschrieben werden."),
                                        QStringLiteral("The record file cannot be written."));
        s.readable = true;
        s.readOnly = !s.reason.isEmpty();
        return s;
    }
    // Without an open record these checks answer without opening anything, in order: no path, a
    // folder in the file's place, a missing file, then anything that is not a regular file.
    if (file.isEmpty())
        return noRecord(QStringLiteral("Es ist keine Datei dafür geöffnet."), QStringLiteral("No record file is open."));
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return noRecord(QStringLiteral("An der Stelle der Datei steht ein Ordner."),
                        QStringLiteral("A folder stands where the record file should be."));
    // A missing file in a folder that exists and can be written could have been made, so the disk
    // is blamed; otherwise the folder is.
    if (!info.exists())
        return folder.isDir() && folder.isWritable()
                   ? noRecord(QStringLiteral("Die Datei kann nicht angelegt werden (ist die Festplatte voll?)."),
                              QStringLiteral("The record file cannot be made (is the disk full?)."))
                   : noRecord(QStringLiteral("Der Ordner kann nicht beschrieben werden."),
                              QStringLiteral("The record's folder cannot be written."));
    // Never opened: a pipe or a device would hold the window up, or feed it endless bytes.
    if (!info.isFile())
        return noRecord(QStringLiteral("An der Stelle der Datei steht keine Datei."),
                        QStringLiteral("Something that is not a file stands where the record should be."));
    switch (openReadOnly(file)) {
    case FileRead::Readable:
        break;
    case FileRead::Broken:
        return noRecord(QStringLiteral("Die Datei ist beschädigt."), QStringLiteral("The record file is damaged."));
    case FileRead::Unreadable:
        return noRecord(QStringLiteral("Die Datei kann nicht gelesen werden."),
                        QStringLiteral("The record file cannot be read."));
    }

    // isOpen() was false above, so source() now returns the read-only connection that openReadOnly
    // just opened.
    QSqlQuery q(source());
    // -1 stays when user_version cannot be read; like 0, it makes an intact file without the
    // tables count as some other database below.
    int version = -1;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
    // finish() releases each statement before the same query object runs the next one.
    q.finish();
    // quick_check's first row is "ok" only for a sound file; when it is not, the tables are not
    // even looked at.
    const bool intact = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()
                        && q.value(0).toString() == QLatin1String("ok");
    q.finish();
    const bool tables = intact && q.exec(QStringLiteral("SELECT count(*) FROM learners")) && q.next()
                        && q.exec(QStringLiteral("SELECT count(*) FROM words")) && q.next();
    q.finish();
    ReportSource s;
    // Without both tables the file is closed again: e.g. an intact file with version 0 and no
    // learners table is "not a Lexikatz record", while one failing quick_check is "damaged".
    if (!tables) {
        closeReport();
        s = intact && version < 1 ? noRecord(QStringLiteral("Die Datei ist kein Fortschritt von Lexikatz."),
                                             QStringLiteral("The file is not a Lexikatz record."))
                                  : noRecord(QStringLiteral("Die Datei ist beschädigt."),
                                             QStringLiteral("The record file is damaged."));
        return s;
    }
    // A file with the tables is shown read-only, its reason the first that holds of: newer schema,
    // folder not writable, file not writable; if none holds, the program's record is simply not
    // open, hence "just now".
    if (version > SchemaVersion)
        s = noRecord(QStringLiteral("Die Datei stammt von einem neueren Lexikatz."),
                     QStringLiteral("The record was made by a newer Lexikatz."));
    else if (!folder.isWritable())
        s = noRecord(QStringLiteral("Der Ordner kann nicht beschrieben werden."),
                     QStringLiteral("The record's folder cannot be written."));
    else if (!info.isWritable())
        s = noRecord(QStringLiteral("Die Datei kann nicht beschrieben werden."),
                     QStringLiteral("The record file cannot be written."));
    else
        s = noRecord(QStringLiteral("Die Datei kann gerade nicht beschrieben werden."),
                     QStringLiteral("The record file cannot be written just now."));
    s.readable = true;
    s.readOnly = true;
    return s;
}

void closeReport()
{
    // Does nothing without a report connection, so it can be called before every openReport and on
    // every close.
    if (!readOnlyOpen)
        return;
    readOnlyOpen = false;
    {
        // Scoped so that no handle remains when removeDatabase drops the connection.
        QSqlDatabase d = QSqlDatabase::database(ReadOnlyConnection, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(ReadOnlyConnection);
}

// Lists the learners of whichever connection source() picks.
QStringList reportLearners() { return learnersIn(source()); }

QString gameName(int game)
{
    // The menu's order: the game number is the menu's button, counted from 1.
    static const char* const names[] = {"Schnipp Schnapp", "Gedächtnisspiel", "Ticktacktoe", "Rate mal !",
                                        "Millionär",       "Galgen",          "Puzzlespiel"};
    // A number outside 1..7 is named by itself, e.g. 9 gives "Spiel 9".
    if (game >= 1 && game <= int(std::size(names)))
        return QString::fromUtf8(names[game - 1]);
    return QStringLiteral("Spiel %1").arg(game);
}

// One entry per row of the learner's words table, in set and word order; a second query over the
// events adds, per entry, answers per game and the earliest answer.
QList<WordReport> wordReport(const QString& learner)
{
    QList<WordReport> list;
    const QSqlDatabase d = source();
    if (!d.isValid())
        return list;
    const QString key = learnerKey(learner);
    QSqlQuery q(d);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT word_set, word, picture, right, wrong, seen, recent, last_seen FROM words"
                             " WHERE learner = ? ORDER BY word_set, word"));
    q.addBindValue(key);
    if (!q.exec())
        return list;
    // Maps set and word to the entry's position in list, so each event group below finds its entry
    // without a search.
    QHash<QString, qsizetype> index;
    while (q.next()) {
        WordReport r;
        r.wordSet = q.value(0).toString();
        r.word = q.value(1).toString();
        r.picture = q.value(2).toString();
        r.right = q.value(3).toInt();
        r.wrong = q.value(4).toInt();
        r.seen = q.value(5).toInt();
        r.recent = q.value(6).toString();
        r.lastSeen = atUtc(q.value(7).toLongLong());
        r.standing = standingOf(r.recent);
        index.insert(wordKey(r.wordSet, r.word), list.size());
        list << r;
    }
    // One row per word and game: the count is that game's answers, min(at) its earliest; the
    // earliest over all games is kept below.
    q.prepare(QStringLiteral("SELECT word_set, word, game, count(*), min(at) FROM events WHERE learner = ?"
                             " GROUP BY word_set, word, game"));
    q.addBindValue(key);
    if (!q.exec())
        return list;
    while (q.next()) {
        const auto it = index.constFind(wordKey(q.value(0).toString(), q.value(1).toString()));
        // Events for a word with no row in words are left out of the report.
        if (it == index.cend())
            continue;
        WordReport& r = list[*it];
        r.games[q.value(2).toInt()] += q.value(3).toInt();
        const QDateTime first = atUtc(q.value(4).toLongLong());
        // E.g. game 1 first at t=500 and game 3 first at t=200 give firstSeen t=200, whichever
        // group arrives first.
        if (!r.firstSeen.isValid() || first < r.firstSeen)
            r.firstSeen = first;
    }
    return list;
}

// Counts answers per local day for the `days` days ending with `until`, index 0 being the oldest:
// with days 7, firstDay is until − 6, and an answer on until − 4 lands in perDay[2].
QList<int> answersPerDay(const QString& learner, const QDate& until, int days)
{
    // std::max keeps a negative `days` from giving a negative size; any days ≤ 0 returns an empty
    // list.
    QList<int> perDay(std::max(0, days), 0);
    if (days <= 0)
        return perDay;
    const QDate firstDay = until.addDays(1 - days);
    const QSqlDatabase d = source();
    if (!d.isValid())
        return perDay;
    QSqlQuery q(d);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT at FROM events WHERE learner = ? AND at >= ? AND at < ?"));
    q.addBindValue(learnerKey(learner));
    // The bounds are local midnights as UTC milliseconds: from the start of firstDay up to, not
    // including, the start of the day after `until`.
    q.addBindValue(firstDay.startOfDay().toMSecsSinceEpoch());
    q.addBindValue(until.addDays(1).startOfDay().toMSecsSinceEpoch());
    if (!q.exec())
        return perDay;
    while (q.next()) {
        // Each answer's day is worked out again in local time; the range check keeps the index
        // inside the list.
        const qint64 day = firstDay.daysTo(atUtc(q.value(0).toLongLong()).toLocalTime().date());
        if (day >= 0 && day < days)
            ++perDay[day];
    }
    return perDay;
}

// met counts distinct words answered at or after `since`; newlyKnown counts words known now that
// were not known at `since`.
Week weekSummary(const QString& learner, const QDateTime& since)
{
    Week week;
    const QSqlDatabase d = source();
    if (!d.isValid())
        return week;
    const QString key = learnerKey(learner);
    const qint64 start = since.toMSecsSinceEpoch();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT word_set, word FROM events"
                             " WHERE learner = ? AND at >= ?)"));
    q.addBindValue(key);
    q.addBindValue(start);
    if (q.exec() && q.next())
        week.met = q.value(0).toInt();

    // A word known now was known when the week began if three right answers of its last run of
    // right answers came before then. The judged answers are read newest first until every known
    // word is settled.
    QHash<QString, int> rightsBefore; // known words not yet settled: right answers before the week
    // Known now: the last three judged answers were right.
    q.prepare(QStringLiteral("SELECT word_set, word FROM words WHERE learner = ? AND recent = 'RRR'"));
    q.addBindValue(key);
    if (!q.exec())
        return week;
    while (q.next())
        rightsBefore.insert(wordKey(q.value(0).toString(), q.value(1).toString()), 0);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT word_set, word, outcome, at FROM events WHERE learner = ? AND outcome IN (?, ?)"
                             " ORDER BY id DESC"));
    q.addBindValue(key);
    q.addBindValue(int(Outcome::Wrong));
    q.addBindValue(int(Outcome::Right));
    if (!q.exec())
        return week;
    // Judged answers newest first, stopping once every known word is settled. E.g. in-week R, then
    // before-week R, R, R: the third earlier right settles it as known before; in-week R, earlier
    // R, then W: newly known.
    while (!rightsBefore.isEmpty() && q.next()) {
        const auto it = rightsBefore.find(wordKey(q.value(0).toString(), q.value(1).toString()));
        if (it == rightsBefore.end())
            continue;
        if (q.value(2).toInt() == int(Outcome::Wrong)) {
            ++week.newlyKnown; // its run began after a wrong answer, with fewer than three before the week
            rightsBefore.erase(it);
        } else if (q.value(3).toLongLong() < start && ++*it == 3) {
            rightsBefore.erase(it); // known before the week began
        }
    }
    // Words still unsettled ran out of answers with fewer than three rights before the week, so
    // their run reached back to their first answer and they became known within the week.
    week.newlyKnown += int(rightsBefore.size()); // runs that go back to the first answer
    return week;
}

namespace {
// A cell as a spreadsheet reads it: quoted where needed, and a word that a spreadsheet would take
// for a formula (a user's own list may hold anything) starts with an apostrophe.
QByteArray cell(QString text)
{
    // E.g. "=1+1" is written as "'=1+1", so a spreadsheet shows the text instead of computing it.
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.at(0)))
        text.prepend(QLatin1Char('\''));
    // Quoting follows CSV: e.g. a,b becomes "a,b", and a quote inside the text is doubled.
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return text.toUtf8();
}

QString topicOf(const QString& wordSet)
{
    // A user's list is named by its file: the path would tell the reader where the parent keeps it.
    return QFileInfo(wordSet).isAbsolute() ? QFileInfo(wordSet).fileName() : wordSet;
}

QString localTime(const QDateTime& at)
{
    // An invalid time (e.g. firstSeen of a word without events) gives an empty cell.
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}
} // namespace

bool exportReport(const QStringList& learners, const QString& file)
{
    // QSaveFile writes to a temporary file and replaces `file` only on commit, so a failed export
    // leaves an earlier file as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark tells spreadsheets that the file is UTF-8 (umlauts, ß).
    QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF")
                      + "learner,topic,word,standing,right,wrong,seen,first seen,last seen,games\r\n";
    for (const QString& learner : learners) {
        QList<WordReport> words = wordReport(learner);
        // Sorted by the topic as written and then the word, ignoring case; stable_sort keeps the
        // query's order for ties, such as two word files of one name in different folders.
        std::stable_sort(words.begin(), words.end(), [](const WordReport& a, const WordReport& b) {
            const int t = topicOf(a.wordSet).compare(topicOf(b.wordSet), Qt::CaseInsensitive);
            return t != 0 ? t < 0 : a.word.compare(b.word, Qt::CaseInsensitive) < 0;
        });
        for (const WordReport& r : words) {
            const char* const standing = r.standing == Standing::Known      ? "known"
                                         : r.standing == Standing::Practise ? "to practise"
                                                                            : "learning";
            QStringList games;
            for (auto it = r.games.cbegin(); it != r.games.cend(); ++it)
                games << QStringLiteral("%1 (%2)").arg(gameName(it.key())).arg(it.value());
            // The learner is written trimmed; the standing and the counts need no quoting and are
            // written bare.
            const QList<QByteArray> cells = {cell(learner.trimmed()),
                                             cell(topicOf(r.wordSet)),
                                             cell(r.word),
                                             standing,
                                             QByteArray::number(r.right),
                                             QByteArray::number(r.wrong),
                                             QByteArray::number(r.seen),
                                             cell(localTime(r.firstSeen)),
                                             cell(localTime(r.lastSeen)),
                                             cell(games.join(QStringLiteral("; ")))};
            for (qsizetype i = 0; i < cells.size(); ++i)
                text += (i ? "," : "") + cells[i];
            text += "\r\n";
        }
    }
    out.write(text);
    // commit() returns false if writing or replacing failed.
    return out.commit();
}

namespace {
struct TableOfLearner {
    const char* table;
    const char* keyColumn; // the learner's key
};
// learners comes first: snapshot takes an empty first table as "no such learner", and restore
// inserts tables in this order.
constexpr TableOfLearner SnapshotTables[] = {{"learners", "key"}, {"events", "learner"}, {"words", "learner"}};
} // namespace

// Takes every row of the learner from the three tables, with column names, so restore can insert
// the same rows again.
Snapshot snapshot(const QString& learner)
{
    Snapshot s;
    if (!isOpen())
        return s;
    s.key = learnerKey(learner);
    // readConnection waits for the writes queued before, so answers given just before are in the
    // snapshot.
    QSqlQuery q(readConnection());
    q.setForwardOnly(true);
    for (const TableOfLearner& t : SnapshotTables) {
        // Every column, whatever a later schema adds.
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                      .arg(QLatin1String(t.table), QLatin1String(t.keyColumn)));
        q.addBindValue(s.key);
        if (!q.exec())
            return {};
        Snapshot::Table table{QString::fromLatin1(t.table), {}, {}};
        const QSqlRecord fields = q.record();
        for (int c = 0; c < fields.count(); ++c)
            table.columns << fields.fieldName(c);
        while (q.next()) {
            QVariantList row;
            row.reserve(fields.count());
            for (int c = 0; c < fields.count(); ++c)
                row << q.value(c);
            table.rows << row;
        }
        s.tables << table;
    }
    if (s.tables.isEmpty() || s.tables.constFirst().rows.isEmpty())
        return {}; // no such learner
    return s;
}

namespace {
bool restoreWith(QSqlDatabase& d, const Snapshot& s)
{
    QSqlQuery q(d);
    // IMMEDIATE takes the write lock before the checks, so no other writer can add rows for the
    // learner between the checks and the inserts.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    auto body = [&]() {
        // Refuses when the learner already has events or words, so restored rows never mix with
        // answers given since.
        for (const char* table : {"events", "words"}) {
            q.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE learner = ?").arg(QLatin1String(table)));
            q.addBindValue(s.key);
            if (!q.exec() || !q.next() || q.value(0).toInt() != 0)
                return false;
        }
        for (const Snapshot::Table& t : s.tables) {
            QStringList marks(t.columns.size(), QStringLiteral("?"));
            // A learners row with the same key is replaced, not refused; events and words have
            // been checked to hold none of the learner's rows.
            const QString insert = QStringLiteral("INSERT %1 INTO %2 (%3) VALUES (%4)")
                                       .arg(t.name == QLatin1String("learners") ? QStringLiteral("OR REPLACE") : QString(),
                                            t.name, t.columns.join(u','), marks.join(u','));
            // Position of the id column in the events rows; -1 for the other tables, which are not
            // retried.
            const qsizetype id = t.name == QLatin1String("events") ? t.columns.indexOf(QStringLiteral("id")) : -1;
            QSqlQuery again(d); // the event's number was taken by another learner's answer meanwhile
            if (!q.prepare(insert) || !again.prepare(insert))
                return false;
            for (const QVariantList& row : t.rows) {
                for (qsizetype c = 0; c < row.size(); ++c)
                    q.bindValue(int(c), row[c]);
                if (q.exec())
                    continue;
                if (id < 0)
                    return false;
                // The same row again with a null id instead of the taken number.
                for (qsizetype c = 0; c < row.size(); ++c)
                    again.bindValue(int(c), c == id ? QVariant() : row[c]);
                if (!again.exec())
                    return false;
            }
        }
        return true;
    };
    // Any failure rolls the whole restore back, leaving the record as it was.
    if (!body() || !q.exec(QStringLiteral("COMMIT"))) {
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}
} // namespace

bool restore(const Snapshot& s)
{
    // Refuses an empty snapshot, which is what snapshot returns when it fails or finds no learner.
    if (!isOpen() || s.tables.isEmpty())
        return false;
    // Written by the writer thread, behind the answers queued before; the GUI's connection reads only.
    bool ok = false;
    // withWriterConnection waits for `f`, so `ok`, captured by reference, is set before it is
    // read.
    withWriterConnection([&](QSqlDatabase& d) { ok = restoreWith(d, s); });
    return ok;
}

} // namespace record
