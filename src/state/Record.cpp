// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Record.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

#include "state/RecordSalvage.h"
#include "ui/System.h"

namespace record {
namespace {

const QString ReadName = QStringLiteral("lexikatz-record");
const QString WriteName = QStringLiteral("lexikatz-record-writer");
const QString Computer = QStringLiteral("Der Computer");
// SQLite waits this long for a lock before a write gives up; the writer then tries again every
// RetryMs, so an answer waits in the queue for as long as another program holds the file.
constexpr int BusyTimeoutMs = 1000;
constexpr int RetryMs = 250;
// Opening gives up on a file held by another program for this long (the games play on).
constexpr int OpenBusyMs = 15000;
// A normal quit waits this long for the answers still in the queue.
constexpr int DrainMs = 3000;
// A read waits this long for the writes before it; never while the file is held by another.
constexpr int ReadWaitMs = 3000;

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// Messages. The writer thread finds the causes; the message boxes come up on the GUI thread, one
// for each kind of trouble in a run.

enum class Cause { Busy, ReadOnly, Full, NotAFile, Other };

std::mutex messageMutex;
QStringList pendingMessages;
std::set<Cause> toldThisRun;

void deliverMessages()
{
    // A message box runs an event loop, which may deliver the next message: that one waits for
    // the first to be closed.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    for (;;) {
        QString text;
        {
            std::lock_guard lock(messageMutex);
            if (pendingMessages.isEmpty())
                break;
            text = pendingMessages.takeFirst();
        }
        ui::warn(text);
    }
    showing = false;
}

void post(const QString& text)
{
    {
        std::lock_guard lock(messageMutex);
        pendingMessages << text;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &deliverMessages, Qt::QueuedConnection);
}

bool isNotAFile(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() && !info.isFile();
}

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
bool isBusy(const QSqlError& e)
{
    const int code = sqliteCode(e);
    return code == 5 /* SQLITE_BUSY */ || code == 6 /* SQLITE_LOCKED */ || code == 15 /* SQLITE_PROTOCOL */;
}

Cause causeOf(const QSqlError& e, const QString& file)
{
    if (isNotAFile(file))
        return Cause::NotAFile;
    if (isBusy(e))
        return Cause::Busy;
    switch (sqliteCode(e)) {
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN: the file cannot be made or opened for writing
        return Cause::ReadOnly;
    case 13: // SQLITE_FULL
        return Cause::Full;
    default:
        return Cause::Other;
    }
}

QString causeText(Cause cause, const QString& file, const QSqlError& error)
{
    switch (cause) {
    case Cause::Busy:
        return QStringLiteral("The progress record is in use by another program just now.\nThe games go on as "
                              "usual; their answers wait and are saved as soon as the record is free.");
    case Cause::ReadOnly:
        return QStringLiteral("The progress record cannot be saved: its file or its folder cannot be written.\n"
                              "The games go on as usual; their answers are not kept while this lasts.");
    case Cause::Full:
        return QStringLiteral("The progress record cannot be saved: the disk is full.\nThe games go on as usual; "
                              "their answers are not kept until there is room on the disk again.");
    case Cause::NotAFile:
        return QStringLiteral("The progress record cannot be kept: \"%1\" is a folder or a device, not a file.\n"
                              "The games go on as usual; their answers are not kept.")
            .arg(QDir::toNativeSeparators(file));
    case Cause::Other:
        break;
    }
    return QStringLiteral("The progress record cannot be saved just now (%1).\nThe games go on as usual; their "
                          "answers are not kept while this lasts.")
        .arg(error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

// The message of one kind of trouble, the first time it comes up in the run.
void tell(Cause cause, const QString& file, const QSqlError& error = QSqlError())
{
    {
        std::lock_guard lock(messageMutex);
        if (!toldThisRun.insert(cause).second)
            return;
    }
    post(causeText(cause, file, error));
}

// ---------------------------------------------------------------------------------------------
// The file.

// A body of statements run in one write transaction; `q` is its query, whose error tells why a
// statement failed.
using Body = std::function<bool(QSqlQuery& q)>;

// Runs `body` in one write transaction, taken at once so that two copies of the program wait for
// each other (busy time-out) rather than fail half-way. Returns the error, or none.
QSqlError transact(QSqlDatabase& d, const Body& body)
{
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return q.lastError();
    QSqlError error;
    if (!body(q))
        error = q.lastError().isValid() ? q.lastError() : QSqlError(QStringLiteral("record"),
                                                                    QStringLiteral("write refused"),
                                                                    QSqlError::UnknownError);
    else if (!q.exec(QStringLiteral("COMMIT")))
        error = q.lastError();
    if (error.isValid())
        QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
    return error;
}

// The tables and columns this program reads and writes are there (a later version only adds).
bool hasOurTables(QSqlDatabase& d)
{
    QSqlQuery q(d);
    return q.exec(QStringLiteral("SELECT key, name, practice FROM learners LIMIT 0"))
           && q.exec(QStringLiteral("SELECT id, learner, game, word_set, word, outcome, at FROM events LIMIT 0"))
           && q.exec(QStringLiteral("SELECT learner, word_set, word, picture, right, wrong, seen, recent, last_seen"
                                    " FROM words LIMIT 0"));
}

int userVersion(QSqlDatabase& d, QSqlError& error)
{
    QSqlQuery q(d);
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        return q.value(0).toInt();
    error = q.lastError();
    return -1;
}

enum class Opened { Yes, Damaged, Newer, Foreign, Failed };
struct OpenResult {
    Opened how = Opened::Failed;
    QSqlError error;
};

// Brings a file of an older schema up to this program's, in one write transaction, so that two
// copies creating a new record at the same moment do it once, one after the other.
OpenResult migrate(QSqlDatabase& d)
{
    bool foreign = false;
    const QSqlError error = transact(d, [&](QSqlQuery& q) {
        QSqlError e;
        const int from = userVersion(d, e); // inside the lock: another copy may have done it
        if (from < 0)
            return false;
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
        if (!hasOurTables(d)) { // tables of the same names made by something else: leave the file
            foreign = true;
            return false;
        }
        return from >= SchemaVersion || q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    });
    if (foreign)
        return {Opened::Foreign, {}};
    if (error.isValid())
        return {isDamage(error) ? Opened::Damaged : Opened::Failed, error};
    return {Opened::Yes, {}};
}

void dropWriteConnection()
{
    if (!QSqlDatabase::contains(WriteName))
        return;
    {
        QSqlDatabase d = QSqlDatabase::database(WriteName, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(WriteName);
}

OpenResult tryOpen(const QString& file)
{
    QSqlDatabase d = QSqlDatabase::contains(WriteName) ? QSqlDatabase::database(WriteName, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), WriteName);
    d.setDatabaseName(file);
    // Set as the file is opened, before the first statement.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!d.isValid() || !d.open())
        return {Opened::Failed, d.lastError()};
    auto failed = [](const QSqlError& e) { return OpenResult{isDamage(e) ? Opened::Damaged : Opened::Failed, e}; };
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return failed(q.lastError());
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return {Opened::Damaged, {}};
    q.finish();
    QSqlError error;
    const int version = userVersion(d, error);
    if (version < 0)
        return failed(error);
    if (version > SchemaVersion) {
        // A newer program's file is used as it is while it has everything this one needs.
        if (!hasOurTables(d))
            return {Opened::Newer, {}};
    } else if (const OpenResult m = migrate(d); m.how != Opened::Yes) {
        return m;
    }
    // Write-ahead log: each answer is one append, and a killed program keeps every committed one.
    // Switching needs the file to itself for a moment; another copy switching at the same time
    // makes this one wait (or retry) and then find it done.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return failed(q.lastError());
    if (!q.next() || q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return {Opened::Failed, QSqlError(QStringLiteral("journal_mode"), QStringLiteral("database is locked"),
                                          QSqlError::StatementError, QStringLiteral("5"))};
    q.finish();
    // Committed transactions survive a killed program in WAL mode with NORMAL; only a power cut
    // may take the last few, which is the price of answers that cost the game no time.
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Deleted rows ("Neu anfangen") are overwritten, so that rescuing a damaged file never brings
    // them back.
    q.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    return {Opened::Yes, {}};
}

// A dated name beside the record for something kept aside: record-<what>-2026-12-14-101500.sqlite.
QString asideName(const QString& file, const QString& what)
{
    const QFileInfo info(file);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + what + QLatin1Char('-') + stamp
                               + QLatin1Char('.') + info.suffix());
}

// Moves a damaged file and its log aside under one dated name; returns the new name.
QString moveAside(const QString& file)
{
    const QString aside = asideName(file, QStringLiteral("damaged"));
    QFile::rename(file, aside);
    // A log left beside a new file of the same name would be replayed into it.
    for (const char* part : {"-wal", "-shm"}) {
        const QString extra = file + QLatin1String(part);
        if (QFile::exists(extra) && !QFile::rename(extra, aside + QLatin1String(part)))
            QFile::remove(extra);
    }
    return aside;
}

// Keeps a copy of a log SQLite will replay only in part, with the file it belongs to as it is
// now, so that a later rescue has both; returns the copy's name.
QString keepDamagedLog(const QString& file)
{
    const QString aside = asideName(file, QStringLiteral("log-damaged"));
    QFile::copy(file, aside);
    QFile::copy(file + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    return aside + QStringLiteral("-wal");
}

QDateTime fromMs(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

// Qt binds a null string as SQL NULL; the record's texts are never NULL, at most empty.
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

// The last three judged answers after `recent` and one more outcome.
QString withOutcome(const QString& recent, int outcome)
{
    const QString mark = outcome == int(Outcome::Right) ? QStringLiteral("R")
                         : outcome == int(Outcome::Wrong) ? QStringLiteral("W")
                                                           : QString();
    return (recent + mark).right(3);
}

// Writes what was read of a damaged file into the new record: the events (the truth), the
// learners, and each word's line, from the old file where it was read, else made again from the
// word's events (the picture is then filled in by the next answer). Returns the events written.
int restore(QSqlDatabase& d, const salvage::Rows& rows)
{
    std::map<std::tuple<QString, QString, QString>, salvage::Word> fromEvents;
    for (const salvage::Event& e : rows.events) {
        salvage::Word& w = fromEvents[{e.learner, e.wordSet, e.word}];
        w.learner = e.learner;
        w.wordSet = e.wordSet;
        w.word = e.word;
        w.right += e.outcome == int(Outcome::Right);
        w.wrong += e.outcome == int(Outcome::Wrong);
        w.seen += e.outcome == int(Outcome::Seen);
        w.recent = withOutcome(w.recent, e.outcome);
        w.lastSeen = std::max(w.lastSeen, e.at);
    }
    int written = 0;
    const QSqlError error = transact(d, [&](QSqlQuery& q) {
        auto exec = [&q](const QString& sql, const QVariantList& values) {
            q.prepare(sql);
            for (const QVariant& v : values)
                q.addBindValue(v);
            return q.exec();
        };
        const QString learner = QStringLiteral("INSERT OR IGNORE INTO learners (key, name, practice) VALUES (?, ?, ?)");
        const QString word = QStringLiteral(
            "INSERT OR IGNORE INTO words (learner, word_set, word, picture, right, wrong, seen, recent, last_seen)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const salvage::Learner& l : rows.learners)
            if (!exec(learner, {text(l.key), text(l.name), l.practice}))
                return false;
        written = 0;
        for (const salvage::Event& e : rows.events) {
            if (!exec(QStringLiteral("INSERT OR IGNORE INTO events (id, learner, game, word_set, word, outcome, at)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {e.id, text(e.learner), e.game, text(e.wordSet), text(e.word), e.outcome, e.at}))
                return false;
            written += q.numRowsAffected() > 0;
        }
        QList<salvage::Word> all = rows.words;
        for (const auto& [key, w] : fromEvents)
            all << w;
        for (const salvage::Word& w : all) {
            if (!exec(word, {text(w.learner), text(w.wordSet), text(w.word), text(w.picture), w.right, w.wrong, w.seen,
                             text(w.recent), w.lastSeen}))
                return false;
            // A learner whose own line was lost: the key stands for the name.
            if (!exec(learner, {text(w.learner), text(w.learner), 0}))
                return false;
        }
        return true;
    });
    return error.isValid() ? -1 : written;
}

// ---------------------------------------------------------------------------------------------
// The writer thread: opens the record (bringing it up to date, salvaging a damaged one), then
// writes the queued answers one transaction each, in order.

class Writer {
public:
    explicit Writer(const QString& file) : file_(file)
    {
        thread_.reset(QThread::create([this] { run(); }));
        thread_->start();
    }
    ~Writer() { stop(); }

    // Queues a write; false when no record is kept. `done`, when given, is set to 1 when the write
    // is committed, 2 when it failed.
    bool push(Body body, std::shared_ptr<int> done = {}, std::function<void(QSqlDatabase&)> raw = {})
    {
        {
            std::lock_guard lock(m_);
            if (state_ == State::Failed || stop_)
                return false;
            queue_.push_back(Job{std::move(body), std::move(raw), std::move(done)});
        }
        cv_.notify_all();
        return true;
    }
    // Waits until `done` is set, at most `ms`; true when committed.
    bool waitFor(const std::shared_ptr<int>& done, int ms)
    {
        std::unique_lock lock(m_);
        cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return *done != 0; });
        return *done == 1;
    }
    // Waits, at most `ms`, until the record is open and every queued write is done; gives up at
    // once while the file is held by another program. True when nothing is left to write.
    bool flush(int ms)
    {
        std::unique_lock lock(m_);
        cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            return state_ == State::Failed || stalled_ || (state_ == State::Open && queue_.empty());
        });
        return state_ == State::Open && queue_.empty();
    }
    bool failed()
    {
        std::lock_guard lock(m_);
        return state_ == State::Failed;
    }
    bool opened()
    {
        std::lock_guard lock(m_);
        return state_ == State::Open;
    }
    // Writes what is queued, for at most `ms`, and ends the thread. Returns how many writes were
    // given up (the file held by another program all that time).
    int stop(int ms = DrainMs)
    {
        {
            std::lock_guard lock(m_);
            if (!stop_) {
                stop_ = true;
                deadline_ = Clock::now() + std::chrono::milliseconds(ms);
            }
        }
        cv_.notify_all();
        if (thread_)
            thread_->wait();
        thread_.reset();
        return lost_;
    }

private:
    enum class State { Opening, Open, Failed };
    struct Job {
        Body body;
        std::function<void(QSqlDatabase&)> raw;
        std::shared_ptr<int> done;
    };

    bool pastDeadline() const { return stop_ && Clock::now() >= deadline_; }

    // Marks the file as held by another program; waits RetryMs, or less when stopping.
    // Returns false when it is time to give up.
    bool waitWhileHeld()
    {
        tell(Cause::Busy, file_);
        std::unique_lock lock(m_);
        if (!stalled_) {
            stalled_ = true;
            cv_.notify_all();
        }
        if (pastDeadline())
            return false;
        cv_.wait_for(lock, std::chrono::milliseconds(RetryMs), [&] { return pastDeadline(); });
        return !pastDeadline();
    }

    bool open()
    {
        QStringList said;
        if (salvage::walIsDamaged(file_)) {
            const QString kept = keepDamagedLog(file_);
            said << QStringLiteral("The progress record's log of its latest answers was damaged: the answers after "
                                   "the damage could not be read. A copy of the log has been kept as \"%1\".")
                        .arg(QDir::toNativeSeparators(kept));
        }
        QElapsedTimer held;
        held.start();
        OpenResult r;
        for (;;) {
            r = tryOpen(file_);
            if (r.how != Opened::Failed || !isBusy(r.error) || held.elapsed() > OpenBusyMs)
                break;
            dropWriteConnection();
            if (!waitWhileHeld())
                break;
        }
        if (r.how == Opened::Damaged) {
            dropWriteConnection();
            const QString aside = moveAside(file_);
            const salvage::Rows rows = salvage::readRows(aside);
            r = tryOpen(file_);
            if (r.how == Opened::Yes) {
                QSqlDatabase d = QSqlDatabase::database(WriteName, false);
                const int saved = restore(d, rows);
                said << (saved > 0 ? QStringLiteral("The progress record was damaged. %1 answers could be saved "
                                                    "into a new record; the damaged file has been kept as \"%2\".")
                                         .arg(saved)
                                   : QStringLiteral("The progress record was damaged and no answers could be "
                                                    "read from it. It has been kept as \"%2\", and a new record "
                                                    "has been started."))
                            .arg(QDir::toNativeSeparators(aside));
            }
        }
        if (r.how == Opened::Newer || r.how == Opened::Foreign) {
            said << (r.how == Opened::Newer
                         ? QStringLiteral("The progress record \"%1\" was made by a newer Lexikatz, which "
                                          "this one cannot write to; it is left untouched.")
                         : QStringLiteral("The progress record \"%1\" holds tables this program does not know; "
                                          "it is left untouched."))
                        .arg(QDir::toNativeSeparators(file_))
                 << QStringLiteral("The games go on as usual; their answers are not kept.");
        } else if (r.how == Opened::Failed && isBusy(r.error)) {
            said << QStringLiteral("The progress record is held by another program, so none can be kept in this "
                                   "run.\nThe games go on as usual; their answers are not kept.");
        } else if (r.how != Opened::Yes) {
            const Cause cause = causeOf(r.error, file_);
            std::lock_guard lock(messageMutex);
            if (toldThisRun.insert(cause).second)
                said << causeText(cause, file_, r.error);
        }
        if (!said.isEmpty())
            post(said.join(QStringLiteral("\n\n")));
        if (r.how != Opened::Yes)
            dropWriteConnection();
        return r.how == Opened::Yes;
    }

    void run()
    {
        const bool ok = open();
        {
            std::lock_guard lock(m_);
            state_ = ok ? State::Open : State::Failed;
            stalled_ = false;
            if (!ok)
                dropAll();
        }
        cv_.notify_all();
        if (ok)
            writeQueued();
        dropWriteConnection();
    }

    void dropAll()
    {
        for (Job& job : queue_)
            if (job.done)
                *job.done = 2;
        queue_.clear();
    }

    void writeQueued()
    {
        QSqlDatabase d = QSqlDatabase::database(WriteName, false);
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [&] { return !queue_.empty() || stop_; });
                if (queue_.empty())
                    return;
                job = queue_.front();
            }
            QSqlError error;
            if (job.raw)
                job.raw(d);
            else
                error = transact(d, job.body);
            if (error.isValid() && isBusy(error)) {
                if (waitWhileHeld())
                    continue; // the same answer again, so that none is written out of order
                std::lock_guard lock(m_);
                lost_ = int(queue_.size());
                dropAll();
                return;
            }
            if (error.isValid())
                tell(causeOf(error, file_), file_, error);
            {
                std::lock_guard lock(m_);
                queue_.pop_front();
                if (job.done)
                    *job.done = error.isValid() ? 2 : 1;
                stalled_ = false;
            }
            cv_.notify_all();
        }
    }

    const QString file_;
    std::unique_ptr<QThread> thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Job> queue_;
    State state_ = State::Opening;
    bool stalled_ = false; // the file is held by another program
    bool stop_ = false;
    Clock::time_point deadline_;
    int lost_ = 0;
};

QString openPath;
std::unique_ptr<Writer> writer;

// Queues a write of the open record; false when none is kept.
bool write(Body body) { return writer && writer->push(std::move(body)); }

} // namespace

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/record.sqlite");
}

bool open(const QString& file)
{
    close();
    {
        std::lock_guard lock(messageMutex);
        toldThisRun.clear();
    }
    openPath = file;
    // What costs no more than a look at the folder is answered at once.
    if (isNotAFile(file)) {
        tell(Cause::NotAFile, file);
        return false;
    }
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        tell(Cause::ReadOnly, file);
        return false;
    }
    writer = std::make_unique<Writer>(file);
    return true;
}

void close()
{
    if (QSqlDatabase::contains(ReadName)) {
        {
            QSqlDatabase d = QSqlDatabase::database(ReadName, false);
            d.close();
        }
        QSqlDatabase::removeDatabase(ReadName);
    }
    if (writer) {
        if (const int lost = writer->stop())
            std::fprintf(stderr, "lexikatz: %d answers could not be saved: the progress record was held by another "
                                 "program\n",
                         lost);
        writer.reset();
    }
    // Whoever opens a record next has messages of their own.
    std::lock_guard lock(messageMutex);
    pendingMessages.clear();
}

bool isOpen() { return writer && !writer->failed(); }
QString path() { return openPath; }

bool flush(int ms) { return writer && writer->flush(ms); }

QSqlDatabase readConnection()
{
    if (!writer)
        return {};
    writer->flush(ReadWaitMs);
    if (!writer->opened())
        return {};
    if (QSqlDatabase::contains(ReadName))
        return QSqlDatabase::database(ReadName, false);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ReadName);
    d.setDatabaseName(openPath);
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(BusyTimeoutMs));
    d.open();
    return d;
}

void withWriterConnection(const std::function<void(QSqlDatabase&)>& f)
{
    if (!writer)
        return;
    auto done = std::make_shared<int>(0);
    if (writer->push({}, done, f))
        writer->waitFor(done, 60000);
}

QString learnerKey(const QString& name) { return name.trimmed().toCaseFolded(); }

bool isLearner(const QString& name)
{
    const QString key = learnerKey(name);
    return !key.isEmpty() && key != learnerKey(Computer);
}

void add(const QString& learner, int game, const QString& wordSet, const QString& word, const QString& picture,
         Outcome outcome, const QDateTime& at)
{
    if (!writer || !isLearner(learner) || word.isEmpty())
        return;
    const QString key = learnerKey(learner);
    const QString name = learner.trimmed();
    const qint64 ms = at.toMSecsSinceEpoch();
    write([=](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (key, name) VALUES (?, ?)"));
        q.addBindValue(key);
        q.addBindValue(name);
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
}

QStringList learners() { return learnersIn(readConnection()); }

QStringList learnersIn(const QSqlDatabase& d)
{
    QStringList names;
    if (!d.isValid() || !d.isOpen())
        return names;
    QSqlQuery q(d);
    if (q.exec(QStringLiteral("SELECT name FROM learners")))
        while (q.next())
            names << q.value(0).toString();
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void addLearner(const QString& name)
{
    if (!isLearner(name))
        return;
    write([key = learnerKey(name), trimmed = name.trimmed()](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO learners (key, name) VALUES (?, ?)"));
        q.addBindValue(key);
        q.addBindValue(trimmed);
        return q.exec();
    });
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
    const QSqlDatabase d = readConnection();
    if (!d.isOpen())
        return list;
    QSqlQuery q(d);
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
    if (!writer)
        return false;
    // The parent waits for this one: the window shows the record without the learner at once.
    auto done = std::make_shared<int>(0);
    const bool queued = writer->push(
        [key = learnerKey(learner)](QSqlQuery& q) {
            for (const char* table : {"events", "words"}) {
                q.prepare(QStringLiteral("DELETE FROM %1 WHERE learner = ?").arg(QLatin1String(table)));
                q.addBindValue(key);
                if (!q.exec())
                    return false;
            }
            q.prepare(QStringLiteral("DELETE FROM learners WHERE key = ?"));
            q.addBindValue(key);
            return q.exec();
        },
        done);
    return queued && writer->waitFor(done, ReadWaitMs);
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
    const QSqlDatabase d = readConnection();
    if (!d.isOpen())
        return false;
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT practice FROM learners WHERE key = ?"));
    q.addBindValue(learnerKey(learner));
    return q.exec() && q.next() && q.value(0).toInt() != 0;
}

void setPractice(const QString& learner, bool on)
{
    if (!isLearner(learner))
        return;
    write([key = learnerKey(learner), name = learner.trimmed(), on](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT INTO learners (key, name, practice) VALUES (?, ?, ?)"
                                 " ON CONFLICT (key) DO UPDATE SET practice = excluded.practice"));
        q.addBindValue(key);
        q.addBindValue(name);
        q.addBindValue(on ? 1 : 0);
        return q.exec();
    });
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
