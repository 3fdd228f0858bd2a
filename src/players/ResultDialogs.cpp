#include "players/ResultDialogs.h"

#include "games/topic/Snap.h"
#include "ui/Screens.h"

WinGame::WinGame()
{
    setWindowFlags(Qt::Dialog);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), 0x00C0C0C0, 12, 0, 0, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

WinPoints::WinPoints()
{
    setWindowFlags(Qt::Dialog);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Command1 = new ui::Button(this, QStringLiteral("Weiter"), QString(), 0x00C0C0C0, 12, 0, 0, 1215, 495);
    connect(Command1, &QPushButton::clicked, this, [this] {
        ui::screen<Snap>().resumeAfterPoints();
        hide();
    });
}
