// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: many whole games of every finished game, played by the scripted players under the
// virtual clock in the real program folder. It prints the games played, the time a game takes
// and how resident memory grew, and fails only on a crash, a hang, a broken rule of a game, or a
// game that stopped by itself (nothing is missing here).
//   soak [games per game]     (default 20, or LEXI_SOAK_GAMES; LEXI_SOAK_ONLY picks games by name)
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "GamePlayers.h"
#include "ui/Screens.h"

int main(int argc, char** argv)
{
    // The offscreen platform says so each time a dialog is raised; thousands of dialogs would
    // bury the figures.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QStringLiteral("does not support raise()")))
            previous(type, context, text);
    });
    QApplication app(argc, argv);
    int games = qEnvironmentVariableIntValue("LEXI_SOAK_GAMES");
    if (argc > 1)
        games = QByteArray(argv[1]).toInt();
    if (games <= 0)
        games = 20;

    bool failed = false;
    std::printf("%-34s %6s %10s %12s %14s %12s\n", "game", "games", "finished", "ms a game", "virtual s/game",
                "memory kB");
    uint64_t seed = 1;
    // LEXI_SOAK_ONLY=Snap plays only the games whose name holds that text.
    const QString only = qEnvironmentVariable("LEXI_SOAK_ONLY");
    for (const GameEntry& entry : gamePlayers()) {
        if (!entry.name.contains(only))
            continue;
        TestRig rig(QStringLiteral(LEXI_DATA_DIR));
        SoakRandom random(seed++);
        ui::installRandom(&random);
        std::unique_ptr<GamePlayer> player = entry.make(rig, random);
        auto fail = [&](const QString& why) {
            std::printf("FAIL %s: %s\n", qPrintable(entry.name), qPrintable(why));
            failed = true;
        };
        if (!player->open()) {
            fail(QStringLiteral("the game did not reach its button bar"));
            continue;
        }
        // The first game fills the caches that stay for the run; growth is measured after it.
        PlayResult first = player->play();
        const long before = residentKb();
        QElapsedTimer wall;
        wall.start();
        int finished = first.end == PlayResult::Finished ? 1 : 0;
        qint64 virtualMs = 0;
        int played = 0;
        bool stop = first.end != PlayResult::Finished;
        if (stop)
            fail(first.end == PlayResult::Hung ? QStringLiteral("the first game hung") : QStringLiteral("the first game stopped"));
        for (; !stop && played < games; ++played) {
            const PlayResult r = player->play();
            virtualMs += r.virtualMs;
            if (r.end == PlayResult::Finished)
                ++finished;
            else {
                fail(QStringLiteral("game %1 %2").arg(played + 2).arg(r.end == PlayResult::Hung ? "hung" : "stopped by itself"));
                stop = true;
            }
            if (!player->broken.isEmpty())
                stop = true;
        }
        const long after = residentKb();
        const double msPerGame = played ? double(wall.elapsed()) / played : 0;
        std::printf("%-34s %6d %10d %12.1f %14.1f %+12ld\n", qPrintable(entry.name), played + 1, finished, msPerGame,
                    played ? virtualMs / 1000.0 / played : 0.0, after - before);
        // The first few are enough to find the fault; a broken rule tends to stay broken.
        for (const QString& b : player->broken.mid(0, 5))
            fail(QStringLiteral("broken rule: %1").arg(b));
        if (player->broken.size() > 5)
            fail(QStringLiteral("%1 more times a broken rule").arg(player->broken.size() - 5));
        if (!rig.messages.isEmpty())
            fail(QStringLiteral("messages shown: %1").arg(rig.messages.join(QStringLiteral(" / "))));
        if (!player->unexpectedDialogs.isEmpty())
            fail(QStringLiteral("dialogs nobody expects: %1").arg(player->unexpectedDialogs.join(QStringLiteral(", "))));
        std::fflush(stdout);
        player.reset();
    }
    std::printf(failed ? "the soak FAILED\n" : "every game kept its rules\n");
    return failed ? 1 : 0;
}
