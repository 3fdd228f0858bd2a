// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Menu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "state/AppState.h"
#include "state/Settings.h"
#include "state/Sound.h"
#include "frame/GameScreen.h"
#include "games/alltopic/Hangman.h"
#include "games/alltopic/Jigsaw.h"
#include "games/alltopic/Millionaire.h"
#include "games/topic/Connections.h"
#include "games/topic/Guessing.h"
#include "games/topic/Memory.h"
#include "games/topic/Snap.h"
#include "app/Progress.h"
#include "help/Help.h"
#include "players/ChooseLearner.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Scale.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {

struct GameButton {
    const char* caption; // UTF-8
    const char* tip;
    uint32_t color;
    int left, top;
};
// Memory's button stands below Ticktacktoe's on the screen, yet it is the second game.
const GameButton GameButtons[7] = {
    {"Schnipp Schnapp", " Snap ", 0x000000FF, 600, 360},
    {"Gedächtnisspiel", " Memory Game ", 0x0000C000, 600, 2760},
    {"Ticktacktoe", " Noughts and Crosses ", 0x0000FFFF, 600, 1560},
    {"Rate mal !", " Guess what ! ", 0x000080FF, 600, 4080},
    {"Millionär", " Millionaire ", 0x00FF0000, 10680, 360},
    {"Galgen", " Hangman ", 0x00808080, 10680, 1560},
    {"Puzzlespiel", " Jigsaw ", 0x00008000, 10680, 2760},
};

// The cover quarters where they start, and the width of each quarter's picture.
const QRect QuarterStart[4] = {
    {0, 0, 6960, 5145}, {6945, 0, 6960, 5145}, {0, 5145, 6960, 5145}, {6945, 5130, 6960, 5145}};
const int PictureWidth[4] = {6960, 6960, 6975, 6960};

} // namespace

Menu::Menu()
{
    GameScreen::setHome(this);
    setWindowTitle(QStringLiteral("Lexikatz"));
    // No maximise button of its own; a game may still hand on its maximised state.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui::setBackColor(this, ui::bgr(0x00FFFFFF));
    Background = new ui::Label(this);
    ui::place(Background, 0, 0, 13935, 10305);
    ui::setBackColor(Background, ui::bgr(0x00FFFFFF));

    for (int i = 0; i < 7; ++i) {
        const GameButton& b = GameButtons[i];
        SelectGame[i] = new ui::Button(Background, QString::fromUtf8(b.caption), QString::fromLatin1(b.tip),
                                       b.color, 15.75, b.left, b.top, 2775, 735);
        connect(SelectGame[i], &QPushButton::clicked, this, [this, i] { selectGame(i); });
    }
    Command1 = new ui::Button(Background, QStringLiteral("Beenden"), QStringLiteral(" Quit "), 0x00C0C000, 14.25,
                              600, 8760, 1575, 615);
    Command4 = new ui::Button(Background, QStringLiteral("Notizen"), QStringLiteral(" Notes "), 0x00C0C000, 14.25,
                              2520, 8760, 1575, 615);
    Command9 = new ui::Button(Background, QStringLiteral("Musik"), QStringLiteral(" Music on / off "), 0x00C0C000,
                              14.25, 4560, 8760, 1575, 615);
    connect(Command1, &QPushButton::clicked, this, &Menu::beenden);
    connect(Command4, &QPushButton::clicked, this, &Menu::notizen);
    connect(Command9, &QPushButton::clicked, this, &Menu::musik);
    Command10 = new ui::Button(Background, QStringLiteral("Fortschritt"), QStringLiteral(" Progress "), 0x00C0C000,
                               14.25, 6600, 8760, 1935, 615);
    connect(Command10, &QPushButton::clicked, this, &Menu::fortschritt);
    LearnerLabel = new ::LearnerLabel(Background, 600, 8160, 7935, 495);

    // The cover lies above the buttons: the menu is revealed as it wipes away.
    for (int i = 0; i < 4; ++i) {
        Quarter[i] = new ui::Label(Background);
        Quarter[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        quarterTw_[i] = QuarterStart[i];
        if (i > 0) {
            Picture1[i] = new ui::Label(Quarter[i]);
            Picture1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            pictureTw_[i] = QPoint(0, 0);
            ui::place(Picture1[i], 0, 0, PictureWidth[i], 5145);
        }
        placeQuarter(i);
        Quarter[i]->raise();
        Quarter[i]->installEventFilter(this);
        if (Picture1[i])
            Picture1[i]->installEventFilter(this);
    }
    loadArtwork();
    // A key skips the cover before any button sees it.
    for (ui::Button* b : findChildren<ui::Button*>())
        b->installEventFilter(this);

    // Tab walks the buttons as they stand on the screen: Memory's button is below Ticktacktoe's.
    QWidget* const tabOrder[] = {SelectGame[0], SelectGame[2], SelectGame[1], SelectGame[3], SelectGame[4],
                                 SelectGame[5], SelectGame[6], Command1,      Command4,      Command9,
                                 Command10};
    for (size_t k = 1; k < std::size(tabOrder); ++k)
        QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);

    Timer1 = new ui::Timer(this, 500);
    connect(Timer1, &ui::Timer::tick, this, &Menu::startMusicAndAnimation);
    Timer2 = new ui::Timer(this, 1000);
    connect(Timer2, &ui::Timer::tick, this, &Menu::animationStep);
    MusicTimer = new ui::Timer(this, 65500);
    connect(MusicTimer, &ui::Timer::tick, this, [this] {
        MusicTimer->setInterval(16050);
        PlayWav(QStringLiteral("Music.wav"));
    });

    ui::sizeAndCentre(this, 14010, 10560);
    // The whole menu grows and shrinks with its window, the cover too while it shows.
    ui::scaleWithWindow(this, 14010, 10560, Background);
    ui::whenScaled(this, [this] {
        if (coverShowing_)
            loadCover();
    });
    // A fixed border: the player cannot drag the menu to another size. It takes the size the
    // screen allows at the start, and the size of a game that hands control back.
    normalSize_ = size();
    fitWindowToState();
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(200);
    connect(settle_, &QTimer::timeout, this, &Menu::refitWhenSettled);
}

void Menu::setNormalSize(QSize size)
{
    normalSize_ = size.expandedTo(ui::smallestSize(14010, 10560, ui::smallestScale(this)));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        resize(normalSize_);
    }
    fitWindowToState();
}

void Menu::loadArtwork()
{
    coverShowing_ = loadCover();
    // At the start the cover hides the menu's picture, so the first frame does without it: it is
    // read when the music and animation start, or when the cover is skipped; at once without a
    // cover.
    if (!coverShowing_)
        loadMenuPicture();
}

void Menu::loadMenuPicture()
{
    if (!ui::picturePath(Background).isEmpty())
        return;
    ui::loadPicture(Background, appState().PicturesDir + QStringLiteral("menu.jpg"), ui::Fit::Stretch);
    update(margins()); // the margins show the picture's edges
}

bool Menu::loadCover()
{
    const QString& pictures = appState().PicturesDir;
    // The cover comes in four quarter pictures. Without all four the quarters stay transparent
    // and the menu shows at once; the animation runs all the same.
    std::array<QPixmap, 4> part;
    for (int i = 0; i < 4; ++i) {
        part[i] = ui::readPicture(pictures + QStringLiteral("cover%1.jpg").arg(i), QSize(), ui::scaleOf(this));
        if (part[i].isNull()) {
            // Nothing to see, so nothing may stand in the way of a click on the buttons.
            for (QLabel* q : Quarter)
                q->setAttribute(Qt::WA_TransparentForMouseEvents);
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        QLabel* holder = i == 0 ? Quarter[0] : Picture1[i];
        holder->setPixmap(part[i]);
        ui::setBackColor(Quarter[i], ui::bgr(0x00FFFFFF));
    }
    return true;
}

void Menu::placeQuarter(int i)
{
    const QRect& r = quarterTw_[i];
    ui::place(Quarter[i], r.left(), r.top(), std::max(0, r.width()), std::max(0, r.height()));
    if (Picture1[i])
        ui::moveTo(Picture1[i], pictureTw_[i].x(), pictureTw_[i].y());
}

void Menu::setQuarterSize(int i, int widthTwips, int heightTwips)
{
    quarterTw_[i].setWidth(widthTwips);
    quarterTw_[i].setHeight(heightTwips);
    placeQuarter(i);
}

void Menu::startMusicAndAnimation()
{
    Timer1->disarm();
    loadMenuPicture();
    // A player who switched the music off last time hears none now.
    appState().MusicOn = appState().MusicSetting;
    MusicTimer->setInterval(500);
    // A game chosen in the first half second (Space on the focused button) has hidden the menu:
    // the music then waits for the way back, which starts it because MusicOn is set.
    if (!isHidden() && appState().MusicOn)
        MusicTimer->arm();
    // A cover the player skipped needs no animation.
    if (!Quarter[0]->isHidden())
        Timer2->arm();
}

void Menu::animationStep()
{
    // The first tick comes after the pause and is the first step; the steps then follow every
    // 20 ms by the clock, however late the ticks come.
    if (Timer2->interval() != 20)
        coverSteps_.start(20, ui::Clock::current().now());
    Timer2->setInterval(20);
    for (int n = coverSteps_.take(); n > 0 && Timer2->isArmed(); --n)
        coverStep();
    // The margins beside the play area follow the cover's edges.
    update(margins());
}

void Menu::coverStep()
{
    for (int i = 0; i < 4; ++i) {
        QRect& r = quarterTw_[i];
        r.setWidth(r.width() - 60);
        r.setHeight(r.height() - 40);
    }
    for (int i : {2, 3}) {
        quarterTw_[i].translate(0, 40);
        pictureTw_[i].ry() -= 40;
    }
    for (int i : {1, 3}) {
        quarterTw_[i].translate(60, 0);
        pictureTw_[i].rx() -= 60;
    }
    for (int i = 0; i < 4; ++i)
        placeQuarter(i);
    if (quarterTw_[0].width() < 60 || quarterTw_[0].height() < 60)
        skipCover();
}

void Menu::skipCover()
{
    for (QLabel* q : Quarter)
        q->hide();
    Timer2->disarm();
    coverShowing_ = false;
    loadMenuPicture();
    // The cover never comes back: its four decoded pictures need not stay in memory.
    for (int i = 0; i < 4; ++i)
        ui::clearPicture(i == 0 ? Quarter[0] : Picture1[i]);
    update(margins());
}

bool Menu::eventFilter(QObject* watched, QEvent* e)
{
    if (coverShowing_) {
        const bool onCover = e->type() == QEvent::MouseButtonPress && !qobject_cast<QPushButton*>(watched);
        if (onCover || e->type() == QEvent::KeyPress) {
            skipCover();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void Menu::keyPressEvent(QKeyEvent* e)
{
    if (coverShowing_) {
        skipCover();
        return;
    }
    QWidget::keyPressEvent(e);
}

GameScreen& Menu::gameScreen(int i)
{
    switch (i) {
    case 0: return ui::screen<Snap>();
    case 1: return ui::screen<Memory>();
    case 2: return ui::screen<Connections>();
    case 3: return ui::screen<Guessing>();
    case 4: return ui::screen<Millionaire>();
    case 5: return ui::screen<Hangman>();
    default: return ui::screen<Jigsaw>();
    }
}

void Menu::selectGame(int i)
{
    PlayWav(QStringLiteral("Blank.wav"));
    MusicTimer->disarm();
    appState().CurrentGame = int16_t(i + 1);
    setCursor(Qt::WaitCursor);
    GameScreen& game = gameScreen(i); // the first choice of a game creates its window
    ui::followWindowState(this, &game);
    game.startKick()->arm();
    game.show();
    game.activateWindow();
    unsetCursor();
    hide();
}

void Menu::musik()
{
    if (appState().MusicOn) {
        PlayWav(QStringLiteral("Blank.wav"));
        appState().MusicOn = false;
        MusicTimer->disarm();
    } else {
        MusicTimer->setInterval(20);
        MusicTimer->arm();
        appState().MusicOn = true;
    }
    appState().MusicSetting = appState().MusicOn;
    saveSettings();
}

void Menu::notizen()
{
    ui::openModal(&Help::Timer1);
}

void Menu::beenden() { close(); }

void Menu::fortschritt() { ui::openModal(&Progress::Timer1); }

void Menu::showLearner() { LearnerLabel->refresh(); }

void Menu::resumeMusic()
{
    MusicTimer->setInterval(20);
    if (appState().MusicOn)
        MusicTimer->arm();
}

Menu::~Menu()
{
    if (GameScreen::home() == this)
        GameScreen::setHome(nullptr);
}

void Menu::welcomeBack()
{
    showLearner(); // a one-player game's screen may have chosen another
    resumeMusic();
    show();
}

void Menu::takeWindowState(const QWidget* from)
{
    const Qt::WindowStates s = from->windowState();
    if (s & Qt::WindowMinimized)
        return;
    // The size is freed before the window manager is asked, or it refuses to maximise a window
    // of fixed size.
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (ui::followsItsSize(from)) {
        // Back from a game in the normal state: the menu stands where the game stood, as large.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        normalSize_ = from->size();
    }
    ui::followWindowState(from, this);
    fitWindowToState();
}

void Menu::fitWindowToState()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (!(windowState() & Qt::WindowMinimized)) {
        setFixedSize(normalSize_);
    }
}

void Menu::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((static_cast<QWindowStateChangeEvent*>(e)->oldState() & large) && windowState() == Qt::WindowNoState) {
        // Back from the whole screen: the window manager puts the menu back where it stood. Fixed
        // while it still covers the screen, the menu would stay in the screen's corner, so its
        // size is fixed once it is back. Between full screen and maximised the window manager
        // may pass through the normal state for a moment: a size fixed then would make it refuse
        // the maximised state that follows, so the size waits until the state has settled.
        refitWhenBack_ = true;
        settle_->start();
        return;
    }
    fitWindowToState();
}

void Menu::refitWhenSettled()
{
    if (!refitWhenBack_)
        return;
    if (windowState() != Qt::WindowNoState) {
        refitWhenBack_ = false;
        return;
    }
    if (size() != normalSize_ && !settledOnce_) {
        // Not back at its size yet: the window manager's move comes a little later.
        settledOnce_ = true;
        settle_->start();
        return;
    }
    refitWhenBack_ = false;
    settledOnce_ = false;
    fitWindowToState();
}

QRegion Menu::margins() const { return QRegion(rect()).subtracted(Background->geometry()); }

QPixmap Menu::edgeStrip(const QRect& r) const
{
    // The picture as the screen shows it at that moment (the cover above the menu's picture),
    // drawn for the strip alone: a full canvas would cost the start and every step of the cover.
    QPixmap strip(r.size());
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.translate(-r.topLeft());
    p.setClipRect(r);
    const QPixmap picture = Background->pixmap();
    if (!picture.isNull())
        p.drawPixmap(QRect(QPoint(0, 0), Background->size()), picture);
    for (int i = 0; i < 4; ++i) {
        if (Quarter[i]->isHidden())
            continue;
        const QRect q = Quarter[i]->geometry();
        p.setClipRect(q.intersected(r));
        if (i == 0)
            p.drawPixmap(q.topLeft(), Quarter[0]->pixmap());
        else
            p.drawPixmap(q.topLeft() + Picture1[i]->pos(), Picture1[i]->pixmap());
    }
    return strip;
}

void Menu::paintEvent(QPaintEvent*)
{
    // The window is larger than its picture (and far larger maximised): the margins take the
    // colours of the picture's edges instead of standing white beside it.
    const QRect bg = Background->geometry();
    if (QRegion(rect()).subtracted(bg).isEmpty())
        return;
    const int w = bg.width(), h = bg.height();
    if (w <= 0 || h <= 0)
        return;
    const int left = bg.left(), top = bg.top(), right = bg.left() + w, bottom = bg.top() + h;
    const int W = width(), H = height();
    QPainter p(this);
    auto stretch = [&](int x1, int y1, int x2, int y2, const QPixmap& src, QRect from) {
        if (x2 > x1 && y2 > y1)
            p.drawPixmap(QRect(x1, y1, x2 - x1, y2 - y1), src, from);
    };
    const int l = std::max(left, 0), r = std::min(right, W), t = std::max(top, 0), b = std::min(bottom, H);
    if (left > 0)
        stretch(0, t, left, b, edgeStrip(QRect(0, 0, 1, h)), QRect(0, t - top, 1, b - t));
    if (right < W)
        stretch(right, t, W, b, edgeStrip(QRect(w - 1, 0, 1, h)), QRect(0, t - top, 1, b - t));
    if (top > 0) {
        const QPixmap row = edgeStrip(QRect(0, 0, w, 1));
        stretch(l, 0, r, top, row, QRect(l - left, 0, r - l, 1));
        stretch(0, 0, left, top, row, QRect(0, 0, 1, 1)); // the corners
        stretch(right, 0, W, top, row, QRect(w - 1, 0, 1, 1));
    }
    if (bottom < H) {
        const QPixmap row = edgeStrip(QRect(0, h - 1, w, 1));
        stretch(l, bottom, r, H, row, QRect(l - left, 0, r - l, 1));
        stretch(0, bottom, left, H, row, QRect(0, 0, 1, 1));
        stretch(right, bottom, W, H, row, QRect(w - 1, 0, 1, 1));
    }
}

void Menu::resizeEvent(QResizeEvent*)
{
    if (refitWhenBack_)
        settle_->start();
    ui::centreBackground(this, Background);
    update();
}

void Menu::closeEvent(QCloseEvent* e)
{
    saveWindowPlacement(this);
    PlayWav(QStringLiteral("Blank.wav"));
    e->accept();
    ui::endProgram();
}
