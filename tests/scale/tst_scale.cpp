// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen and dialog drawn at other sizes: each control stays inside its window, in the same
// place relative to the play area, and every caption still fits its box.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QPushButton>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "TestSupport.h"
#include "app/Main.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "games/topic/Snap.h"
#include "help/Help.h"
#include "players/GetNames.h"
#include "players/Options.h"
#include "players/ResultDialogs.h"
#include "state/AppState.h"
#include "ui/Pictures.h"
#include "ui/Scale.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/GetWords.h"
#include "wordsets/WordSet.h"

namespace {

// A screen under test: its window, and the play area its controls are measured from.
struct Subject {
    QWidget* window;
    QWidget* origin;
};

// The controls the player sees and uses: Qt's own inner parts and a layout's widgets aside.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_"))
            || (parent && parent->layout()
                && (parent->layout()->indexOf(w) >= 0 || parent->layout()->menuBar() == w)))
            continue;
        out.append(w);
    }
    return out;
}

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The caption of a label or button, when the control shows one on a single line.
QString caption(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->wordWrap() || label->textFormat() == Qt::RichText ? QString() : label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

bool captionFits(const QWidget* w)
{
    const QString text = caption(w);
    if (text.isEmpty())
        return true;
    int room = w->contentsRect().width();
    if (auto* label = qobject_cast<const QLabel*>(w))
        room -= 2 * label->margin() + 2 * label->indent() * (label->indent() > 0);
    int widest = 0;
    for (const QString& line : text.split(QChar('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest <= room;
}

// Sets the factor the way a player does: a screen by its window's size, a dialog by the window
// that opens it.
void scaleTo(QWidget* window, double f)
{
    const QSize size(ui::roundHalfEven(934 * f), ui::roundHalfEven(704 * f));
    if (auto* menu = qobject_cast<Menu*>(window))
        menu->setNormalSize(size); // its border is fixed: it takes the size the games hand on
    else if (ui::followsItsSize(window))
        window->resize(size);
    else
        ui::setScale(window, f);
}

void setPlayers(bool two)
{
    AppState& s = appState();
    s.TwoPlayers = two;
    s.PlayerNameA = QStringLiteral("Anna");
    s.PlayerNameB = QStringLiteral("Ben");
    s.PlayerKeyA = 'A';
    s.PlayerKeyB = 'L';
}

// A game as its start leaves it: players and words there, the names and the pot shown.
std::function<Subject()> game(int n)
{
    return [n] {
        setPlayers(true);
        appState().TopicTitle = QStringLiteral("der Zoo (1)");
        LoadTopic();
        GameScreen& g = enterGame(n);
        g.show();
        g.startKick()->arm();
        return Subject{&g, g.Background};
    };
}

template <class D>
std::function<Subject()> dialog()
{
    return [] {
        D& d = ui::screen<D>();
        return Subject{&d, &d};
    };
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void everyScreenAtEveryFactor_data();
    void everyScreenAtEveryFactor();
    void smallestWindowKeepsTextReadable();
    void firstWindowFitsTheFreeArea();
    void dialogTakesTheFactorOfItsGame();
    void f11AndEscapeForFullScreen();
    void picturesAreReadAtTheShownSize();
    void nextWindowTakesTheNormalPlace();
    void maximisedMenuBackFromFullScreen();
    void dialogStandsOverItsOpener_data();
    void dialogStandsOverItsOpener();
    void secondaryWindowsFollowTheFactor();
    void pictureBoxKeepsItsBorder();
};

void TestScale::everyScreenAtEveryFactor_data()
{
    QTest::addColumn<std::function<Subject()>>("open");
    QTest::newRow("menu") << std::function<Subject()>([] {
        Main(fixtureDir());
        Menu& m = ui::screen<Menu>();
        m.skipCover();
        return Subject{&m, m.Background};
    });
    const char* games[] = {"Snap", "Memory", "Connections", "Guessing", "Millionaire", "Hangman", "Jigsaw"};
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(games[n - 1]) << game(n);
    QTest::newRow("GetNames") << dialog<GetNames>();
    QTest::newRow("Options") << dialog<Options>();
    QTest::newRow("Note") << dialog<Note>();
    QTest::newRow("WinGame") << std::function<Subject()>([] {
        WinGame& d = ui::screen<WinGame>();
        d.announce(WinGame::winner(QStringLiteral("Anna"), Qt::red, false));
        return Subject{&d, &d};
    });
    QTest::newRow("WinPoints") << std::function<Subject()>([] {
        WinPoints& d = ui::screen<WinPoints>();
        d.Label1->setText(QStringLiteral("Richtig!"));
        d.Label2->setText(QStringLiteral("Anna: 12"));
        d.Label2->adjustSize();
        return Subject{&d, &d};
    });
    QTest::newRow("MemMatch") << dialog<MemMatch>();
    // The help's page lies below its menu bar.
    QTest::newRow("Help") << std::function<Subject()>([] {
        Help& d = ui::screen<Help>();
        return Subject{&d, d.Picture1->parentWidget()};
    });
    QTest::newRow("GetWords") << dialog<GetWords>();
}

void TestScale::everyScreenAtEveryFactor()
{
    QFETCH(std::function<Subject()>, open);
    TestRig rig;
    // The set-up dialogs a game may ask at its start, answered as they stand.
    rig.onModal<GetNames>([](GetNames& d) {
        d.hide();
        appState().PlayersChanged = true;
    });
    rig.onModal<GetWords>([](GetWords& d) { d.hide(); });
    const Subject s = open();
    rig.advance(1000);
    QCOMPARE(ui::scaleOf(s.window), 1.0);

    // Where everything stands at factor 1, in the play area's pixels.
    struct Seen {
        QRect place;
        bool inside;
        bool fits;
        int fontPixels;
    };
    QHash<QWidget*, Seen> atOne;
    const QList<QWidget*> controls = controlsOf(s.window);
    QVERIFY(!controls.isEmpty());
    const QRect windowRect(QPoint(0, 0), s.window->size());
    for (QWidget* w : controls)
        atOne[w] = {inWindow(w).translated(-inWindow(s.origin).topLeft() * (s.origin != s.window)),
                    windowRect.contains(inWindow(w)), captionFits(w), w->font().pixelSize()};

    for (double f : {ui::SmallestScale, 1.5, 2.3, 1.0}) {
        scaleTo(s.window, f);
        // A window's size is whole pixels: its factor is as near as they allow.
        QVERIFY2(std::abs(ui::scaleOf(s.window) - f) < 0.002, qPrintable(QString::number(ui::scaleOf(s.window))));
        const QRect window(QPoint(0, 0), s.window->size());
        const QPoint origin = s.origin != s.window ? inWindow(s.origin).topLeft() : QPoint();
        for (QWidget* w : controls) {
            const QString name = QStringLiteral("%1 %2 '%3' at %4")
                                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                          caption(w))
                                     .arg(f);
            const Seen& one = atOne[w];
            const QRect r = inWindow(w);
            if (one.inside)
                QVERIFY2(window.contains(r), qPrintable(name + QStringLiteral(" leaves its window")));
            // Each level of nesting rounds once: a few pixels of the design at most.
            const QRectF back(QPointF(r.topLeft() - origin) / f, QSizeF(r.size()) / f);
            const double slack = 4;
            QVERIFY2(std::abs(back.left() - one.place.left()) <= slack && std::abs(back.top() - one.place.top()) <= slack
                         && std::abs(back.width() - one.place.width()) <= slack
                         && std::abs(back.height() - one.place.height()) <= slack,
                     qPrintable(name + QStringLiteral(" moved: %1,%2 %3x%4 instead of %5,%6 %7x%8")
                                           .arg(back.left()).arg(back.top()).arg(back.width()).arg(back.height())
                                           .arg(one.place.left()).arg(one.place.top()).arg(one.place.width())
                                           .arg(one.place.height())));
            if (one.fits)
                QVERIFY2(captionFits(w), qPrintable(name + QStringLiteral(" cut off")));
            // At the smallest size a child still reads every text: letters of 10 pixels or more.
            if (f == ui::SmallestScale && w->font().pixelSize() > 0)
                QVERIFY2(w->font().pixelSize() >= 10,
                         qPrintable(name + QStringLiteral(" in letters of %1 pixels").arg(w->font().pixelSize())));
            // Text grows and shrinks with the window, drawn at its size (not a picture of it).
            if (!caption(w).isEmpty() && one.fontPixels > 0)
                QVERIFY2(std::abs(w->font().pixelSize() - one.fontPixels * f) <= 1,
                         qPrintable(name + QStringLiteral(" in letters of %1 pixels").arg(w->font().pixelSize())));
        }
    }
    // Back at factor 1 everything stands exactly where it stood.
    for (QWidget* w : controls)
        QCOMPARE(inWindow(w).translated(-inWindow(s.origin).topLeft() * (s.origin != s.window)), atOne[w].place);
    ui::destroyScreens();
}

void TestScale::smallestWindowKeepsTextReadable()
{
    // The menu, whose border is fixed, takes no size below the smallest factor from a game that
    // hands one on (each game's own window stops there when dragged).
    TestRig rig;
    Main(fixtureDir());
    Menu& menu = ui::screen<Menu>();
    menu.setNormalSize(QSize(200, 150));
    QCOMPARE(menu.size(), QSize(719, 542)); // 934 x 704 at 10 / 13, rounded up
    QVERIFY(std::abs(ui::scaleOf(&menu) - ui::SmallestScale) < 0.002);
    // There the smallest letters (9.75 points, 13 pixels at factor 1) are drawn at 10 pixels.
    QCOMPARE(ui::scaledFont(ui::screenFont(QStringLiteral("Verdana"), 9.75), ui::scaleOf(&menu)).pixelSize(), 10);
    // A wide window takes the factor of its height; the play area stays centred across it.
    GameScreen& snap = enterGame(1);
    snap.show();
    snap.resize(1868, 704);
    QCOMPARE(ui::scaleOf(&snap), 1.0);
    QCOMPARE(snap.Background->x(), 1868 / 2 - 470); // 7050 twips left of the middle
    QCOMPARE(snap.Background->y(), 704 / 2 - 352);
    ui::destroyScreens();
}

void TestScale::firstWindowFitsTheFreeArea()
{
    // The offscreen screen (800 x 600) is smaller than the designed 934 x 704: the menu comes up
    // as large as fits, frame included, with the play area's shape, and keeps that size.
    TestRig rig;
    Main(fixtureDir(), StartSize::FitScreen);
    Menu& menu = ui::screen<Menu>();
    const QRect area = menu.screen()->availableGeometry();
    QVERIFY(ui::scaleOf(&menu) < 1.0 && ui::scaleOf(&menu) >= ui::SmallestScale);
    QVERIFY(area.contains(QRect(menu.pos(), menu.size() + QSize(12, 40))));
    QVERIFY(menu.height() + 40 == area.height() || menu.width() + 12 == area.width());
    QCOMPARE(ui::scaleOf(&menu), ui::fitScale(menu.size(), 14010, 10560));
    QCOMPARE(menu.minimumSize(), menu.size());
    QCOMPARE(menu.maximumSize(), menu.size());
    ui::destroyScreens();
}

void TestScale::dialogTakesTheFactorOfItsGame()
{
    TestRig rig;
    GameScreen& snap = enterGame(1);
    snap.show();
    snap.resize(ui::roundHalfEven(934 * 1.5), ui::roundHalfEven(704 * 1.5));
    WinGame& win = ui::screen<WinGame>();
    win.placeCentredOver(snap, 6960, 3000);
    QCOMPARE(ui::scaleOf(&win), 1.5);
    QCOMPARE(win.size(), QSize(ui::roundHalfEven(3945 * 1.5 / 15), ui::roundHalfEven(2340 * 1.5 / 15)));
    // Its left edge half its width left of the point asked for, in the game's scaled pixels.
    QCOMPARE(win.pos().x() + win.width() / 2, snap.backgroundPointOnScreen(6960, 3000).x());
    QCOMPARE(win.Command1->font().pixelSize(), 28); // 19 pixels at 1.5, rounded down

    // Up on the screen, it follows its game's window as that is resized.
    snap.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&snap));
    win.show();
    snap.resize(934, 704);
    QCOMPARE(ui::scaleOf(&win), 1.0);
    QCOMPARE(win.size(), QSize(ui::twips(3945), ui::twips(2340)));
    win.hide();
    ui::destroyScreens();
}

void TestScale::f11AndEscapeForFullScreen()
{
    // F11 on any control of a screen switches full screen on and off; Escape leaves it, and
    // does nothing else to a screen that is not full screen. The menu's fixed border gives way.
    TestRig rig;
    Main(fixtureDir());
    Menu& menu = ui::screen<Menu>();
    menu.skipCover();
    GameScreen& snap = enterGame(1);
    snap.show();
    for (QWidget* w : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(&snap)}) {
        QWidget* control = w->findChild<QPushButton*>();
        QVERIFY(control);
        QTest::keyClick(control, Qt::Key_F11);
        QVERIFY(w->windowState() & Qt::WindowFullScreen);
        QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY(!(w->windowState() & Qt::WindowFullScreen));
        QTest::keyClick(control, Qt::Key_F11);
        QTest::keyClick(control, Qt::Key_F11);
        QVERIFY(!(w->windowState() & Qt::WindowFullScreen));
        QTest::keyClick(control, Qt::Key_Escape);
        QCOMPARE(w->windowState(), Qt::WindowNoState);
    }
    // Back in the normal state the menu's border is fixed again, once the state has settled.
    QTRY_COMPARE(menu.maximumSize(), menu.size());
    ui::destroyScreens();
}

void TestScale::picturesAreReadAtTheShownSize()
{
    // A picture is read from its file at the size it is shown, not blown up from the pixmap of
    // factor 1: a 500 x 360 source shown in a 250 x 180 box, and a 250 x 180 one at its own size.
    QTemporaryDir dir;
    QImage big(500, 360, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QVERIFY(big.save(dir.path() + "/big.png"));
    QVERIFY(big.scaled(250, 180).save(dir.path() + "/small.png"));

    QWidget window;
    auto* stretched = new QLabel(&window);
    ui::place(stretched, 150, 150, 3750, 2700);
    auto* natural = new QLabel(&window);
    ui::moveTo(natural, 4500, 150);
    ui::scaleWithWindow(&window, 14010, 10560);
    window.resize(934, 704);
    window.show();
    QVERIFY(ui::loadPicture(stretched, dir.path() + "/big.png", ui::Fit::Stretch));
    QVERIFY(ui::loadPicture(natural, dir.path() + "/small.png", ui::Fit::Natural));
    QCOMPARE(stretched->pixmap().size(), QSize(250, 180));
    QCOMPARE(natural->size(), QSize(250, 180));

    window.resize(1868, 1408);
    QCOMPARE(ui::scaleOf(&window), 2.0);
    QCOMPARE(stretched->size(), QSize(500, 360));
    QCOMPARE(stretched->pixmap().size(), QSize(500, 360));
    // Every other pixel still black: read from the source, not smoothed up from 250 x 180.
    QCOMPARE(stretched->pixmap().toImage().pixel(11, 10), qRgb(255, 255, 255));
    QCOMPARE(stretched->pixmap().toImage().pixel(10, 10), qRgb(0, 0, 0));
    QCOMPARE(natural->size(), QSize(500, 360));
    QCOMPARE(natural->pixmap().size(), QSize(500, 360));
    QCOMPARE(natural->pos(), QPoint(600, 20));
}

void TestScale::nextWindowTakesTheNormalPlace()
{
    // The menu maximised hands a game its normal place as well: the game, un-maximised, comes
    // back to the menu's normal size and place, not to the size it was made at. And back.
    TestRig rig;
    Main(fixtureDir());
    Menu& menu = ui::screen<Menu>();
    menu.skipCover();
    menu.setNormalSize(QSize(730, 550));
    menu.move(20, 10);
    menu.show();
    QTRY_COMPARE(menu.size(), QSize(730, 550));
    const QRect normal = menu.geometry();
    menu.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(menu.isMaximized());
    menu.selectGame(4);
    GameScreen& game = Menu::gameScreen(4);
    QTRY_VERIFY(game.isMaximized());
    QCOMPARE(game.normalGeometry(), normal);
    game.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(game.geometry(), normal);
    QCOMPARE(ui::scaleOf(&game), ui::fitScale(normal.size(), 14010, 10560));
    ui::destroyScreens();
}

void TestScale::maximisedMenuBackFromFullScreen()
{
    // F11 and Escape on the maximised menu: full screen, then maximised again, never fixed to
    // its normal size on the way; and its normal size once it is un-maximised.
    TestRig rig;
    Main(fixtureDir());
    Menu& menu = ui::screen<Menu>();
    menu.skipCover();
    const QSize normal = menu.size();
    // Maximised the way the menu is: a maximised game hands its state back.
    GameScreen& game = enterGame(1);
    game.show();
    game.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(game.isMaximized());
    menu.takeWindowState(&game);
    game.hide();
    menu.show();
    QTRY_VERIFY(menu.isMaximized() && menu.size() != normal);
    const QSize large = menu.size();
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(menu.SelectGame[0], Qt::Key_F11);
        QTRY_VERIFY(menu.isFullScreen());
        QTest::keyClick(menu.SelectGame[0], Qt::Key_Escape);
        QTRY_VERIFY(!menu.isFullScreen());
        QCOMPARE(menu.windowState(), Qt::WindowMaximized);
        QTRY_COMPARE(menu.size(), large);
        QCOMPARE(menu.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    menu.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(menu.size(), normal);
    QTRY_COMPARE(menu.maximumSize(), normal);
    ui::destroyScreens();
}

void TestScale::dialogStandsOverItsOpener_data()
{
    QTest::addColumn<std::function<QWidget*()>>("open");
    QTest::newRow("GetNames") << std::function<QWidget*()>([] { return &ui::screen<GetNames>(); });
    QTest::newRow("GetWords") << std::function<QWidget*()>([] { return &ui::screen<GetWords>(); });
    QTest::newRow("Options") << std::function<QWidget*()>([] { return &ui::screen<Options>(); });
    QTest::newRow("Help") << std::function<QWidget*()>([] { return &ui::screen<Help>(); });
    QTest::newRow("MemMatch") << std::function<QWidget*()>([] { return &ui::screen<MemMatch>(); });
}

void TestScale::dialogStandsOverItsOpener()
{
    // A dialog opens over the middle of the window that opens it, wherever that stands, and
    // inside the screen; shown again after the game moved, over it again.
    QFETCH(std::function<QWidget*()>, open);
    TestRig rig;
    GameScreen& g = enterGame(2);
    const QRect area = g.screen()->availableGeometry();
    g.setGeometry(QRect(area.topLeft() + QPoint(60, 40), ui::smallestSize(14010, 10560)));
    g.show();
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    QWidget* d = open();
    for (const QPoint& to : {area.topLeft() + QPoint(60, 40), area.topLeft() + QPoint(0, 20)}) {
        g.move(to);
        QTRY_COMPARE(g.pos(), to);
        d->show();
        QTRY_VERIFY2((d->geometry().center() - g.geometry().center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2 over %3,%4").arg(d->geometry().center().x())
                                    .arg(d->geometry().center().y()).arg(g.geometry().center().x())
                                    .arg(g.geometry().center().y())));
        QVERIFY(area.contains(d->frameGeometry()));
        d->hide();
    }
    // A result the game placed itself stays where it was put.
    WinGame& win = ui::screen<WinGame>();
    win.placeOver(g, 5040, 7140);
    const QPoint put = win.pos();
    win.show();
    QTest::qWait(50);
    QCOMPARE(win.pos(), put);
    win.hide();
    ui::destroyScreens();
}

void TestScale::secondaryWindowsFollowTheFactor()
{
    // The help's menu bar, the message boxes and the radio buttons' marks are drawn at the
    // factor of the window that opened them, as every other dialog is.
    TestRig rig;
    ui::setSystemHooks({});
    GameScreen& g = enterGame(1);
    g.show();
    g.resize(ui::roundHalfEven(934 * 1.5), ui::roundHalfEven(704 * 1.5));
    g.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    const double systemPoints = QApplication::font().pointSizeF();

    Help& help = ui::screen<Help>();
    help.show();
    QCOMPARE(ui::scaleOf(&help), 1.5);
    QCOMPARE(help.MenuBar->font().pointSizeF(), systemPoints * 1.5);
    help.hide();

    GetNames& names = ui::screen<GetNames>();
    names.show();
    QCOMPARE(ui::scaleOf(&names), 1.5);
    const int mark = names.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    QCOMPARE(names.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, names.Option1),
             ui::roundHalfEven(mark * 1.5));
    names.hide();

    double seen = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font().pointSizeF();
        box->findChild<QDialogButtonBox*>()->buttons().constFirst()->click();
    });
    ui::ask(QStringLiteral("Neu anfangen?"));
    QCOMPARE(seen, systemPoints * 1.5);
    ui::setSystemHooks({});
    ui::destroyScreens();
}

void TestScale::pictureBoxKeepsItsBorder()
{
    // Snap's and Rate mal !'s picture boxes show their whole border at every factor: a picture
    // read at a rounded size reaches the box's edge below factor 1.
    TestRig rig;
    for (int n : {1, 4}) {
        setPlayers(true);
        appState().TopicTitle = QStringLiteral("der Zoo (1)");
        LoadTopic();
        GameScreen& g = enterGame(n);
        g.show();
        for (double f : {0.795, 0.9, ui::SmallestScale}) {
            g.resize(ui::roundHalfEven(934 * f), ui::roundHalfEven(704 * f));
            QList<QLabel*> boxes;
            for (QLabel* l : g.findChildren<QLabel*>())
                if (l->frameShape() == QFrame::Box && l->width() > ui::twips(l, 3000) && l->height() > ui::twips(l, 2500))
                    boxes.append(l);
            QVERIFY(!boxes.isEmpty());
            for (QLabel* b : boxes) {
                auto* picture = b->findChild<QLabel*>();
                QVERIFY(picture);
                QImage square(250, 180, QImage::Format_RGB32);
                square.fill(Qt::red);
                picture->setPixmap(QPixmap::fromImage(square.scaled(ui::roundHalfEven(250 * f), ui::roundHalfEven(180 * f))));
                picture->resize(picture->pixmap().size());
                picture->move(1, 1);
                const QImage shown = b->grab().toImage();
                const QRgb line = shown.pixel(0, shown.height() / 2);
                bool whole = true;
                for (int y = 0; y < shown.height(); ++y)
                    whole = whole && shown.pixel(shown.width() - 1, y) == line;
                for (int x = 0; x < shown.width(); ++x)
                    whole = whole && shown.pixel(x, shown.height() - 1) == line;
                QVERIFY2(whole, qPrintable(QStringLiteral("game %1 at %2: the border is covered").arg(n).arg(f)));
            }
        }
        g.hide();
    }
    ui::destroyScreens();
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
