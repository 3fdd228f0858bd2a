#include "app/Main.h"

#include "app/AppState.h"
#include "app/Menu.h"
#include "ui/Screens.h"

void Main(const QString& programFolder)
{
    initAppState(programFolder);
    Menu& menu = ui::screen<Menu>();
    menu.Timer1->arm();
    menu.show();
}
