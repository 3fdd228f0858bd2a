// SPDX-License-Identifier: GPL-3.0-or-later
// How long one resize of each game window takes: the new factor, every control laid out again,
// the pictures read at their new size, and the whole window painted. A window dragged by its
// corner goes through this for every step of the mouse, so it should stay within one frame
// (16 ms). The first round reads every picture from its file; later rounds find each size kept.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "state/AppState.h"
#include "ui/Scale.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {
const char* const Names[7] = {"Snap", "Memory", "Connections", "Guessing", "Millionaire", "Hangman", "Jigsaw"};

double resizeMs(QWidget* window, double factor)
{
    QElapsedTimer t;
    t.start();
    window->resize(ui::roundHalfEven(934 * factor), ui::roundHalfEven(704 * factor));
    window->repaint();
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installFontSubstitutions();
    ui::SystemHooks quiet;
    quiet.beep = [] {};
    quiet.messageBox = [](const QString&) {};
    ui::setSystemHooks(quiet);
    initAppState(QStringLiteral(LEXI_DATA_DIR));
    AppState& s = appState();
    s.TwoPlayers = true;
    s.PlayerNameA = QStringLiteral("Anna");
    s.PlayerNameB = QStringLiteral("Ben");
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
    ui::screen<Menu>();

    const double factors[] = {1.5, 0.8, 2.3, 1.2, 0.6, 1.9};
    std::printf("%-12s %12s %12s %12s\n", "window", "first (ms)", "median (ms)", "worst (ms)");
    for (int n = 1; n <= 7; ++n) {
        s.CurrentGame = int16_t(n);
        GameScreen& g = Menu::gameScreen(n - 1);
        g.show();
        QApplication::processEvents();
        double first = 0;
        for (double f : factors)
            first = std::max(first, resizeMs(&g, f));
        std::vector<double> times;
        for (int round = 0; round < 10; ++round)
            for (double f : factors)
                times.push_back(resizeMs(&g, f));
        std::sort(times.begin(), times.end());
        std::printf("%-12s %12.2f %12.2f %12.2f\n", Names[n - 1], first, times[times.size() / 2], times.back());
        g.hide();
    }
    ui::destroyScreens();
    return 0;
}
