#include "app/Main.h"

#include "app/AppState.h"
#include "app/Menu.h"
#include "ui/Screens.h"

void Main(const QString& programFolder)
{
    initAppState(programFolder);
    showMenuAtStart();
}

void showMenuAtStart()
{
    Menu& menu = ui::screen<Menu>(); // the first reference creates the menu
    for (int i = 0; i < 4; ++i)
        menu.setQuarterSize(i, 6960, 5145);
    menu.Timer1->arm();
    menu.show();
}
