#include "help/Help.h"

Help::Help()
{
    setWindowFlags(Qt::Dialog);
    Timer1 = new ui::Timer(this, 20);
}
