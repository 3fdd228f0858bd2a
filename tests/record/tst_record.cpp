// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record with the real SQLite file: learners, where a word stands, the CSV, and what
// must never lose or stop anything: a killed writer, two writers at once, a damaged file, a place
// that cannot be written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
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
    int n = -1;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        d.setDatabaseName(file);
        if (d.open()) {
            QSqlQuery q(d);
            if (q.exec(QStringLiteral("SELECT count(*) FROM events")) && q.next())
                n = q.value(0).toInt();
            QSqlQuery check(d);
            if (!check.exec(QStringLiteral("PRAGMA integrity_check")) || !check.next()
                || check.value(0).toString() != QLatin1String("ok"))
                n = -2;
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return n;
}

void addOne(const QString& learner, const QString& word, Outcome o)
{
    record::add(learner, 4, QStringLiteral("der Zoo (1)"), word, QStringLiteral("/p/zoo10.jpg"), o);
}

// The child's part: writes `count` events (0: for ever), saying each one after its commit.
int writer(const QString& file, const QString& learner, int count)
{
    if (!record::open(file))
        return 2;
    for (int i = 0; count == 0 || i < count; ++i) {
        addOne(learner, QStringLiteral("Wort %1").arg(i % 50), i % 3 ? Outcome::Right : Outcome::Wrong);
        std::printf("%d\n", i + 1);
        std::fflush(stdout);
    }
    record::close();
    return 0;
}

QProcess* startWriter(const QString& file, const QString& learner, int count)
{
    auto* p = new QProcess;
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--writer"), file, learner, QString::number(count)});
    return p;
}
} // namespace

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        file_ = dir_.path() + QStringLiteral("/rec/record.sqlite");
    }
    void cleanup()
    {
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
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void unwritablePlaceGivesOneMessage_data();
    void unwritablePlaceGivesOneMessage();

private:
    QTemporaryDir dir_;
    QString file_;
};

void TestRecord::learnersCompareWithoutCaseOrBlanks()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    for (const char* name : {"Anna", " anna ", "ANNA", "Ben", "Der Computer", " der computer", "", "   "})
        addOne(QString::fromUtf8(name), QStringLiteral("der Löwe"), Outcome::Right);
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben"}));
    const auto anna = record::words(QStringLiteral("aNNa  "));
    QCOMPARE(anna.size(), 1);
    QCOMPARE(anna[0].right, 3);
    QCOMPARE(anna[0].standing, record::Standing::Known);
    QCOMPARE(countEvents(file_), 4);
    QVERIFY(rig.messages.isEmpty());
}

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
    for (int i = 0; i < answers.size(); ++i) {
        const Outcome o = answers[i] == u'R' ? Outcome::Right : answers[i] == u'W' ? Outcome::Wrong : Outcome::Seen;
        record::add(QStringLiteral("Anna"), 6, QStringLiteral("Obst (1)"), QStringLiteral("die Äpfel"),
                    QStringLiteral("/p/a.jpg"), o, start.addSecs(i));
    }
    const auto words = record::words(QStringLiteral("Anna"));
    QCOMPARE(words.size(), 1);
    QCOMPARE(int(words[0].standing), standing);
    QCOMPARE(words[0].recent, recent);
    QCOMPARE(words[0].right, int(answers.count(u'R')));
    QCOMPARE(words[0].wrong, int(answers.count(u'W')));
    QCOMPARE(words[0].seen, int(answers.count(u'S')));
    QCOMPARE(words[0].lastSeen, start.addSecs(answers.size() - 1));
}

void TestRecord::forgetTakesOneLearner()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    addOne(QStringLiteral("Anna"), QStringLiteral("der Löwe"), Outcome::Right);
    addOne(QStringLiteral("Ben"), QStringLiteral("der Löwe"), Outcome::Wrong);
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
    const QDateTime at(QDate(2026, 3, 1), QTime(9, 30), Qt::LocalTime);
    auto add = [&](const QString& set, const QString& word, Outcome o) {
        record::add(QStringLiteral("Anna"), 7, set, word, QString(), o, at.toUTC());
    };
    add(QStringLiteral("Obst (1)"), QStringLiteral("die Äpfel"), Outcome::Right);
    add(QStringLiteral("Obst (1)"), QStringLiteral("die Äpfel"), Outcome::Wrong);
    add(QStringLiteral("/home/a/Liste, neu.txt"), QStringLiteral("=HYPERLINK(\"x\")"), Outcome::Right);
    const QString out = dir_.path() + QStringLiteral("/anna.csv");
    QVERIFY(record::exportCsv(QStringLiteral("anna"), out));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // UTF-8, and spreadsheets told so
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), QStringLiteral("topic,word,right,wrong,last seen\r\n"
                                  "\"/home/a/Liste, neu.txt\",\"'=HYPERLINK(\"\"x\"\")\",1,0,2026-03-01 09:30\r\n"
                                  "Obst (1),die Äpfel,1,1,2026-03-01 09:30\r\n"));
    QVERIFY(!record::exportCsv(QStringLiteral("Anna"), dir_.path() + QStringLiteral("/no/such/folder/a.csv")));
}

void TestRecord::practiceIsKeptPerLearner()
{
    TestRig rig;
    QVERIFY(record::open(file_));
    QVERIFY(!record::practice(QStringLiteral("Anna")));
    record::setPractice(QStringLiteral("Anna "), true);
    addOne(QStringLiteral("anna"), QStringLiteral("der Löwe"), Outcome::Right);
    QVERIFY(record::practice(QStringLiteral("ANNA")));
    QVERIFY(!record::practice(QStringLiteral("Ben")));
    record::close();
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
    QVERIFY(kept <= committed + 1); // at most the one in flight
}

void TestRecord::twoWritersAtOnce()
{
    QDir().mkpath(QFileInfo(file_).path());
    constexpr int Each = 200;
    std::unique_ptr<QProcess> a(startWriter(file_, QStringLiteral("Anna"), Each));
    std::unique_ptr<QProcess> b(startWriter(file_, QStringLiteral("Ben"), Each));
    for (QProcess* p : {a.get(), b.get()}) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardOutput().count('\n'), Each);
    }
    QCOMPARE(countEvents(file_), 2 * Each);
    TestRig rig;
    QVERIFY(record::open(file_));
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben"}));
    QVERIFY(rig.messages.isEmpty());
}

void TestRecord::damagedFileIsMovedAside_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("not a database") << 0;
    QTest::newRow("pages overwritten") << 1;
}

void TestRecord::damagedFileIsMovedAside()
{
    QFETCH(int, damage);
    {
        TestRig rig;
        QVERIFY(record::open(file_));
        for (int i = 0; i < 400; ++i)
            addOne(QStringLiteral("Anna"), QStringLiteral("Wort %1").arg(i), Outcome::Right);
        record::close();
    }
    QFile f(file_);
    QVERIFY(f.open(QIODevice::ReadWrite));
    if (damage == 0) {
        f.resize(0);
        f.write(QByteArray(4096, 'x'));
    } else {
        f.seek(4096 * 2); // past the header page: the tables' own pages
        f.write(QByteArray(4096 * 4, '\xA5'));
    }
    f.close();

    TestRig rig;
    QVERIFY(record::open(file_));
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY(rig.messages[0].contains(QStringLiteral("damaged")));
    const QStringList aside = QDir(QFileInfo(file_).path())
                                  .entryList({QStringLiteral("record-damaged-%1-*.sqlite")
                                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))});
    QCOMPARE(aside.size(), 1);
    QVERIFY(rig.messages[0].contains(aside[0]));
    // The new record starts empty and works.
    QVERIFY(record::learners().isEmpty());
    addOne(QStringLiteral("Anna"), QStringLiteral("der Löwe"), Outcome::Wrong);
    QCOMPARE(record::words(QStringLiteral("Anna")).size(), 1);
    QCOMPARE(rig.messages.size(), 1);
}

void TestRecord::unwritablePlaceGivesOneMessage_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("folder is a file") << 0;
    QTest::newRow("disk full") << 1;
    QTest::newRow("read-only folder") << 2;
    QTest::newRow("read-only folder with a record") << 3;
}

void TestRecord::unwritablePlaceGivesOneMessage()
{
    QFETCH(int, place);
    TestRig rig;
    QString file = file_;
    const QString folder = QFileInfo(file_).path();
    QDir().mkpath(folder);
    if (place == 0) {
        QFile blocker(folder + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        file = blocker.fileName() + QStringLiteral("/record.sqlite");
        QVERIFY(!record::open(file));
    } else if (place == 1) {
        QVERIFY(record::open(file));
        addOne(QStringLiteral("Anna"), QStringLiteral("Wort"), Outcome::Right);
        // SQLite's own "database or disk is full": the file may grow no further.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("lexikatz-record")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
        const int pages = q.value(0).toInt();
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    } else {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        if (place == 3) {
            QVERIFY(record::open(file));
            addOne(QStringLiteral("Anna"), QStringLiteral("Wort"), Outcome::Right);
            record::close();
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        record::open(file);
        addOne(QStringLiteral("Anna"), QStringLiteral("Wort"), Outcome::Wrong);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Never taken for a damaged file: nothing is moved aside.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*damaged*")}), QStringList());
        QCOMPARE(QFile::exists(file), place == 3);
    }
    // The games go on: every further event is skipped without another word.
    for (int i = 0; i < 300; ++i)
        addOne(QStringLiteral("Anna"), QStringLiteral("Ein ziemlich langes Wort %1").arg(i), Outcome::Wrong);
    QCOMPARE(rig.messages.size(), 1);
    QCOMPARE(rig.beeps, 1);
    if (place == 1)
        QVERIFY(!record::words(QStringLiteral("Anna")).isEmpty()); // what was kept stays
}

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        ui::SystemHooks quiet;
        quiet.beep = [] {};
        quiet.messageBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
        ui::setSystemHooks(quiet);
        return writer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    QApplication app(argc, argv);
    TestRecord t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_record.moc"
