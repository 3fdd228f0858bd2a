// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real program on the real clock and sound, takes one screen into a given state and
// closes its window the way a window manager does; the program must then end with status 0.
//   close_probe <program folder> <game 0..7> <start|round|browser|dialog>
#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "state/AppState.h"
#include "app/Main.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {
QPushButton* button(QWidget* screen, const QString& caption)
{
    for (QPushButton* b : screen->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisibleTo(screen))
            return b;
    return nullptr;
}

void press(QWidget* screen, const QString& caption)
{
    if (QPushButton* b = button(screen, caption))
        b->click();
    else
        std::fprintf(stderr, "no button \"%s\"\n", qPrintable(caption));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: close_probe <program folder> <game 0..7> <start|round|browser|dialog>\n");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::installFontSubstitutions();
    Main(QString::fromLocal8Bit(argv[1]));
    const int game = QByteArray(argv[2]).toInt();
    const QString state = QString::fromLocal8Bit(argv[3]);

    // Players and a word set in place, so that no dialog stands between the menu and the game.
    AppState& s = appState();
    s.TwoPlayers = false;
    s.PlayerNameA = QStringLiteral("Anna");
    s.PlayerNameB = QStringLiteral("Der Computer");
    s.PlayerKeyA = 'A';
    s.PlayerKeyB = '?';
    s.NamesConfirmed = s.KeysConfirmed = true;
    s.SnapInterval = 1000;
    s.Difficulty = 3;
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();

    Menu& menu = ui::screen<Menu>();
    QTimer::singleShot(100, [&] {
        if (game == 0) {
            if (state == QStringLiteral("dialog")) {
                QTimer::singleShot(500, [&] { menu.close(); });
                menu.notizen();
            } else {
                menu.close();
            }
            return;
        }
        menu.selectGame(game - 1);
        GameScreen* screen = &Menu::gameScreen(game - 1);
        auto act = [=] {
            auto closeLater = [=](int ms) { QTimer::singleShot(ms, [=] { screen->close(); }); };
            if (state == QStringLiteral("round")) {
                press(screen, QStringLiteral("Beginnen"));
                closeLater(2500);
            } else if (state == QStringLiteral("browser")) {
                press(screen, QStringLiteral("Die Wörter sehen"));
                closeLater(500);
            } else if (state == QStringLiteral("dialog")) {
                closeLater(500);
                press(screen, QStringLiteral("Optionen")); // returns when the dialog goes
            } else {
                closeLater(0);
            }
        };
        // The game is ready once its button bar shows.
        auto* wait = new QTimer(&app);
        QObject::connect(wait, &QTimer::timeout, [=] {
            if (!button(screen, QStringLiteral("Beginnen")))
                return;
            wait->stop();
            act();
        });
        wait->start(50);
    });
    // Whatever happens, the probe never hangs.
    QTimer::singleShot(20000, [] {
        std::fprintf(stderr, "the program did not end\n");
        std::_Exit(3);
    });
    const int status = app.exec();
    ui::destroyScreens();
    return status;
}
