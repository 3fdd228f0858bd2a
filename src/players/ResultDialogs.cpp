// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/ResultDialogs.h"

#include <QTimer>

#include "state/Sound.h"
#include "frame/GameScreen.h"
#include "ui/DialogFrame.h"
#include "ui/Screens.h"
#include "ui/FitText.h"
#include "ui/Twips.h"
#include "ui/Scale.h"
#include "ui/Label.h"

namespace {
// Builds the result dialogs over a shared ResultDialog base, which fixes each dialog's size in
// twips and keeps it where it was placed. placeAt records the wanted top-left and showEvent moves
// the window back to it at once and again 100 ms after showing. The placeOver variants take the
// game's scale and convert a point on its background from twips to screen. WinGame fills its text,
// colour and sound from a WinnerNews. WinPoints' Continue resumes the game and MemMatch fits its
// text to the dialog width.
constexpr uint32_t ButtonColour = 0x00C0C000;
constexpr double TextPoints = 14.25;

// Serves as both the dialog's width and, less 120 twips, the room given to the fitted text.
constexpr int MemMatchWidth = 3555;

QFont dialogFont(double points = TextPoints) { return ui::screenFont(QStringLiteral("Comic Sans MS"), points, true); }

QLabel* line(QWidget* parent, int left, int top, int width, int height)
{
    auto* l = new ui::Label(parent);
    l->setFont(dialogFont());
    l->setAlignment(Qt::AlignCenter);
    ui::place(l, left, top, width, height);
    return l;
}
} // namespace

ResultDialog::ResultDialog(int widthTwips, int heightTwips)
{
    // Closing the window, or Escape, is the dialog's one button.
    ui::makeDialog(this, [this] {
        // The first ui::Button child is clicked. Each dialog here has one button, so closing
        // WinPoints also resumes the game.
        if (auto* button = findChild<ui::Button*>())
            button->click();
    });
    setWindowTitle(QStringLiteral("Lexikatz"));
    setFont(dialogFont());
    ui::sizeAndCentre(this, widthTwips, heightTwips);
    ui::setFixedTwipSize(this, widthTwips, heightTwips);
}

void ResultDialog::placeAt(QPoint topLeft)
{
    // placed_ stays false until this is called, so keepPlace does nothing for a dialog that was
    // never placed.
    wanted_ = topLeft;
    placed_ = true;
    move(topLeft);
}

void ResultDialog::keepPlace()
{
    // The frame's top-left is compared, and the window is moved only while it is visible and has
    // drifted.
    if (placed_ && isVisible() && frameGeometry().topLeft() != wanted_)
        move(wanted_);
}

void ResultDialog::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The window manager frames the window shortly after it is mapped.
    QTimer::singleShot(0, this, &ResultDialog::keepPlace);
    // One check runs once queued events are handled, the second 100 ms later for a frame that
    // arrives late.
    QTimer::singleShot(100, this, &ResultDialog::keepPlace);
}

void ResultDialog::placeOver(const GameScreen& game, int leftTwips, int topTwips)
{
    ui::takeScaleOf(this, &game);
    placeAt(game.backgroundPointOnScreen(leftTwips, topTwips));
}

void ResultDialog::placeCentredOver(const GameScreen& game, int centreTwips, int topTwips)
{
    ui::takeScaleOf(this, &game);
    // The dialog's centre goes on centreTwips: for a width of 300 px the left edge is 150 px left
    // of that point.
    placeAt(game.backgroundPointOnScreen(centreTwips, topTwips) - QPoint(width() / 2, 0));
}

void ResultDialog::placeTopOver(const GameScreen& game, int topTwips)
{
    ui::takeScaleOf(this, &game);
    placeTop(game.backgroundPointOnScreen(0, topTwips).y());
}

WinGame::WinGame() : ResultDialog(3945, 2340)
{
    Label1 = line(this, 0, 240, 3975, 375);
    Label2 = line(this, 0, 720, 3975, 735);
    Label2->setWordWrap(true);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), ButtonColour, TextPoints, 1320, 1560, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void WinGame::announce(const WinnerNews& news)
{
    Label1->setText(news.heading);
    Label1->setToolTip(news.headingTip);
    Label2->setText(news.result);
    Label2->setToolTip(news.resultTip);
    // An invalid colour leaves Label2's colour as it was, including one set by an earlier
    // announce.
    if (news.colour.isValid())
        ui::setForeColor(Label2, news.colour);
    if (!news.sound.isEmpty())
        PlayEffect(news.sound);
}

WinnerNews WinGame::winner(const QString& name, const QColor& colour, bool computer)
{
    // Heading and its tip are left empty. A computer win gets the fixed tip "The computer wins!"
    // and laugh.wav; any other win gets the name in the tip and success.wav.
    return {QString(),
            QString(),
            name + QStringLiteral(" gewinnt!"),
            computer ? QStringLiteral(" The computer wins! ") : QStringLiteral(" ") + name + QStringLiteral(" wins! "),
            colour,
            computer ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav")};
}

WinPoints::WinPoints() : ResultDialog(3615, 2085)
{
    Label1 = line(this, 0, 120, 3615, 375);
    Label2 = line(this, 1365, 600, 885, 390);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Command1 = new ui::Button(this, QStringLiteral("Weiter"), QStringLiteral(" Continue "), ButtonColour, TextPoints,
                              1080, 1200, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Without a current game the button only hides the dialog.
        if (GameScreen* game = GameScreen::current())
            game->resumeAfterPoints();
        hide();
    });
}

void WinPoints::showEvent(QShowEvent* e)
{
    // The points line sizes itself to its text and stands centred in the dialog, whatever the
    // length of the name; one too long for the dialog gets a smaller font, so a long name is
    // never cut off.
    const int room = width();
    // Starting at 14.25 points, each pass takes off one point while the text is too wide: 13.25,
    // 12.25 … 8.25, then 7.25, where the loop stops.
    double points = TextPoints;
    Label2->setFont(dialogFont(points));
    Label2->adjustSize();
    while (Label2->width() > room && points > 8) {
        points -= 1;
        Label2->setFont(dialogFont(points));
        Label2->adjustSize();
    }
    // The x offset is clamped at 0, and the top is 600 twips at the dialog's own scale.
    Label2->move(std::max(0, (room - Label2->width()) / 2), ui::twips(this, 600));
    ResultDialog::showEvent(e);
}

void MemMatch::showEvent(QShowEvent* e)
{
    // "Ben spielt!": a long name takes a smaller font rather than being cut at both ends.
    ui::setFittedText(Label2, Label2->text(), dialogFont(), MemMatchWidth - 120);
    ResultDialog::showEvent(e);
}

MemMatch::MemMatch() : ResultDialog(MemMatchWidth, 1935)
{
    Label1 = line(this, 0, 120, 3615, 375);
    Label2 = line(this, 0, 600, 3615, 375);
    Label2->setText(QStringLiteral("Have another go !"));
    Command1 = new ui::Button(this, QStringLiteral("Continue"), QString(), ButtonColour, TextPoints, 1080, 1200, 1455, 615);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}
