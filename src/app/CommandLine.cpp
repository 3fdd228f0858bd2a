#include "app/CommandLine.h"

#include "app/Menu.h"
#include "ui/Screens.h"

namespace {
// In the order of the menu's game buttons; these are also the ids of the desktop actions.
const char* const GameNames[7] = {"snap", "memory", "ticktacktoe", "guess", "millionaire", "hangman", "jigsaw"};

int gameIndex(const QString& name)
{
    for (int i = 0; i < 7; ++i)
        if (name.compare(QLatin1String(GameNames[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

QString commandLineUsage()
{
    QStringList names;
    for (const char* n : GameNames)
        names.append(QLatin1String(n));
    return QStringLiteral("usage: lexikatz [--game %1]").arg(names.join(u'|'));
}

StartRequest parseCommandLine(const QStringList& arguments)
{
    StartRequest r;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString name;
        if (a == QLatin1String("--game")) {
            if (i + 1 >= arguments.size()) {
                r.problem = QStringLiteral("--game needs the name of a game");
                continue;
            }
            name = arguments[++i];
        } else if (a.startsWith(QLatin1String("--game="))) {
            name = a.mid(7);
        } else {
            r.problem = QStringLiteral("unknown argument \"%1\"").arg(a);
            continue;
        }
        const int game = gameIndex(name);
        if (game < 0)
            r.problem = QStringLiteral("unknown game \"%1\"").arg(name);
        else
            r.game = game;
    }
    return r;
}

void openRequestedGame(const StartRequest& request)
{
    if (request.game >= 0)
        ui::screen<Menu>().selectGame(request.game);
}
