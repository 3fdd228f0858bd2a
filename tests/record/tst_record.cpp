// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record with the real SQLite file: learners, where a word stands, the CSV, and what
// must never lose or stop anything: a killed writer, two writers at once, a damaged file or log, a
// newer program's file, a file held by another program, a place that cannot be written.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <csignal>
#include <unistd.h>

#include "TestSupport.h"
#include "state/Record.h"
#include "ui/System.h"

namespace {
using record::Outcome;

// Events written straight through another connection, as a second look at the file.
int countEvents(const QString& file)
{
    // n starts at -1, so a file that cannot be opened or has no events table reads as -1. A failed
    // integrity check then sets -2 over any count, so a damaged file never passes a count
    // comparison.
    int n = -1;
    {
        // The connection is named "look" so it stays apart from the record's own connections. The
        // inner block drops this handle before removeDatabase, so Qt can remove the connection
        // while nothing still uses it.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        d.setDatabaseName(file);
        if (d.open()) {
            QSqlQuery q(d);
            if (q.exec(QStringLiteral("SELECT count(*) FROM events")) && q.next())
                n = q.value(0).toInt();
            QSqlQuery check(d);
            // On a sound file integrity_check returns one row holding "ok". An error, no row, or a
            // list of problems all fall to -2.
            if (!check.exec(QStringLiteral("PRAGMA integrity_check")) || !check.next()
                || check.value(0).toString() != QLatin1String("ok"))
                n = -2;
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return n;
}

// Every event from this helper goes to game 4, set "der Zoo (1)" and one picture, so the tests
// vary only learner, word and outcome.
void addOne(const QString& learner, const QString& word, Outcome o)
{
    record::add(learner, 4, QStringLiteral("der Zoo (1)"), word, QStringLiteral("/p/zoo10.jpg"), o);
}

// The writer's work done and its messages shown, as the event loop would by now.
void settle()
{
    // processEvents comes after flush so that messages posted by the writer reach the rig before a
    // test counts them.
    record::flush();
    QCoreApplication::processEvents();
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    // A missing or unreadable file gives an empty array, which compares unequal to any saved
    // contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A second connection to the record, as another program holding it would have.
struct Other {
    // The result of open is not kept; a connection that failed to open shows up later as exec
    // returning false.
    explicit Other(const QString& file)
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        d.setDatabaseName(file);
        d.open();
    }
    ~Other()
    {
        {
            // Passing false fetches the named connection without opening it again. The block ends
            // this handle before removeDatabase runs.
            QSqlDatabase d = QSqlDatabase::database(QStringLiteral("other"), false);
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    bool exec(const QString& sql)
    {
        // Each call runs on the same named connection, so BEGIN IMMEDIATE in one call and COMMIT
        // in a later call act on one transaction.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("other"), false));
        return q.exec(sql);
    }
};

// The names kept beside the record that match `pattern` (record-damaged-*.sqlite …).
QStringList kept(const QString& file, const QString& pattern)
{
    // Only plain files in the record's own folder are listed, matched against a wildcard pattern.
    return QDir(QFileInfo(file).path()).entryList({pattern}, QDir::Files);
}

// The child's part: writes `count` events (0: for ever), saying each one after its commit.
int writer(const QString& file, const QString& learner, int count)
{
    // Exit code 2 means the record would not open, 3 that it closed while the writer waited. The
    // parent tests expect 0.
    if (!record::open(file))
        return 2;
    // With count 0 the condition is always true, so the child writes until it is killed.
    for (int i = 0; count == 0 || i < count; ++i) {
        // Words cycle through fifty names. i % 3 is zero for i = 0, 3, 6…, so every third answer
        // is Wrong and the rest are Right.
        addOne(learner, QStringLiteral("Wort %1").arg(i % 50), i % 3 ? Outcome::Right : Outcome::Wrong);
        // Said only once it is in the file; the other writer may hold the file for a moment.
        while (!record::flush()) {
            if (!record::isOpen())
                return 3;
            // A short pause before trying the flush again, while the other writer holds the file.
            QThread::msleep(5);
        }
        // Each printed number is a running total, so the parent keeps only the last line it read.
        // fflush pushes each line into the pipe at once instead of leaving it in stdio's buffer
        // when SIGKILL arrives.
        std::printf("%d\n", i + 1);
        std::fflush(stdout);
    }
    // Reached only when count is positive.
    record::close();
    return 0;
}

QProcess* startWriter(const QString& file, const QString& learner, int count)
{
    // The caller owns the process and wraps it in unique_ptr. The child is this same test binary,
    // which main puts into writer mode when it sees "--writer" and exactly three more arguments.
    auto* p = new QProcess;
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--writer"), file, learner, QString::number(count)});
    return p;
}
} // namespace

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test. The path points into a "rec" subfolder of the one temporary folder
    // that lasts for the whole run.
    void init()
    {
        QVERIFY(dir_.isValid());
        file_ = dir_.path() + QStringLiteral("/rec/record.sqlite");
    }
    void cleanup()
    {
        // The record is closed before its folder is removed, so the next test starts with no file
        // and no open connection. Copies moved aside beside the record go with the folder.
        record::close();
        QDir(dir_.path() + QStringLiteral("/rec")).removeRecursively();
    }
    void learnersCompareWithoutCaseOrBlanks();
    void standing_data();
    void standing();
    void forgetTakesOneLearner();
    void csv();
    void practiceIsKeptPerLearner();
    void killedWriterKeepsEveryCommittedEvent();
    void twoWritersAtOnce();
    void twoCopiesMakeOneNewRecord();
    void readConnectionSeesEarlierWrites();
    void closeWritesWhatIsQueued();
    void damagedFileIsSalvaged_data();
    void damagedFileIsSalvaged();
    void damagedLogIsKeptAside_data();
    void damagedLogIsKeptAside();
    void newerRecord_data();
    void newerRecord();
    void answersWaitWhileTheFileIsHeld();
    void unwritablePlaceGivesOneMessage_data();
    void unwritablePlaceGivesOneMessage();

private:
    QTemporaryDir dir_;
    QString file_;
};

// The test expects only Anna's three answers and Ben's one to be stored. Blank names and both
// spellings of "Der Computer" leave no event, so the file holds four events and there are two
// learners.
void TestRecord::learnersCompareWithoutCaseOrBlanks()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    for (const char* name : {"Anna", " anna ", "ANNA", "Ben", "Der Computer", " der computer", "", "   "})
        addOne(QString::fromUtf8(name), QStringLiteral("der Löwe"), Outcome::Right);
    // All three spellings of Anna come back as the single name "Anna".
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben"}));
    // A lookup with odd case and trailing blanks still finds Anna's one word with three Right
    // answers, which these rows count as Known.
    const auto anna = record::words(QStringLiteral("aNNa  "));
    QCOMPARE(anna.size(), 1);
    QCOMPARE(anna[0].right, 3);
    QCOMPARE(anna[0].standing, record::Standing::Known);
    QCOMPARE(countEvents(file_), 4);
    QVERIFY(rig.messages.isEmpty());
}

// From these rows, recent holds the last three Right or Wrong answers with Seen dropped. A Wrong
// at the end gives Practise, three Right in recent gives Known, and anything else gives Learning.
// For example, "RRRW" keeps "RRW" and ends in a miss.
void TestRecord::standing_data()
{
    QTest::addColumn<QString>("answers"); // R right, W wrong, S seen, oldest first
    QTest::addColumn<int>("standing");
    QTest::addColumn<QString>("recent");
    QTest::newRow("three right") << "RRR" << int(record::Standing::Known) << "RRR";
    QTest::newRow("two right") << "RR" << int(record::Standing::Learning) << "RR";
    QTest::newRow("one wrong") << "W" << int(record::Standing::Practise) << "W";
    QTest::newRow("known, then missed") << "RRRW" << int(record::Standing::Practise) << "RRW";
    QTest::newRow("missed, then three right") << "WRRR" << int(record::Standing::Known) << "RRR";
    QTest::newRow("missed, then right") << "WR" << int(record::Standing::Learning) << "WR";
    QTest::newRow("only seen") << "SS" << int(record::Standing::Learning) << "";
    QTest::newRow("seen counts neither way") << "RRSRS" << int(record::Standing::Known) << "RRR";
}

void TestRecord::standing()
{
    QFETCH(QString, answers);
    QFETCH(int, standing);
    QFETCH(QString, recent);
    TestRig rig;
    QVERIFY(record::open(file_));
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // Answers are stamped one second apart from start, so the string's order is their order in
    // time.
    for (int i = 0; i < answers.size(); ++i) {
        const Outcome o = answers[i] == u'R' ? Outcome::Right : answers[i] == u'W' ? Outcome::Wrong : Outcome::Seen;
        record::add(QStringLiteral("Anna"), 6, QStringLiteral("Obst (1)"), QStringLiteral("die Äpfel"),
                    QStringLiteral("/p/a.jpg"), o, start.addSecs(i));
    }
    const auto words = record::words(QStringLiteral("Anna"));
    QCOMPARE(words.size(), 1);
    QCOMPARE(int(words[0].standing), standing);
    QCOMPARE(words[0].recent, recent);
    // The counts cover every answer, not just recent. "RRRW" shows right 3 although recent holds
    // only two R.
    QCOMPARE(words[0].right, int(answers.count(u'R')));
    QCOMPARE(words[0].wrong, int(answers.count(u'W')));
    QCOMPARE(words[0].seen, int(answers.count(u'S')));
    // Seen answers also move lastSeen. "RRSRS" has five letters, so lastSeen must be start plus 4
    // seconds.
    QCOMPARE(words[0].lastSeen, start.addSecs(answers.size() - 1));
}

void TestRecord::forgetTakesOneLearner()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    addOne(QStringLiteral("Anna"), QStringLiteral("der Löwe"), Outcome::Right);
    addOne(QStringLiteral("Ben"), QStringLiteral("der Löwe"), Outcome::Wrong);
    // forget finds Anna under a differently spaced and cased name and leaves Ben's one event, so
    // the file drops from two events to one.
    QVERIFY(record::forget(QStringLiteral(" ANNA")));
    QCOMPARE(record::learners(), QStringList{"Ben"});
    QVERIFY(record::words(QStringLiteral("Anna")).isEmpty());
    QCOMPARE(record::words(QStringLiteral("Ben")).size(), 1);
    QCOMPARE(countEvents(file_), 1);
}

void TestRecord::csv()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    // The time is given in local time and stored as UTC. The CSV is expected to show 09:30 again,
    // so the export shows local time.
    const QDateTime at(QDate(2026, 3, 1), QTime(9, 30), Qt::LocalTime);
    auto add = [&](const QString& set, const QString& word, Outcome o) {
        record::add(QStringLiteral("Anna"), 7, set, word, QString(), o, at.toUTC());
    };
    add(QStringLiteral("Obst (1)"), QStringLiteral("die Äpfel"), Outcome::Right);
    add(QStringLiteral("Obst (1)"), QStringLiteral("die Äpfel"), Outcome::Wrong);
    // This topic holds a comma and the word starts with "=". The expected line has the fields
    // quoted, inner quotes doubled, and an apostrophe before the "=".
    add(QStringLiteral("/home/a/Liste, neu.txt"), QStringLiteral("=HYPERLINK(\"x\")"), Outcome::Right);
    const QString out = dir_.path() + QStringLiteral("/anna.csv");
    // The export is asked for under lowercase "anna". The expected text has a header and CRLF line
    // ends, and it merges the two "die Äpfel" answers into one line with right 1 and wrong 1.
    QVERIFY(record::exportCsv(QStringLiteral("anna"), out));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, and spreadsheets told so
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), QStringLiteral("topic,word,right,wrong,last seen\r\n"
                                  "\"/home/a/Liste, neu.txt\",\"'=HYPERLINK(\"\"x\"\")\",1,0,2026-03-01 09:30\r\n"
                                  "Obst (1),die Äpfel,1,1,2026-03-01 09:30\r\n"));
    // A target folder that does not exist must make the export return false.
    QVERIFY(!record::exportCsv(QStringLiteral("Anna"), dir_.path() + QStringLiteral("/no/such/folder/a.csv")));
}

void TestRecord::practiceIsKeptPerLearner()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    // The flag is off for a learner never set.
    QVERIFY(!record::practice(QStringLiteral("Anna")));
    // Set with a trailing blank before Anna has any event, then read back under other spellings.
    record::setPractice(QStringLiteral("Anna "), true);
    addOne(QStringLiteral("anna"), QStringLiteral("der Löwe"), Outcome::Right);
    QVERIFY(record::practice(QStringLiteral("ANNA")));
    QVERIFY(!record::practice(QStringLiteral("Ben")));
    record::close();
    // After close and reopen the flag is still set, so it is kept in the file itself.
    QVERIFY(record::open(file_));
    QVERIFY(record::practice(QStringLiteral("Anna")));
    QCOMPARE(record::learners(), QStringList{"Anna"});
}

void TestRecord::killedWriterKeepsEveryCommittedEvent()
{
    QDir().mkpath(QFileInfo(file_).path());
    std::unique_ptr<QProcess> child(startWriter(file_, QStringLiteral("Anna"), 0));
    QVERIFY(child->waitForStarted());
    int committed = 0;
    // Reads until at least 300 commits are reported, or until 20 seconds pass with no output. Each
    // line replaces the last, since the lines are running totals.
    while (committed < 300 && child->waitForReadyRead(20000))
        while (child->canReadLine())
            committed = child->readLine().trimmed().toInt();
    QVERIFY2(committed >= 300, "the writer stopped early");
    ::kill(pid_t(child->processId()), SIGKILL);
    QVERIFY(child->waitForFinished());
    // Lines it wrote after the last one read were committed too.
    committed += int(child->readAllStandardOutput().count('\n'));
    const int kept = countEvents(file_);
    QVERIFY2(kept >= committed, qPrintable(QStringLiteral("%1 kept of %2").arg(kept).arg(committed)));
    // The child may commit one event and be killed before it prints its number.
    QVERIFY(kept <= committed + 1); // at most the one in flight
}

void TestRecord::twoWritersAtOnce()
{
    QDir().mkpath(QFileInfo(file_).path());
    // Both children write at the same time to one file, each as its own learner.
    constexpr int Each = 200;
    std::unique_ptr<QProcess> a(startWriter(file_, QStringLiteral("Anna"), Each));
    std::unique_ptr<QProcess> b(startWriter(file_, QStringLiteral("Ben"), Each));
    for (QProcess* p : {a.get(), b.get()}) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        // Each child must report all of its events as committed, after waiting out the other
        // whenever the file is held.
        QCOMPARE(p->readAllStandardOutput().count('\n'), Each);
    }
    // The file must hold 400 events, and a fresh open must list both learners with no message.
    QCOMPARE(countEvents(file_), 2 * Each);
    TestRig rig;
    QVERIFY(record::open(file_));
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben"}));
    QVERIFY(rig.messages.isEmpty());
}

// Two copies of the program starting at the same moment on a record not yet made: both keep it.
// The race is narrow, so it is run on several new files.
void TestRecord::twoCopiesMakeOneNewRecord()
{
    // Each round uses a new folder "new-n", so both children race to create a file that is not
    // there yet. Each writes two events, so four must be kept.
    for (int n = 0; n < 10; ++n) {
        const QString file = dir_.path() + QStringLiteral("/rec/new-%1/record.sqlite").arg(n);
        QDir().mkpath(QFileInfo(file).path());
        std::unique_ptr<QProcess> a(startWriter(file, QStringLiteral("Anna"), 2));
        std::unique_ptr<QProcess> b(startWriter(file, QStringLiteral("Ben"), 2));
        for (QProcess* p : {a.get(), b.get()}) {
            QVERIFY(p->waitForFinished(120000));
            // The child's stderr carries any message-box text, as main routes it there, so a
            // failure shows what the child saw.
            QVERIFY2(p->exitCode() == 0, qPrintable(QStringLiteral("file %1: %2").arg(n).arg(
                                             QString::fromLocal8Bit(p->readAllStandardError()))));
        }
        QCOMPARE(countEvents(file), 4);
    }
}

void TestRecord::readConnectionSeesEarlierWrites()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    addOne(QStringLiteral("Anna"), QStringLiteral("der Löwe"), Outcome::Right);
    // The read connection sees the add at once, without a settle, and must refuse a DELETE.
    QSqlQuery q(record::readConnection());
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM events")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QVERIFY(!q.exec(QStringLiteral("DELETE FROM events"))); // reading only
}

void TestRecord::closeWritesWhatIsQueued()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    // Five hundred adds are queued and close is called with no flush or settle, so close must
    // write the whole queue.
    for (int i = 0; i < 500; ++i)
        addOne(QStringLiteral("Anna"), QStringLiteral("Wort %1").arg(i), Outcome::Right);
    record::close();
    QCOMPARE(countEvents(file_), 500);
}

void TestRecord::damagedFileIsSalvaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("least"); // answers of the 400 that must come back
    // "random" leaves one page of 'x' with nothing readable, so nothing need come back.
    // Overwriting only the first 100 bytes, SQLite's file header, must still give all 400 back.
    QTest::newRow("not a database") << "random" << 0;
    QTest::newRow("cut in half") << "half" << 100;
    QTest::newRow("header overwritten") << "header" << 400;
    QTest::newRow("two middle pages overwritten") << "middle" << 100;
    QTest::newRow("four pages after the first two overwritten") << "four" << 100;
}

void TestRecord::damagedFileIsSalvaged()
{
    QFETCH(QString, damage);
    QFETCH(int, least);
    {
        TestRig rig;
        QVERIFY(record::open(file_));
        // Even i goes to Anna and odd i to Ben. 400 events fill at least the twelve pages checked
        // below.
        for (int i = 0; i < 400; ++i)
            addOne(i % 2 ? QStringLiteral("Ben") : QStringLiteral("Anna"), QStringLiteral("Wort %1").arg(i),
                   i % 3 ? Outcome::Right : Outcome::Wrong);
        record::close();
    }
    // With no -wal file after close, every page is in the main file, so damaging that file damages
    // all the data.
    QVERIFY(!QFile::exists(file_ + QStringLiteral("-wal"))); // all in the file itself
    // Damage is laid out in 4096-byte pages. For example, with 14 pages "half" keeps 7, "middle"
    // overwrites pages 7 and 8 (bytes 28672 to 36863), and "four" overwrites pages 2 to 5.
    constexpr int Page = 4096;
    QFile f(file_);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 pages = f.size() / Page;
    QVERIFY(pages >= 12);
    if (damage == QLatin1String("random")) {
        f.resize(0);
        f.write(QByteArray(Page, 'x'));
    } else if (damage == QLatin1String("half")) {
        f.resize(pages / 2 * Page);
    } else if (damage == QLatin1String("header")) {
        // The file was just opened, so this writes from offset 0.
        f.write(QByteArray(100, '\xA5'));
    } else {
        f.seek(damage == QLatin1String("middle") ? pages / 2 * Page : 2 * Page);
        f.write(QByteArray(Page * (damage == QLatin1String("middle") ? 2 : 4), '\xA5'));
    }
    f.close();
    // The damaged bytes are kept to compare against the copy set aside.
    const QByteArray damaged = contents(file_);

    TestRig rig;
    QVERIFY(record::open(file_));
    settle();
    QCOMPARE(rig.messages.size(), 1);
    const QString message = rig.messages[0];
    QVERIFY(message.contains(QStringLiteral("damaged")));
    // The copy's name must carry today's date as yyyy-MM-dd.
    const QStringList aside = kept(file_, QStringLiteral("record-damaged-%1-*.sqlite")
                                              .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QCOMPARE(aside.size(), 1);
    QVERIFY(message.contains(aside[0]));
    QCOMPARE(contents(QFileInfo(file_).dir().filePath(aside[0])), damaged); // kept as it was
    const int saved = countEvents(file_);
    QVERIFY2(saved >= least, qPrintable(QStringLiteral("%1 saved").arg(saved)));
    if (least == 0) {
        QVERIFY(message.contains(QStringLiteral("no answers could be read")));
        QVERIFY(record::learners().isEmpty());
    } else {
        // The message must quote the exact number that countEvents finds in the new file.
        QVERIFY2(message.contains(QStringLiteral("%1 answers could be saved").arg(saved)), qPrintable(message));
        QCOMPARE(record::learners().size(), 2);
        // Every saved answer is counted in its word's line, made again where that was lost.
        int counted = 0;
        for (const QString& learner : {QStringLiteral("Anna"), QStringLiteral("Ben")})
            for (const record::WordRecord& w : record::words(learner))
                counted += w.right + w.wrong + w.seen;
        QVERIFY2(counted >= saved, qPrintable(QStringLiteral("%1 counted, %2 saved").arg(counted).arg(saved)));
    }
    // The new record works.
    addOne(QStringLiteral("Clara"), QStringLiteral("der Löwe"), Outcome::Wrong);
    QCOMPARE(record::words(QStringLiteral("Clara")).size(), 1);
    settle();
    QCOMPARE(rig.messages.size(), 1);
}

void TestRecord::damagedLogIsKeptAside_data()
{
    QTest::addColumn<QString>("damage");
    // "flip" changes one byte of page data in the middle frame, "salt" spoils the log header's
    // salt, and "cut" ends the log inside the middle frame.
    QTest::newRow("sound log") << "none";
    QTest::newRow("a byte flipped in a middle frame") << "flip";
    QTest::newRow("header salt damaged") << "salt";
    QTest::newRow("cut in the middle") << "cut";
}

void TestRecord::damagedLogIsKeptAside()
{
    QFETCH(QString, damage);
    {
        TestRig rig;
        QVERIFY(record::open(file_));
        // The first open makes the empty record with its tables. It is closed so that Other below
        // is the only connection.
        settle();
        record::close();
    }
    // Thirty answers left in the log of a program that ended without taking them into the file:
    // the three files copied while it still ran.
    const QStringList parts = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    {
        Other other(file_);
        // With automatic checkpoints off, SQLite keeps the thirty inserts in the -wal file only
        // and does not copy them into the main file.
        QVERIFY(other.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
        for (int i = 0; i < 30; ++i)
            QVERIFY(other.exec(QStringLiteral("INSERT INTO events (learner, game, word_set, word, outcome, at)"
                                              " VALUES ('anna', 1, 'Obst (1)', 'Wort %1', 1, %2)")
                                   .arg(i)
                                   .arg(1700000000000LL + i)));
        // The copies are taken while Other is still connected, because closing the last connection
        // checkpoints the log into the file and removes it.
        for (const QString& part : parts) {
            QFile::remove(file_ + QStringLiteral(".snap") + part);
            QVERIFY(QFile::copy(file_ + part, file_ + QStringLiteral(".snap") + part));
        }
    }
    // The snapshots replace the three files, leaving a main file without the thirty answers and a
    // log that holds them.
    for (const QString& part : parts) {
        QFile::remove(file_ + part);
        QVERIFY(QFile::rename(file_ + QStringLiteral(".snap") + part, file_ + part));
    }
    QByteArray wal = contents(file_ + QStringLiteral("-wal"));
    // After a 32-byte file header, each log frame is a 24-byte frame header plus one 4096-byte
    // page. For example, a log of 32 + 31×4120 bytes has 31 frames, and middle starts at 32 +
    // 15×4120 = 61832.
    constexpr int Frame = 24 + 4096;
    const int frames = int((wal.size() - 32) / Frame);
    QVERIFY(frames >= 30);
    const int middle = 32 + frames / 2 * Frame;
    if (damage == QLatin1String("flip"))
        wal[middle + 24 + 2000] = char(wal[middle + 24 + 2000] ^ 0xff);
    else if (damage == QLatin1String("salt"))
        wal[16] = char(wal[16] ^ 0xff);
    else if (damage == QLatin1String("cut"))
        wal.truncate(middle + 1000);
    {
        QFile f(file_ + QStringLiteral("-wal"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(wal);
    }

    TestRig rig;
    QVERIFY(record::open(file_));
    settle();
    const int events = countEvents(file_);
    // A sound log is replayed in full, with no message and nothing moved aside.
    if (damage == QLatin1String("none")) {
        QCOMPARE(rig.messages, QStringList());
        QCOMPARE(events, 30);
        QCOMPARE(kept(file_, QStringLiteral("*damaged*")), QStringList());
        return;
    }
    QVERIFY(events < 30); // what SQLite could not replay
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].contains(QStringLiteral("log")), qPrintable(rig.messages[0]));
    const QStringList copies = kept(file_, QStringLiteral("record-log-damaged-*.sqlite-wal"));
    QCOMPARE(copies.size(), 1);
    QVERIFY(rig.messages[0].contains(copies[0]));
    // The log set aside equals the damaged bytes written above.
    QCOMPARE(contents(QFileInfo(file_).dir().filePath(copies[0])), wal);
    // The file the log belongs to is kept beside it, as it was before this run changed it.
    QCOMPARE(kept(file_, QStringLiteral("record-log-damaged-*.sqlite")).size(), 1);
    // The record then takes new answers, one event more than what was replayed.
    addOne(QStringLiteral("Anna"), QStringLiteral("der Löwe"), Outcome::Right);
    QCOMPARE(record::words(QStringLiteral("Anna")).size(), 1);
    QCOMPARE(countEvents(file_), events + 1);
}

void TestRecord::newerRecord_data()
{
    QTest::addColumn<bool>("ours"); // it still has the tables and columns this program uses
    // In both rows user_version 99 marks the file as newer. Only the second row keeps this
    // program's tables, with an extra column and table added.
    QTest::newRow("other tables") << false;
    QTest::newRow("ours and more") << true;
}

void TestRecord::newerRecord()
{
    QFETCH(bool, ours);
    QDir().mkpath(QFileInfo(file_).path());
    if (ours) {
        TestRig rig;
        QVERIFY(record::open(file_));
        settle();
        record::close();
    }
    {
        // Without "ours" no record exists yet, so this connection makes a new file that holds only
        // the foreign tables.
        Other other(file_);
        if (ours) {
            QVERIFY(other.exec(QStringLiteral("ALTER TABLE words ADD COLUMN note TEXT")));
            QVERIFY(other.exec(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT)")));
        } else {
            QVERIFY(other.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT)")));
            QVERIFY(other.exec(QStringLiteral("CREATE TABLE answers (person INTEGER, word TEXT, at INTEGER)")));
            QVERIFY(other.exec(QStringLiteral("INSERT INTO people (name) VALUES ('Anna')")));
        }
        QVERIFY(other.exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    // After the run the file must match these bytes exactly: nothing written to it, nothing moved
    // aside.
    const QByteArray before = contents(file_);

    TestRig rig;
    QVERIFY(record::open(file_));
    addOne(QStringLiteral("Anna"), QStringLiteral("der Löwe"), Outcome::Right);
    settle();
    if (ours) {
        QCOMPARE(rig.messages, QStringList());
        QCOMPARE(record::words(QStringLiteral("Anna")).size(), 1);
        return;
    }
    // A foreign newer file gives one message and leaves the record closed with no learners. Twenty
    // more adds add no further message.
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].contains(QStringLiteral("made by a newer Lexikatz")), qPrintable(rig.messages[0]));
    QVERIFY(!record::isOpen());
    QVERIFY(record::learners().isEmpty());
    for (int i = 0; i < 20; ++i)
        addOne(QStringLiteral("Anna"), QStringLiteral("Wort %1").arg(i), Outcome::Right);
    settle();
    QCOMPARE(rig.messages.size(), 1);
    record::close();
    QCOMPARE(contents(file_), before);
    QCOMPARE(kept(file_, QStringLiteral("*damaged*")), QStringList());
}

void TestRecord::answersWaitWhileTheFileIsHeld()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    addOne(QStringLiteral("Anna"), QStringLiteral("Wort 0"), Outcome::Right);
    settle();
    {
        Other other(file_);
        // BEGIN IMMEDIATE takes SQLite's write lock and holds it until COMMIT, so the writer
        // cannot commit the adds below.
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int i = 1; i <= 20; ++i)
            addOne(QStringLiteral("Anna"), QStringLiteral("Wort %1").arg(i), Outcome::Right);
        // QTRY_COMPARE keeps processing events and polls until the writer has reported the held
        // file.
        QTRY_COMPARE(rig.messages.size(), 1);
        QVERIFY2(rig.messages[0].contains(QStringLiteral("in use by another program")), qPrintable(rig.messages[0]));
        QVERIFY(!record::flush()); // gives up at once while the file is held
        QCOMPARE(record::words(QStringLiteral("Anna")).size(), 1); // reads go on meanwhile
        QVERIFY(other.exec(QStringLiteral("COMMIT")));
    }
    QTRY_VERIFY(record::flush()); // once the writer has seen the file free
    // Twenty-one events means the earlier one plus all twenty queued while the file was held, none
    // lost.
    QCOMPARE(countEvents(file_), 21);
    QCOMPARE(record::words(QStringLiteral("Anna")).size(), 21);

    // A different trouble later in the run has its own message: SQLite's own "database or disk is
    // full", the file may grow no further.
    record::withWriterConnection([](QSqlDatabase& d) {
        QSqlQuery q(d);
        if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next())
            q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt()));
    });
    for (int i = 0; i < 300; ++i)
        addOne(QStringLiteral("Anna"), QStringLiteral("Ein ziemlich langes Wort %1").arg(i), Outcome::Wrong);
    settle();
    // The full file brings a second message, separate from the held-file one.
    QCOMPARE(rig.messages.size(), 2);
    QVERIFY2(rig.messages[1].contains(QStringLiteral("the disk is full")), qPrintable(rig.messages[1]));
}

void TestRecord::unwritablePlaceGivesOneMessage_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("says"); // the cause the message names
    // Each number selects the setup of one place that cannot be written.
    QTest::newRow("folder is a file") << 0 << "cannot be written";
    QTest::newRow("disk full") << 1 << "the disk is full";
    QTest::newRow("read-only folder") << 2 << "cannot be written";
    QTest::newRow("read-only folder with a record") << 3 << "cannot be written";
    QTest::newRow("record is a folder") << 4 << "not a file";
    QTest::newRow("record is a device") << 5 << "not a file";
}

void TestRecord::unwritablePlaceGivesOneMessage()
{
    QFETCH(int, place);
    QFETCH(QString, says);
    TestRig rig;
    QString file = file_;
    const QString folder = QFileInfo(file_).path();
    QDir().mkpath(folder);
    // A regular file named blocker stands where a folder is needed, so the record path runs
    // through a file and open must fail.
    if (place == 0) {
        QFile blocker(folder + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        file = blocker.fileName() + QStringLiteral("/record.sqlite");
        QVERIFY(!record::open(file));
    } else if (place == 1) {
        // This row opens normally and stores one answer, then caps the file so the adds below hit
        // the full error.
        QVERIFY(record::open(file));
        addOne(QStringLiteral("Anna"), QStringLiteral("Wort"), Outcome::Right);
        // SQLite's own "database or disk is full": the file may grow no further.
        record::withWriterConnection([](QSqlDatabase& d) {
            QSqlQuery q(d);
            if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next())
                q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt()));
        });
    } else if (place == 4 || place == 5) {
        if (place == 4)
            QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
        QVERIFY(!record::open(file));
        QVERIFY(!record::isOpen());
        QVERIFY(record::learners().isEmpty());
    } else {
        // Root ignores permission bits, so the read-only rows would not fail.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders (the place under a file, row 0, stands in for it)");
        // Row 3 leaves a record in the folder before it is made read-only. Row 2 has none.
        if (place == 3) {
            QVERIFY(record::open(file));
            addOne(QStringLiteral("Anna"), QStringLiteral("Wort"), Outcome::Right);
            record::close();
        }
        // The owner may read and enter the folder but not create or rename files in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        record::open(file);
        addOne(QStringLiteral("Anna"), QStringLiteral("Wort"), Outcome::Wrong);
        settle();
        // Write permission comes back before the checks so that cleanup can remove the folder.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Never taken for a damaged file: nothing is moved aside.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*damaged*")}), QStringList());
        // A file exists only in row 3, where it was made before the folder was locked; nothing new
        // is created.
        QCOMPARE(QFile::exists(file), place == 3);
    }
    // The games go on: every further event is skipped without another word.
    for (int i = 0; i < 300; ++i)
        addOne(QStringLiteral("Anna"), QStringLiteral("Ein ziemlich langes Wort %1").arg(i), Outcome::Wrong);
    settle();
    // Across one add before and 300 after, exactly one message and one beep.
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].contains(says), qPrintable(rig.messages[0]));
    QCOMPARE(rig.beeps, 1);
    if (place == 1)
        QVERIFY(!record::words(QStringLiteral("Anna")).isEmpty()); // what was kept stays
    if (place == 4 || place == 5)
        QVERIFY(QFileInfo(file).isDir() || QFileInfo(file).isSymLink()); // left as it was
}

int main(int argc, char** argv)
{
    // argc 5 covers the program name, "--writer", file, learner and count. atoi gives 0 for a
    // non-number, which means writing for ever.
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        // In the child, beeps do nothing and message text goes to stderr, so no dialog blocks it
        // and the parent can show the text when a child fails.
        ui::SystemHooks quiet;
        quiet.beep = [] {};
        quiet.messageBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
        ui::setSystemHooks(quiet);
        return writer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    // Without "--writer" the binary runs the test class.
    QApplication app(argc, argv);
    TestRecord t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_record.moc"
