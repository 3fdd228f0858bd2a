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

struct Timing {
    double layout; // the new factor applied: places, fonts, pictures, drawings
    double total;  // and the window painted
};

Timing resizeMs(QWidget* window, double factor)
{
    QElapsedTimer t;
    t.start();
    window->resize(ui::roundHalfEven(934 * factor), ui::roundHalfEven(704 * factor));
    const double layout = double(t.nsecsElapsed()) / 1e6;
    window->repaint();
    return {layout, double(t.nsecsElapsed()) / 1e6};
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
    std::printf("%-12s %14s %14s %14s %14s\n", "window", "first (ms)", "median (ms)", "worst (ms)",
                "median layout");
    for (int n = 1; n <= 7; ++n) {
        s.CurrentGame = int16_t(n);
        GameScreen& g = Menu::gameScreen(n - 1);
        g.show();
        QApplication::processEvents();
        // The first time at each size: pictures read, letters drawn, pieces cut for the first time.
        double first = 0;
        for (double f : factors)
            first = std::max(first, resizeMs(&g, f).total);
        std::vector<double> totals, layouts;
        for (int round = 0; round < 10; ++round)
            for (double f : factors) {
                const Timing t = resizeMs(&g, f);
                totals.push_back(t.total);
                layouts.push_back(t.layout);
            }
        std::sort(totals.begin(), totals.end());
        std::sort(layouts.begin(), layouts.end());
        std::printf("%-12s %14.2f %14.2f %14.2f %14.2f\n", Names[n - 1], first, totals[totals.size() / 2],
                    totals.back(), layouts[layouts.size() / 2]);
        g.hide();
    }
    ui::destroyScreens();
    return 0;
}
