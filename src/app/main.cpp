#include <QApplication>
#include <QStyleFactory>

#include "app/Main.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexikatz"));
    // Fusion draws the same on every desktop, so the screens look as designed.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::installFontSubstitutions();
    Main(QCoreApplication::applicationDirPath());
    const int status = app.exec();
    // The screens go while the application still exists, so nothing of Qt outlives it.
    ui::destroyScreens();
    return status;
}
