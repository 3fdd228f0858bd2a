// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record: what one judged word costs the game (record::add on the game's thread,
// with the file free and with it held by another connection), how long the writer thread takes to
// put the answers into the SQLite file, what opening costs the caller and the first read, and how
// long a parent waits for the progress window over a record of 100,000 events.
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Progress.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "wordsets/TopicCatalogue.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::SystemHooks quiet;
    quiet.beep = [] {};
    quiet.messageBox = [](const QString& m) { std::printf("message: %s\n", qPrintable(m)); };
    ui::setSystemHooks(quiet);
    initAppState(QStringLiteral(LEXI_DATA_DIR));
    const int total = argc > 1 ? std::atoi(argv[1]) : 100000;

    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/record.sqlite");
    QElapsedTimer t;
    t.start();
    record::open(file);
    std::printf("record::open of a new record on the caller: %.3f ms\n", double(t.nsecsElapsed()) / 1e6);
    record::learners();
    std::printf("open until the first read answers: %.1f ms\n", double(t.nsecsElapsed()) / 1e6);

    // add() on the caller while another connection holds the file (BEGIN IMMEDIATE), then the
    // time until the writer has them all in once it is free.
    {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(file);
            other.open();
            QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE"));
            std::vector<qint64> costs;
            for (int i = 0; i < 200; ++i) {
                QElapsedTimer one;
                one.start();
                record::add(QStringLiteral("Ben"), 1, TopicCatalogue::title(0), QStringLiteral("Wort %1").arg(i % 9),
                            QString(), record::Outcome::Right);
                costs.push_back(one.nsecsElapsed());
            }
            std::sort(costs.begin(), costs.end());
            double sum = 0;
            for (qint64 c : costs)
                sum += double(c);
            std::printf("add() on the caller, file held by another connection, 200 answers: mean %.1f us, "
                        "median %.1f us, slowest %.3f ms\n",
                        sum / double(costs.size()) / 1000.0, double(costs[costs.size() / 2]) / 1000.0,
                        double(costs.back()) / 1e6);
            QElapsedTimer held;
            held.start();
            std::printf("flush while held gives up at once: %s after %.1f ms\n", record::flush() ? "true" : "false",
                        double(held.nsecsElapsed()) / 1e6);
            QSqlQuery(other).exec(QStringLiteral("COMMIT"));
            other.close();
            held.restart();
            // The writer notices at its next try (every quarter of a second).
            while (!record::flush() && held.elapsed() < 60000)
                QThread::msleep(1);
            std::printf("file free again: the 200 waiting answers in the file after %.1f ms\n",
                        double(held.nsecsElapsed()) / 1e6);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

    t.restart();
    std::vector<qint64> costs;
    costs.reserve(size_t(total));
    for (int i = 0; i < total; ++i) {
        const int topic = (i * 7) % TopicCatalogue::TopicCount;
        const int word = (i / 78) % 9;
        QElapsedTimer one;
        one.start();
        record::add(QStringLiteral("Anna"), 1 + i % 7, TopicCatalogue::title(topic), QStringLiteral("Wort %1").arg(word),
                    QStringLiteral("%1Pictures/x/x%2.jpg").arg(appState().PicturesDir).arg(word),
                    i % 5 == 0 ? record::Outcome::Wrong : record::Outcome::Right);
        costs.push_back(one.nsecsElapsed());
    }
    const double adding = double(t.nsecsElapsed());
    record::flush(600000);
    const double writing = double(t.nsecsElapsed());
    std::sort(costs.begin(), costs.end());
    std::printf("add() on the caller, file free, %d answers: mean %.1f us, median %.1f us, 99th percentile "
                "%.1f us, slowest %.3f ms\n",
                total, adding / total / 1000.0, double(costs[costs.size() / 2]) / 1000.0,
                double(costs[costs.size() * 99 / 100]) / 1000.0, double(costs.back()) / 1e6);
    std::printf("the writer thread had them all in the file after %.1f ms (%.1f us an answer)\n", writing / 1e6,
                writing / total / 1000.0);
    record::close();

    t.restart();
    record::open(file);
    const double returned = double(t.nsecsElapsed());
    record::learners();
    std::printf("opening the record of %d events: %.3f ms on the caller, %.1f ms until the first read answers "
                "(with its quick check)\n",
                total, returned / 1e6, double(t.nsecsElapsed()) / 1e6);

    appState().CurrentLearner = QStringLiteral("Anna");
    for (int run = 0; run < 3; ++run) {
        t.restart();
        Progress& p = ui::screen<Progress>();
        p.showLearner(QStringLiteral("Anna"));
        p.show();
        QApplication::processEvents(); // laid out and drawn
        p.grab();
        std::printf("progress window over %d events (%d words)%s: %.1f ms\n", total, p.WordTable->rowCount(),
                    run == 0 ? ", made the first time" : "", double(t.nsecsElapsed()) / 1e6);
        p.hide();
    }
    ui::destroyScreens();
    record::close();
    return 0;
}
