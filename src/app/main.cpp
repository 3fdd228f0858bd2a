#include <QApplication>
#include <QStyleFactory>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Main.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

int main(int argc, char** argv)
{
    // Help needs no screen, so it is answered before the toolkit looks for one.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            std::printf("%s\n", qPrintable(commandLineUsage()));
            return 0;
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
    Main(QCoreApplication::applicationDirPath());
    openRequestedGame(start);
    const int status = app.exec();
    // The screens go while the application still exists, so nothing of Qt outlives it.
    ui::destroyScreens();
    return status;
}
