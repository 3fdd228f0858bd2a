#include "players/Options.h"

Options::Options()
{
    setWindowFlags(Qt::Dialog);
    Timer1 = new ui::Timer(this, 20);
}
