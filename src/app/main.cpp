// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "state/Record.h"
#include "state/AppState.h"
#include "app/CommandLine.h"
#include "app/Main.h"
#include "state/Settings.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

int main(int argc, char** argv)
{
    // Help and version need no screen, so they are answered before the toolkit looks for one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    switch (earlyAnswer(arguments)) {
    case EarlyAnswer::Help:
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    case EarlyAnswer::Version:
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    case EarlyAnswer::None:
        break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexikatz"));
    // The desktop file's name: Wayland desktops find the launcher and the icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexikatz.Lexikatz"));
    setWindowIconAfterFirstFrame(QStringLiteral("org.lexikatz.Lexikatz"));

    const StartRequest start = parseCommandLine(QApplication::arguments().mid(1));
    if (!start.problem.isEmpty())
        std::fprintf(stderr, "lexikatz: %s\n%s\n", qPrintable(start.problem), qPrintable(commandLineUsage()));

    // Fusion draws the same on every desktop, so the screens look as designed.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::installFontSubstitutions();
    enableSettingsStore(true);
    Main(dataFolderFor(QCoreApplication::applicationDirPath()), StartSize::FitScreen);
    // After the menu is up, so that a message about the record has a window to stand on.
    record::open(record::defaultPath());
    openRequestedGame(start);
    const int status = app.exec();
    // The screens go while the application still exists, so nothing of Qt outlives it.
    ui::destroyScreens();
    record::close();
    return status;
}
