#include "wordsets/GetWords.h"

GetWords::GetWords()
{
    setWindowFlags(Qt::Dialog);
    Timer1 = new ui::Timer(this, 20);
}
