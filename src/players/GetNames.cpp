#include "players/GetNames.h"

GetNames::GetNames()
{
    setWindowFlags(Qt::Dialog);
    Timer2 = new ui::Timer(this, 20);
    Label3 = new QLabel(QStringLiteral("Taste?"), this);
    Label4 = new QLabel(QStringLiteral("Taste?"), this);
    for (auto& box : TextBox)
        box = new QLineEdit(this);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), 0x00C0C0C0, 12, 0, 0, 1215, 495);
}
