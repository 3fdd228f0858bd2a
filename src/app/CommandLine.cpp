// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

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

QString gameList(const QString& separator)
{
    QStringList names;
    for (const char* n : GameNames)
        names.append(QLatin1String(n));
    return names.join(separator);
}

struct Parser {
    QCommandLineParser p;
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and end.")};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and end.")};
    QCommandLineOption game{QStringLiteral("game"),
                            QStringLiteral("Start straight into one game: %1.").arg(gameList(QStringLiteral(", "))),
                            QStringLiteral("name")};

    // `arguments` without the program's name.
    explicit Parser(const QStringList& arguments = {})
    {
        p.setApplicationDescription(
            QStringLiteral("Lexikatz: seven picture-and-word games for children learning German."));
        // Qt's own one-dash options (-platform, -reverse) are never read as bundles of letters.
        p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        p.addOption(help);
        p.addOption(version);
        p.addOption(game);
        p.parse(QStringList{QStringLiteral("lexikatz")} + arguments);
    }
};
} // namespace

QString versionText() { return QStringLiteral("lexikatz %1").arg(QLatin1String(LEXI_VERSION)); }

QString helpText()
{
    // Without an application the parser cannot know the program's name, and with one it names
    // the executable's path inside the program folder: the user types "lexikatz".
    QString text = Parser().p.helpText();
    text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: lexikatz"));
    return text;
}

EarlyAnswer earlyAnswer(const QStringList& arguments)
{
    Parser parser(arguments);
    if (parser.p.isSet(parser.help))
        return EarlyAnswer::Help;
    if (parser.p.isSet(parser.version))
        return EarlyAnswer::Version;
    return EarlyAnswer::None;
}

QString commandLineUsage() { return QStringLiteral("usage: lexikatz [--game %1]").arg(gameList(QStringLiteral("|"))); }

StartRequest parseCommandLine(const QStringList& arguments)
{
    StartRequest r;
    Parser parser(arguments);
    QStringList problems;
    for (const QString& name : parser.p.unknownOptionNames())
        problems.append(QStringLiteral("unknown option \"%1\"").arg(name));
    for (const QString& a : parser.p.positionalArguments())
        problems.append(QStringLiteral("unknown argument \"%1\"").arg(a));
    if (problems.isEmpty() && !parser.p.errorText().isEmpty())
        problems.append(parser.p.errorText()); // "--game" without a name
    const QStringList games = parser.p.values(parser.game); // none for a "--game" at the end
    if (!games.isEmpty()) {
        // The last one counts, as with every option.
        const QString name = games.constLast();
        const int game = gameIndex(name);
        if (game < 0)
            problems.append(QStringLiteral("unknown game \"%1\"").arg(name));
        else
            r.game = game;
    }
    r.problem = problems.join(QStringLiteral("; "));
    return r;
}

void openRequestedGame(const StartRequest& request)
{
    if (request.game >= 0)
        ui::screen<Menu>().selectGame(request.game);
}
