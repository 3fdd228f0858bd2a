// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>

#include "ui/System.h"

namespace record {
namespace {

const QString Connection = QStringLiteral("lexikatz-record");
const QString Computer = QStringLiteral("Der Computer");
constexpr int BusyTimeoutMs = 5000;

QString openPath;
bool opened = false;
bool warnedThisRun = false;

QSqlDatabase db() { return QSqlDatabase::database(Connection, false); }

// SQLite's primary result code of a failed statement.
int sqliteCode(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}
bool isDamage(const QSqlError& e)
{
    const int code = sqliteCode(e);
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

// The run's one message about a record that cannot be kept.
void cannotKeep()
{
    if (warnedThisRun)
        return;
    warnedThisRun = true;
    ui::warn(QStringLiteral("The progress record cannot be saved just now (its folder cannot be written or the "
                            "disk is full).\nThe games go on as usual; their answers are not kept."));
}

// Runs `body` in one write transaction, taken at once so that two copies of the program wait for
// each other (busy time-out) rather than fail half-way.
template <class Body>
bool writeTransaction(Body body)
{
    QSqlDatabase d = db();
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (!body(d)) {
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

// Brings a file of an older schema up to this program's; a file of a newer program is used as it
// is, since later versions only add.
bool migrate(QSqlError& error)
{
    QSqlDatabase d = db();
    auto version = [&d]() {
        QSqlQuery q(d);
        return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
    };
    if (version() >= SchemaVersion)
        return true;
    bool ok = writeTransaction([&](QSqlDatabase& dd) {
        QSqlQuery q(dd);
        const int from = version(); // again, inside the lock: another copy may have done it
        if (from < 1) {
            const char* const steps[] = {
                "CREATE TABLE IF NOT EXISTS learners (key TEXT PRIMARY KEY, name TEXT NOT NULL,"
                " practice INTEGER NOT NULL DEFAULT 0)",
                "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, learner TEXT NOT NULL,"
                " game INTEGER NOT NULL, word_set TEXT NOT NULL, word TEXT NOT NULL, outcome INTEGER NOT NULL,"
                " at INTEGER NOT NULL)",
                "CREATE INDEX IF NOT EXISTS events_by_learner ON events (learner, id)",
                // One line a learner's word, kept with each event, so that the parent's window
                // reads a few hundred lines however long the record grows.
                "CREATE TABLE IF NOT EXISTS words (learner TEXT NOT NULL, word_set TEXT NOT NULL,"
                " word TEXT NOT NULL, picture TEXT NOT NULL DEFAULT '', right INTEGER NOT NULL DEFAULT 0,"
                " wrong INTEGER NOT NULL DEFAULT 0, seen INTEGER NOT NULL DEFAULT 0,"
                " recent TEXT NOT NULL DEFAULT '', last_seen INTEGER NOT NULL,"
                " PRIMARY KEY (learner, word_set, word))",
            };
            for (const char* s : steps)
                if (!q.exec(QString::fromLatin1(s)))
                    return false;
        }
        // Later schema versions add their steps here.
        return q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    });
    if (!ok)
        error = d.lastError();
    return ok;
}

enum class Opened { Yes, Damaged, Unusable };

Opened tryOpen(const QString& file)
{
    {
        QSqlDatabase d = QSqlDatabase::contains(Connection) ? QSqlDatabase::database(Connection, false)
                                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        d.setDatabaseName(file);
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!d.isValid() || !d.open())
            return Opened::Unusable;
        QSqlQuery q(d);
        if (!q.exec(QStringLiteral("PRAGMA quick_check")))
            return isDamage(q.lastError()) ? Opened::Damaged : Opened::Unusable;
        if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
            return Opened::Damaged;
        q.finish();
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
            return isDamage(q.lastError()) ? Opened::Damaged : Opened::Unusable;
        q.finish();
        // Committed transactions survive a killed program in WAL mode with NORMAL; only a power cut
        // may take the last few, which is the price of answers that cost the game no time.
        q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        QSqlError error;
        if (!migrate(error))
            return isDamage(error) ? Opened::Damaged : Opened::Unusable;
    }
    return Opened::Yes;
}

void dropConnection()
{
    if (!QSqlDatabase::contains(Connection))
        return;
    {
        QSqlDatabase d = QSqlDatabase::database(Connection, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(Connection);
}

// Moves a damaged file and its log aside under one dated name; returns the new name.
QString moveAside(const QString& file)
{
    const QFileInfo info(file);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString aside = info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-") + stamp
                                              + QLatin1Char('.') + info.suffix());
    QFile::rename(file, aside);
    // A log left beside a new file of the same name would be replayed into it.
    for (const char* part : {"-wal", "-shm"}) {
        const QString extra = file + QLatin1String(part);
        if (QFile::exists(extra) && !QFile::rename(extra, aside + QLatin1String(part)))
            QFile::remove(extra);
    }
    return aside;
}

QDateTime fromMs(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

// Qt binds a null string as SQL NULL; the record's texts are never NULL, at most empty.
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/record.sqlite");
}

bool open(const QString& file)
{
    close();
    warnedThisRun = false;
    openPath = file;
    QDir().mkpath(QFileInfo(file).absolutePath());
    Opened result = tryOpen(file);
    if (result == Opened::Damaged) {
        dropConnection();
        const QString aside = moveAside(file);
        result = tryOpen(file);
        if (result == Opened::Yes)
            ui::warn(QStringLiteral("The progress record was damaged. It has been kept as \"%1\", and a new "
                                    "record has been started.")
                         .arg(QDir::toNativeSeparators(aside)));
    }
    if (result != Opened::Yes) {
        dropConnection();
        cannotKeep();
        return false;
    }
    opened = true;
    return true;
}

void close()
{
    opened = false;
    dropConnection();
}

bool isOpen() { return opened; }
QString path() { return openPath; }

QString learnerKey(const QString& name) { return name.trimmed().toCaseFolded(); }

bool isLearner(const QString& name)
{
    const QString key = learnerKey(name);
    return !key.isEmpty() && key != learnerKey(Computer);
}

void add(const QString& learner, int game, const QString& wordSet, const QString& word, const QString& picture,
         Outcome outcome, const QDateTime& at)
{
    if (!opened || !isLearner(learner) || word.isEmpty())
        return;
    const QString key = learnerKey(learner);
    const qint64 ms = at.toMSecsSinceEpoch();
    const bool ok = writeTransaction([&](QSqlDatabase& d) {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (key, name) VALUES (?, ?)"));
        q.addBindValue(key);
        q.addBindValue(learner.trimmed());
        if (!q.exec())
            return false;
        q.prepare(QStringLiteral("INSERT INTO events (learner, game, word_set, word, outcome, at)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : {QVariant(key), QVariant(game), text(wordSet), text(word), QVariant(int(outcome)),
                                  QVariant(ms)})
            q.addBindValue(v);
        if (!q.exec())
            return false;
        const QString mark = outcome == Outcome::Right ? QStringLiteral("R")
                             : outcome == Outcome::Wrong ? QStringLiteral("W")
                                                         : QStringLiteral("");
        q.prepare(QStringLiteral(
            "INSERT INTO words (learner, word_set, word, picture, right, wrong, seen, recent, last_seen)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (learner, word_set, word) DO UPDATE SET picture = excluded.picture,"
            " right = right + excluded.right, wrong = wrong + excluded.wrong, seen = seen + excluded.seen,"
            " recent = substr(recent || excluded.recent, -3), last_seen = max(last_seen, excluded.last_seen)"));
        for (const QVariant& v :
             {QVariant(key), text(wordSet), text(word), text(picture),
              QVariant(outcome == Outcome::Right ? 1 : 0), QVariant(outcome == Outcome::Wrong ? 1 : 0),
              QVariant(outcome == Outcome::Seen ? 1 : 0), text(mark), QVariant(ms)})
            q.addBindValue(v);
        return q.exec();
    });
    if (!ok)
        cannotKeep();
}

QStringList learners()
{
    QStringList names;
    if (!opened)
        return names;
    QSqlQuery q(db());
    if (q.exec(QStringLiteral("SELECT name FROM learners")))
        while (q.next())
            names << q.value(0).toString();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void addLearner(const QString& name)
{
    if (!opened || !isLearner(name))
        return;
    const bool ok = writeTransaction([&](QSqlDatabase& d) {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (key, name) VALUES (?, ?)"));
        q.addBindValue(learnerKey(name));
        q.addBindValue(name.trimmed());
        return q.exec();
    });
    if (!ok)
        cannotKeep();
}

Standing standingOf(const QString& recent)
{
    if (recent.endsWith(QLatin1Char('W')))
        return Standing::Practise;
    if (recent == QLatin1String("RRR"))
        return Standing::Known;
    return Standing::Learning;
}

QList<WordRecord> words(const QString& learner)
{
    QList<WordRecord> list;
    if (!opened)
        return list;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT word_set, word, picture, right, wrong, seen, recent, last_seen FROM words"
                             " WHERE learner = ? ORDER BY word_set, word"));
    q.addBindValue(learnerKey(learner));
    if (!q.exec())
        return list;
    while (q.next()) {
        WordRecord r;
        r.wordSet = q.value(0).toString();
        r.word = q.value(1).toString();
        r.picture = q.value(2).toString();
        r.right = q.value(3).toInt();
        r.wrong = q.value(4).toInt();
        r.seen = q.value(5).toInt();
        r.recent = q.value(6).toString();
        r.lastSeen = fromMs(q.value(7).toLongLong());
        r.standing = standingOf(r.recent);
        list << r;
    }
    return list;
}

bool forget(const QString& learner)
{
    if (!opened)
        return false;
    const QString key = learnerKey(learner);
    const bool ok = writeTransaction([&](QSqlDatabase& d) {
        QSqlQuery q(d);
        for (const char* table : {"events", "words"}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE learner = ?").arg(QLatin1String(table)));
            q.addBindValue(key);
            if (!q.exec())
                return false;
        }
        q.prepare(QStringLiteral("DELETE FROM learners WHERE key = ?"));
        q.addBindValue(key);
        return q.exec();
    });
    if (!ok)
        cannotKeep();
    return ok;
}

namespace {
// A cell as a spreadsheet reads it: quoted where needed, and a word that a spreadsheet would take
// for a formula (a user's own list may hold anything) starts with an apostrophe.
QString csvCell(QString text)
{
    if (!text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.at(0)))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}
} // namespace

bool exportCsv(const QString& learner, const QString& file)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark tells spreadsheets that the file is UTF-8 (umlauts, ß).
    QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF") + "topic,word,right,wrong,last seen\r\n";
    for (const WordRecord& r : words(learner)) {
        const QStringList cells = {csvCell(r.wordSet), csvCell(r.word), QString::number(r.right),
                                   QString::number(r.wrong),
                                   r.lastSeen.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
        text += cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    out.write(text);
    return out.commit();
}

bool practice(const QString& learner)
{
    if (!opened)
        return false;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT practice FROM learners WHERE key = ?"));
    q.addBindValue(learnerKey(learner));
    return q.exec() && q.next() && q.value(0).toInt() != 0;
}

void setPractice(const QString& learner, bool on)
{
    if (!opened || !isLearner(learner))
        return;
    const bool ok = writeTransaction([&](QSqlDatabase& d) {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("INSERT INTO learners (key, name, practice) VALUES (?, ?, ?)"
                                 " ON CONFLICT (key) DO UPDATE SET practice = excluded.practice"));
        q.addBindValue(learnerKey(learner));
        q.addBindValue(learner.trimmed());
        q.addBindValue(on ? 1 : 0);
        return q.exec();
    });
    if (!ok)
        cannotKeep();
}

int wordWeight(const WordRecord* r, const QDateTime& now)
{
    if (!r)
        return weight::New;
    int w = r->standing == Standing::Practise ? weight::Practise
            : r->standing == Standing::Known  ? weight::Known
                                              : weight::Learning;
    // Whole days of 24 hours: counting midnights would double a word seen 13 days and 1 hour ago.
    if (r->lastSeen.isValid() && r->lastSeen.secsTo(now) >= qint64(weight::LongUnseenDays) * 24 * 3600)
        w *= weight::LongUnseenFactor;
    return w;
}

} // namespace record
