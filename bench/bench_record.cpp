// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record: what one judged word costs the game (one transaction in the SQLite file),
// and how long a parent waits for the progress window over a record of 100,000 events.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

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
    record::open(file);
    QElapsedTimer t;
    t.start();
    qint64 slowest = 0;
    for (int i = 0; i < total; ++i) {
        const int topic = (i * 7) % TopicCatalogue::TopicCount;
        const int word = (i / 78) % 9;
        QElapsedTimer one;
        one.start();
        record::add(QStringLiteral("Anna"), 1 + i % 7, TopicCatalogue::title(topic), QStringLiteral("Wort %1").arg(word),
                    QStringLiteral("%1Pictures/x/x%2.jpg").arg(appState().PicturesDir).arg(word),
                    i % 5 == 0 ? record::Outcome::Wrong : record::Outcome::Right);
        slowest = std::max(slowest, one.nsecsElapsed());
        if (i + 1 == 1000 || i + 1 == total)
            std::printf("one event, mean of the first %d: %.1f us (slowest so far %.2f ms)\n", i + 1,
                        double(t.nsecsElapsed()) / (i + 1) / 1000.0, double(slowest) / 1e6);
    }
    record::close();

    t.restart();
    record::open(file);
    std::printf("opening the record of %d events (with its quick check): %.1f ms\n", total,
                double(t.nsecsElapsed()) / 1e6);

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
