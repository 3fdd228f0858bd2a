// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/TopicGame.h"

#include "state/AppState.h"
#include "help/Help.h"
#include "players/GetNames.h"
#include "players/Options.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/GetWords.h"
#include "wordsets/WordSet.h"

namespace {
constexpr uint32_t BarColour = 0x00C0C000;
constexpr double BarPoints = 14.25;
} // namespace

// Each bar button is made hidden at the origin and gets its real place from placeButtonBar; Timer3
// disarms itself on its first tick, so each arming returns to the menu once.
TopicGame::TopicGame(int game, const QString& caption, uint32_t backColor, int backgroundHeight)
    : GameScreen(game, caption, backColor, backgroundHeight)
{
    auto button = [this](const char* caption, const char* tip) {
        auto* b = new ui::Button(Background, QString::fromUtf8(caption), QString::fromUtf8(tip), BarColour,
                                 BarPoints, 0, 0, BarWidth, BarHeight);
        b->hide();
        return b;
    };
    Command1 = button("Beginnen", " Start ");
    Command2 = button("Stop", " Stop ");
    Command3 = button("Neue Spieler", " Change Players ");
    Command4 = button("Neue Wörter", " Change Words ");
    Command5 = button("Optionen", " Options ");
    Command6 = button("Die Wörter sehen", " See the Words ");
    Command7 = button("Notizen", " Notes ");
    Command8 = button("Menü", " Menu ");
    Command9 = button("Weiter", " Next ");
    Command11 = button("Noch einmal", " Again ");
    placeButtonBar();

    connect(Command1, &QPushButton::clicked, this, &TopicGame::beginnen);
    connect(Command2, &QPushButton::clicked, this, &TopicGame::stopHandler);
    connect(Command3, &QPushButton::clicked, this, &TopicGame::neueSpieler);
    connect(Command4, &QPushButton::clicked, this, &TopicGame::neueWoerter);
    connect(Command5, &QPushButton::clicked, this, &TopicGame::optionen);
    connect(Command6, &QPushButton::clicked, this, &TopicGame::woerterSehen);
    connect(Command7, &QPushButton::clicked, this, &TopicGame::notizen);
    connect(Command8, &QPushButton::clicked, this, &GameScreen::returnToMenu);
    connect(Command9, &QPushButton::clicked, this, &TopicGame::weiter);
    connect(Command11, &QPushButton::clicked, this, &TopicGame::nochEinmal);

    TimerStartup = new ui::Timer(this, 500);
    connect(TimerStartup, &ui::Timer::tick, this, &TopicGame::startUp);
    Timer3 = new ui::Timer(this, 20);
    connect(Timer3, &ui::Timer::tick, this, [this] {
        Timer3->disarm();
        returnToMenu();
    });
}

void TopicGame::placeButtonBar(int upperRowTop)
{
    // The bar in two centred rows; while a round runs or the browser shows, Stop, Noch einmal
    // (where Snap's Pause also stands) and Weiter take a lower row.
    const int gap = 240;
    auto row = [&](std::initializer_list<ui::Button*> buttons, int rowTop) {
        const int n = int(buttons.size());
        // Centres a row in the 13935-twip width: four buttons take 4·BarWidth + 3·240 twips, and
        // half of the rest goes before the first.
        int left = (13935 - (n * BarWidth + (n - 1) * gap)) / 2;
        for (ui::Button* b : buttons) {
            ui::place(b, left, rowTop, BarWidth, BarHeight);
            left += BarWidth + gap;
        }
    };
    row({Command1, Command3, Command4, Command5}, upperRowTop);
    row({Command6, Command7, Command8}, upperRowTop + 720);
    // The lower row: Noch einmal in the middle, Stop one BarWidth plus the gap to its left, and
    // Weiter the same distance to its right.
    ui::place(Command11, LowerRowMiddle, LowerRowTop, BarWidth, BarHeight);
    ui::place(Command2, LowerRowMiddle - gap - BarWidth, LowerRowTop, BarWidth, BarHeight);
    ui::place(Command9, LowerRowMiddle + BarWidth + gap, LowerRowTop, BarWidth, BarHeight);
}

void TopicGame::setStartKick(ui::Timer* kick)
{
    kick_ = kick;
    // The kick fires once and arms TimerStartup, so startUp runs 500 ms after the kick's own
    // interval.
    connect(kick_, &ui::Timer::tick, this, [this] {
        kick_->disarm();
        TimerStartup->arm();
    });
}

void TopicGame::setBrowser(QWidget* frame, QLabel* image, ui::ClickLabel* label)
{
    browserFrame_ = frame;
    browserImage_ = image;
    browserLabel_ = label;
    connect(label, &ui::ClickLabel::clicked, this, &TopicGame::browserLabelClicked);
}

// The frame, picture and word label are made hidden, sized as the game's pictures and words;
// unlike setBrowser, this connects no click.
void TopicGame::createBrowser(QLabel*& frame, QLabel*& image, ui::ClickLabel*& label, int frameLeft, int frameTop,
                              int labelLeft, int labelTop)
{
    frame = new ui::Label(Background);
    frame->setFrameShape(QFrame::Box);
    ui::setBackColor(frame, ui::bgr(0x00FFFFFF));
    ui::place(frame, frameLeft, frameTop, 3780, 2730);
    frame->hide();
    image = new ui::PictureLabel(frame);
    label = new ui::ClickLabel(Background);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 21.75, true));
    ui::setBackColor(label, ui::bgr(0x00FFFFFF));
    ui::place(label, labelLeft, labelTop, 5415, 675);
    label->hide();
}

TopicGame* TopicGame::current() { return qobject_cast<TopicGame*>(GameScreen::current()); }

// Players, then words, then the bar: the name dialog shows only while the players are incomplete,
// and an empty first word opens the word dialog.
void TopicGame::startUp()
{
    TimerStartup->disarm();
    unsetCursor();
    AppState& s = appState();
    // Cleared before the player dialog, so only a change made during this start ends it.
    s.PlayersChanged = false;
    if (!playersComplete()) {
        GetNames& names = ui::screen<GetNames>();
        names.prepareForStart(wantsKeyFields());
        names.Timer2->arm();
        ui::showModal(&names);
    }
    if (s.PlayersChanged)
        return; // Timer3 takes the screen back to the menu
    afterPlayerStep();
    // Cleared for the same reason: only a cancel in this start's word dialog leaves by the short
    // way.
    s.TopicCancelled = false;
    if (s.Words[0].isEmpty()) {
        ui::openModal(&GetWords::Timer1);
    }
    if (s.TopicCancelled) {
        returnToMenuShortWay();
        return;
    }
    beforeButtonBar();
    // stopHandler shows the idle bar and ends with gameReset, so the game opens on a fresh round.
    stopHandler();
}

void TopicGame::stopHandler()
{
    for (QWidget* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8})
        b->show();
    for (QWidget* b : {Command2, Command9, Command11})
        b->hide();
    // The game's own buttons, such as Snap's Pause, leave with Stop.
    for (QWidget* b : gameButtons())
        b->hide();
    // Hiding Stop would hand the focus down the tab chain to Neue Spieler, and Enter would then
    // open the player set-up instead of starting the next round.
    Command1->setFocus();
    gameReset();
}

void TopicGame::beginnen()
{
    // Without words the word dialog opens instead of a round, and Beginnen must be pressed again.
    if (appState().Words[0].isEmpty()) {
        ui::openModal(&GetWords::Timer1);
        return;
    }
    for (QWidget* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8, Command9, Command11})
        b->hide();
    Command2->show();
    for (QWidget* b : gameButtons())
        b->show();
    if (QWidget* focus = playFocus())
        focus->setFocus();
    gameStart();
}

void TopicGame::afterDialog()
{
    // Games that want it get the focus back on Beginnen, so Enter starts the next round after any
    // bar dialog.
    if (focusBeginnenAfterDialogs())
        Command1->setFocus();
}

void TopicGame::neueSpieler()
{
    ui::openModal(&GetNames::Timer2);
    afterDialog();
}

void TopicGame::neueWoerter()
{
    ui::openModal(&GetWords::Timer1);
    afterDialog();
    // An empty first word after the dialog leaves nothing to play, so the screen goes back to the
    // menu.
    if (appState().Words[0].isEmpty())
        returnToMenu();
}

void TopicGame::optionen()
{
    ui::openModal(&Options::Timer1);
    // afterOptions runs before the focus moves, so the game applies the new settings first.
    afterOptions();
    afterDialog();
}

void TopicGame::notizen()
{
    ui::openModal(&Help::Timer1);
    afterDialog();
}

void TopicGame::woerterSehen()
{
    for (QWidget* b : {Command1, Command3, Command4, Command5, Command6, Command7, Command8})
        b->hide();
    Command2->show();
    Command9->show();
    showBrowserArea();
    // Starts at -1 so that showNextWord's increment shows word 0 first.
    BrowseIndex = -1;
    showNextWord();
}

// Longer words get smaller type, and in capitals it shrinks sooner: 17 letters give 20 points in
// capitals and 22 otherwise, 21 letters give 16 and 20.
double browserFontPoints(int length, bool capitals)
{
    if (capitals)
        return length < 16 ? 22 : length <= 20 ? 20 : 16;
    return length < 19 ? 22 : length <= 22 ? 20 : 18;
}

void TopicGame::showWordIn(QLabel* label, QLabel* image, int n)
{
    const AppState& s = appState();
    // The same index serves both lists, so n picks one word in either case.
    const QString text = s.CapitalKeyboard ? s.WordsUpper[n] : s.Words[n];
    // The size is set before the caption, from the word's length.
    label->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), browserFontPoints(int(text.size()), s.CapitalKeyboard), true));
    label->setText(text);
    loadCentred(image, media::wordPicturePath(n));
}

// Loads at natural size, then centres the picture on each axis where it is smaller than the 3780
// by 2730 frame; an axis at least as large is left as loaded. A failed load returns false and
// moves nothing.
bool TopicGame::loadCentred(QLabel* image, const QString& path)
{
    if (!ui::loadPicture(image, path, ui::Fit::Natural))
        return false;
    const int frameW = ui::twips(image, 3780), frameH = ui::twips(image, 2730);
    // Never over the frame's top and left lines, which a picture scaled with a small window
    // would otherwise cover by a rounded pixel.
    const auto* frame = qobject_cast<const QFrame*>(image->parentWidget());
    const int line = frame ? frame->frameWidth() : 0;
    // For example, a frame 252 px wide and a picture 200 px wide give x = 26, but never less than
    // the frame's line.
    if (image->width() < frameW)
        image->move(std::max(line, (frameW - image->width()) / 2), image->y());
    if (image->height() < frameH)
        image->move(image->x(), std::max(line, (frameH - image->height()) / 2));
    return true;
}

void TopicGame::showNextWord()
{
    BrowseIndex = int16_t(BrowseIndex + 1);
    const int n = BrowseIndex;
    showWordIn(browserLabel_, browserImage_, n);
    // The word is spoken as well as shown; Noch einmal replays it.
    media::playWord(n);
    Command11->show();
    // Index 8 turns Weiter into Ende; weiter decides from WordCount whether browsing really ends.
    if (n == 8) {
        Command9->setText(QStringLiteral("Ende"));
        Command9->setToolTip(QStringLiteral(" Finish "));
    } else {
        Command9->setText(QStringLiteral("Weiter"));
        Command9->setToolTip(QStringLiteral(" Next "));
    }
    Command9->setFocus();
    afterShowNextWord();
}

void TopicGame::weiter()
{
    // With WordCount 9, words 0 to 8 show, and the press after word 8 closes the browser; Weiter
    // gets its text back for the next time.
    if (BrowseIndex + 1 != appState().WordCount) {
        showNextWord();
        return;
    }
    Command9->hide();
    Command9->setText(QStringLiteral("Weiter"));
    Command9->setToolTip(QStringLiteral(" Next "));
    stopHandler();
}

void TopicGame::nochEinmal() { media::replay(); }

void TopicGame::browserLabelClicked()
{
    // A user's set keeps a full path in MediaPath; replay() plays it as one, so the word is
    // spoken for both kinds of set.
    media::replay();
}
