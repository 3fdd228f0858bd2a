#include "players/ResultDialogs.h"

#include <QCloseEvent>

#include "games/GameScreen.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {
constexpr uint32_t ButtonColour = 0x00C0C000;
constexpr double TextPoints = 14.25;

QFont dialogFont(double points = TextPoints) { return ui::screenFont(QStringLiteral("Comic Sans MS"), points, true); }

QLabel* line(QWidget* parent, int left, int top, int width, int height)
{
    auto* l = new QLabel(parent);
    l->setFont(dialogFont());
    l->setAlignment(Qt::AlignCenter);
    ui::place(l, left, top, width, height);
    return l;
}
} // namespace

ResultDialog::ResultDialog(int widthTwips, int heightTwips)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Lexikatz"));
    setFont(dialogFont());
    ui::sizeAndCentre(this, widthTwips, heightTwips);
    setFixedSize(size());
}

void ResultDialog::placeOver(const GameScreen& game, int leftTwips, int topTwips)
{
    placeAt(game.backgroundPointOnScreen(leftTwips, topTwips));
}

void ResultDialog::placeCentredOver(const GameScreen& game, int centreTwips, int topTwips)
{
    placeAt(game.backgroundPointOnScreen(centreTwips, topTwips) - QPoint(width() / 2, 0));
}

void ResultDialog::placeTopOver(const GameScreen& game, int topTwips)
{
    placeTop(game.backgroundPointOnScreen(0, topTwips).y());
}

void ResultDialog::closeEvent(QCloseEvent* e)
{
    // No close box: the dialog ends with its button. The program's own close (at its end) goes
    // through.
    if (e->spontaneous())
        e->ignore();
    else
        e->accept();
}

WinGame::WinGame() : ResultDialog(3945, 2340)
{
    Label1 = line(this, 0, 240, 3975, 375);
    Label2 = line(this, 0, 720, 3975, 735);
    Label2->setWordWrap(true);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), ButtonColour, TextPoints, 1320, 1560, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

WinPoints::WinPoints() : ResultDialog(3615, 2085)
{
    Label1 = line(this, 0, 120, 3615, 375);
    Label2 = line(this, 1365, 600, 885, 390);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Command1 = new ui::Button(this, QStringLiteral("Weiter"), QStringLiteral(" Continue "), ButtonColour, TextPoints,
                              1080, 1200, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (GameScreen* game = GameScreen::current())
            game->resumeAfterPoints();
        hide();
    });
}

void WinPoints::showEvent(QShowEvent* e)
{
    // The points line sizes itself to its text from a fixed left edge. A text too long for that
    // place is centred instead, and one too long for the dialog gets a smaller font, so a long
    // name is never cut off.
    const int room = width();
    double points = TextPoints;
    Label2->setFont(dialogFont(points));
    Label2->adjustSize();
    while (Label2->width() > room && points > 8) {
        points -= 1;
        Label2->setFont(dialogFont(points));
        Label2->adjustSize();
    }
    const int left = ui::twips(1365);
    Label2->move(left + Label2->width() <= room ? left : std::max(0, (room - Label2->width()) / 2), ui::twips(600));
    ResultDialog::showEvent(e);
}

MemMatch::MemMatch() : ResultDialog(3555, 1935)
{
    Label1 = line(this, 0, 120, 3615, 375);
    Label2 = line(this, 0, 600, 3615, 375);
    Label2->setText(QStringLiteral("Have another go !"));
    Command1 = new ui::Button(this, QStringLiteral("Continue"), QString(), ButtonColour, TextPoints, 1080, 1200, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}
