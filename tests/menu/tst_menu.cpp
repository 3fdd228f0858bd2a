// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "state/AppState.h"
#include "app/Main.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "games/alltopic/Hangman.h"
#include "games/alltopic/Jigsaw.h"
#include "games/alltopic/Millionaire.h"
#include "games/topic/Snap.h"
#include "help/Help.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {

// Starts the program as its main() does, in a program folder.
Menu& startProgram(const QString& folder = fixtureDir())
{
    Main(folder);
    return ui::screen<Menu>();
}

int countOf(const TestRig& rig, const QString& name) { return int(rig.sound.names().count(name)); }

// The Menü button of an all-topic game (the topic games' Menü belongs to their frame).
QPushButton* menuButton(int game)
{
    switch (game) {
    case 4: return ui::screen<Millionaire>().Command8;
    case 5: return ui::screen<Hangman>().Command8;
    case 6: return ui::screen<Jigsaw>().Command8;
    default: return nullptr;
    }
}

// A picture whose every pixel differs from its neighbours, so a shift of one pixel shows.
QImage patterned(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return img;
}

// A program folder with the menu's artwork: the given menu picture and a patterned cover.
void writeArtwork(const QString& folder, const QImage& menuPicture)
{
    QDir(folder).mkpath("Pictures");
    const QImage cover = patterned(928, 686);
    for (int i = 0; i < 4; ++i)
        QVERIFY(cover.copy((i % 2) * 464, (i / 2) * 343, 464, 343)
                    .save(folder + QString("/Pictures/cover%1.jpg").arg(i), "PNG"));
    QVERIFY(menuPicture.save(folder + "/Pictures/menu.jpg", "PNG"));
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void screenAsDesigned();
    void musicLoop();
    void musikTwiceWithin20ms();
    void coverWipesAwayOnce();
    void coverStaysStillOnScreen();
    void buttonsWithoutCoverArtwork();
    void gameButton_data();
    void gameButton();
    void gameChosenBeforeTheMusicStarts();
    void returnFromGame_data();
    void returnFromGame();
    void windowStateTravels_data();
    void windowStateTravels();
    void notizenOpensGeneralHelp();
    void endingTheProgram_data();
    void endingTheProgram();
    void coverSkipped_data();
    void coverSkipped();
    void fixedBorder();
    void marginsTakeThePicturesEdges();
};

void TestMenu::screenAsDesigned()
{
    TestRig rig;
    Menu& menu = startProgram();
    QCOMPARE(menu.windowTitle(), QStringLiteral("Lexikatz"));
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.size(), QSize(ui::twips(14010), ui::twips(10560)));
    // At the created size the play area sits 45 twips left of the window's edge.
    QCOMPARE(menu.Background->pos(), QPoint(ui::twips(-45), 0));

    const QStringList captions = {"Schnipp Schnapp", "Gedächtnisspiel", "Ticktacktoe", "Rate mal !",
                                  "Millionär", "Galgen", "Puzzlespiel"};
    const QStringList tips = {" Snap ", " Memory Game ", " Noughts and Crosses ", " Guess what ! ",
                              " Millionaire ", " Hangman ", " Jigsaw "};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(menu.SelectGame[i]->text(), captions[i]);
        QCOMPARE(menu.SelectGame[i]->toolTip(), tips[i]);
    }
    // Memory's button stands below Ticktacktoe's.
    QVERIFY(menu.SelectGame[1]->y() > menu.SelectGame[2]->y());
    QCOMPARE(menu.SelectGame[1]->geometry(),
             QRect(ui::twips(600), ui::twips(2760), ui::twips(2775), ui::twips(735)));
    QCOMPARE(menu.SelectGame[6]->pos(), QPoint(ui::twips(10680), ui::twips(2760)));
    QCOMPARE(menu.Command1->text(), QStringLiteral("Beenden"));
    QCOMPARE(menu.Command4->text(), QStringLiteral("Notizen"));
    QCOMPARE(menu.Command9->text(), QStringLiteral("Musik"));
    QCOMPARE(menu.Command1->toolTip(), QStringLiteral(" Quit "));
    QCOMPARE(menu.Command4->toolTip(), QStringLiteral(" Notes "));
    QCOMPARE(menu.Command9->toolTip(), QStringLiteral(" Music on / off "));
    QCOMPARE(menu.Command9->pos(), QPoint(ui::twips(4560), ui::twips(8760)));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!menu.Quarter[i]->isHidden());
        QCOMPARE(menu.quarterTwips(i).size(), QSize(6960, 5145));
    }
}

void TestMenu::musicLoop()
{
    TestRig rig;
    startProgram();
    QVERIFY(!appState().MusicOn);
    rig.advance(499);
    QVERIFY(!appState().MusicOn);
    rig.advance(1);
    QVERIFY(appState().MusicOn);
    rig.advance(499);
    QCOMPARE(countOf(rig, "Music.wav"), 0);
    rig.advance(1); // 1000 ms
    QCOMPARE(rig.sound.names(), QStringList{"Music.wav"});
    QCOMPARE(rig.sound.last(), fixtureDir() + "Sounds/Music.wav");
    rig.advance(16049);
    QCOMPARE(countOf(rig, "Music.wav"), 1);
    rig.advance(1); // 17050 ms
    QCOMPARE(countOf(rig, "Music.wav"), 2);
    rig.advance(16050); // 33100 ms
    QCOMPARE(countOf(rig, "Music.wav"), 3);
    QCOMPARE(rig.sound.names().size(), 3);
}

void TestMenu::musikTwiceWithin20ms()
{
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(5000);
    QCOMPARE(countOf(rig, "Music.wav"), 1);

    // Off: silence at once and no more music.
    menu.Command9->click();
    QVERIFY(!appState().MusicOn);
    QCOMPARE(rig.sound.names().last(), QStringLiteral("Blank.wav"));
    rig.advance(40000);
    QCOMPARE(countOf(rig, "Music.wav"), 1);

    // On and off again within 20 ms: nothing is heard.
    menu.Command9->click();
    QVERIFY(appState().MusicOn);
    rig.advance(19);
    menu.Command9->click();
    QVERIFY(!appState().MusicOn);
    rig.advance(40000);
    QCOMPARE(countOf(rig, "Music.wav"), 1);

    // On: the music starts 20 ms later and comes back every 16050 ms.
    menu.Command9->click();
    rig.advance(19);
    QCOMPARE(countOf(rig, "Music.wav"), 1);
    rig.advance(1);
    QCOMPARE(countOf(rig, "Music.wav"), 2);
    rig.advance(16050);
    QCOMPARE(countOf(rig, "Music.wav"), 3);
}

void TestMenu::coverWipesAwayOnce()
{
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(1499);
    QCOMPARE(menu.quarterTwips(0).width(), 6960);
    rig.advance(1); // the first step, 1.5 s after the menu showed
    QCOMPARE(menu.quarterTwips(0), QRect(0, 0, 6900, 5105));
    QCOMPARE(menu.quarterTwips(1), QRect(7005, 0, 6900, 5105));
    QCOMPARE(menu.quarterTwips(2), QRect(0, 5185, 6900, 5105));
    QCOMPARE(menu.quarterTwips(3), QRect(7005, 5170, 6900, 5105));
    QCOMPARE(menu.Picture1[3]->pos(), QPoint(ui::twips(-60), ui::twips(-40)));

    rig.advance(114 * 20); // the 115th step: the quarters are 60 twips wide and still shown
    QCOMPARE(menu.quarterTwips(0).width(), 60);
    for (QLabel* q : menu.Quarter)
        QVERIFY(!q->isHidden());
    QVERIFY(menu.Timer2->isArmed());
    rig.advance(20); // the 116th step, 3.8 s after the menu showed
    QCOMPARE(rig.now(), qint64(3800));
    for (QLabel* q : menu.Quarter)
        QVERIFY(q->isHidden());
    QVERIFY(!menu.Timer2->isArmed());
    QCOMPARE(menu.quarterTwips(0).height(), 505);

    // Back from a game the menu shows without its cover.
    menu.SelectGame[5]->click();
    rig.advance(20);
    ui::screen<Hangman>().Command8->click();
    QVERIFY(menu.isVisible());
    rig.advance(5000);
    for (QLabel* q : menu.Quarter)
        QVERIFY(q->isHidden());
}

void TestMenu::coverStaysStillOnScreen()
{
    // With artwork: a patterned cover in four quarters and a plain menu picture, in a program
    // folder of its own. The pictures' contents decide their format, so lossless PNG data can
    // stand in for JPEG.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkpath("Pictures");
    const QImage cover = patterned(928, 686);
    std::array<QImage, 4> part;
    for (int i = 0; i < 4; ++i) {
        part[i] = cover.copy((i % 2) * 464, (i / 2) * 343, 464, 343);
        QVERIFY(part[i].save(dir.path() + QString("/Pictures/cover%1.jpg").arg(i), "PNG"));
    }
    const QSize area(ui::twips(13935), ui::twips(10305));
    QImage menuPicture(area, QImage::Format_RGB32);
    menuPicture.fill(qRgb(10, 200, 30));
    QVERIFY(menuPicture.save(dir.path() + "/Pictures/menu.jpg", "PNG"));

    TestRig rig;
    Menu& menu = startProgram(dir.path());
    QVERIFY(!menu.Picture1[1]->pixmap().isNull());

    // Where each quarter starts on the menu, in pixels, and a point near its outer corner that
    // the shrinking quarter covers to the end.
    const QPoint start[4] = {{0, 0}, {ui::twips(6945), 0}, {0, ui::twips(5145)}, {ui::twips(6945), ui::twips(5130)}};
    const QPoint corner[4] = {{10, 10}, {area.width() - 10, 10}, {10, area.height() - 10},
                              {area.width() - 10, area.height() - 10}};
    auto check = [&](int step) {
        const QImage shot = menu.Background->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(shot.pixel(corner[i]) == part[i].pixel(corner[i] - start[i]),
                     qPrintable(QString("step %1, quarter %2").arg(step).arg(i)));
        // The middle is uncovered and shows the menu's picture.
        if (step > 0)
            QCOMPARE(shot.pixel(area.width() / 2, area.height() / 2), qRgb(10, 200, 30));
        else
            QCOMPARE(shot.pixel(100, 100), part[0].pixel(100, 100));
    };
    check(0);
    rig.advance(1500);
    check(1);
    rig.advance(60 * 20);
    check(61);
    rig.advance(50 * 20);
    check(111);
}

void TestMenu::buttonsWithoutCoverArtwork()
{
    // The fixture's program folder has no cover pictures: the quarters are invisible, so the
    // buttons under them take clicks at once.
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(1600);
    QVERIFY(menu.Timer2->isArmed());
    for (ui::Button* b : menu.SelectGame)
        QCOMPARE(menu.Background->childAt(b->geometry().center()), b);

    // Tab walks the buttons as they stand on the screen, top to bottom, left column first.
    QList<QWidget*> order;
    for (QWidget* w = menu.SelectGame[0]; order.size() < 10; w = w->nextInFocusChain())
        if (qobject_cast<QPushButton*>(w))
            order << w;
    const QList<QWidget*> expected = {menu.SelectGame[0], menu.SelectGame[2], menu.SelectGame[1],
                                      menu.SelectGame[3], menu.SelectGame[4], menu.SelectGame[5],
                                      menu.SelectGame[6], menu.Command1,      menu.Command4,
                                      menu.Command9};
    QCOMPARE(order, expected);
}

void TestMenu::gameButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("kick");
    QTest::addColumn<QString>("screenClass");
    QTest::newRow("Snap") << 0 << "Schnipp Schnapp" << 50 << "Snap";
    QTest::newRow("Memory") << 1 << "Gedächtnisspiel" << 20 << "Memory";
    QTest::newRow("Connections") << 2 << "Ticktacktoe" << 20 << "Connections";
    QTest::newRow("Guessing") << 3 << "Rate mal !" << 20 << "Guessing";
    QTest::newRow("Millionaire") << 4 << "Millionär" << 20 << "Millionaire";
    QTest::newRow("Hangman") << 5 << "Galgen" << 20 << "Hangman";
    QTest::newRow("Jigsaw") << 6 << "Puzzlespiel" << 20 << "Jigsaw";
}

void TestMenu::gameButton()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, kick);
    QFETCH(QString, screenClass);
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(2000); // the music plays
    QCOMPARE(countOf(rig, "Music.wav"), 1);

    menu.SelectGame[index]->click();
    QCOMPARE(rig.sound.names().last(), QStringLiteral("Blank.wav"));
    QVERIFY(!menu.MusicTimer->isArmed());
    QVERIFY(appState().MusicOn); // the music comes back with the menu
    QCOMPARE(appState().CurrentGame, int16_t(index + 1));
    GameScreen& game = Menu::gameScreen(index);
    QCOMPARE(QString(game.metaObject()->className()), screenClass);
    QCOMPARE(game.windowTitle(), caption);
    QVERIFY(game.isVisible());
    QVERIFY(menu.isHidden());
    QCOMPARE(menu.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(game.startKick()->isArmed());
    QCOMPARE(game.startKick()->interval(), kick);
    QCOMPARE(game.startKick()->due(), rig.now() + kick);
    QCOMPARE(game.size(), QSize(ui::twips(14010), ui::twips(10560)));
}

void TestMenu::gameChosenBeforeTheMusicStarts()
{
    // Space on the focused game button before the menu's first half second is over: the music
    // must not start behind the game, but must come with the menu when the player returns.
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(100);
    menu.SelectGame[5]->click();
    rig.advance(40000);
    QCOMPARE(countOf(rig, "Music.wav"), 0);
    QVERIFY(appState().MusicOn);
    QVERIFY(!menu.MusicTimer->isArmed());

    ui::screen<Hangman>().Command8->click();
    rig.advance(20);
    QCOMPARE(countOf(rig, "Music.wav"), 1);
    rig.advance(16050);
    QCOMPARE(countOf(rig, "Music.wav"), 2);
}

void TestMenu::returnFromGame_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("backColour");
    QTest::addColumn<bool>("musicOn");
    QTest::newRow("Millionaire, music on") << 4 << 0x00800000u << true;
    QTest::newRow("Hangman, music on") << 5 << 0x00000000u << true;
    QTest::newRow("Jigsaw, music on") << 6 << 0x00004000u << true;
    QTest::newRow("Hangman, music off") << 5 << 0x00000000u << false;
}

void TestMenu::returnFromGame()
{
    QFETCH(int, index);
    QFETCH(uint, backColour);
    QFETCH(bool, musicOn);
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(2000);
    if (!musicOn)
        menu.Command9->click();
    appState().Words[0] = QStringLiteral("der Löwe");
    appState().TopicIndex = 7;

    menu.SelectGame[index]->click();
    GameScreen& game = Menu::gameScreen(index);
    QCOMPARE(game.Background->palette().color(QPalette::Window), ui::bgr(backColour));
    QCOMPARE(game.palette().color(QPalette::Window), ui::bgr(backColour));
    rig.advance(20); // the start kick resets the screen
    QVERIFY(!game.startKick()->isArmed());
    QPushButton* menuButtonOfGame = menuButton(index);
    QVERIFY(menuButtonOfGame->isVisibleTo(&game));
    QCOMPARE(menuButtonOfGame->text(), QStringLiteral("Menü"));

    const int before = countOf(rig, "Music.wav");
    menuButtonOfGame->click();
    QCOMPARE(appState().CurrentGame, int16_t(0));
    QCOMPARE(appState().Words[0], QString());
    QCOMPARE(appState().TopicIndex, int16_t(-1));
    QVERIFY(menu.isVisible());
    QVERIFY(game.isHidden());
    rig.advance(19);
    QCOMPARE(countOf(rig, "Music.wav"), before);
    rig.advance(1);
    QCOMPARE(countOf(rig, "Music.wav"), before + (musicOn ? 1 : 0));
    rig.advance(16050);
    QCOMPARE(countOf(rig, "Music.wav"), before + (musicOn ? 2 : 0));

    // A second visit finds the same window, reset again by its start kick.
    menu.SelectGame[index]->click();
    QCOMPARE(&Menu::gameScreen(index), &game);
    QVERIFY(game.isVisible());
    rig.advance(20);
    QVERIFY(menuButtonOfGame->isVisibleTo(&game));
}

void TestMenu::windowStateTravels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("Memory, maximised") << 1 << true;
    QTest::newRow("Millionaire, maximised") << 4 << true;
    QTest::newRow("Jigsaw, normal") << 6 << false;
}

void TestMenu::windowStateTravels()
{
    QFETCH(int, index);
    QFETCH(bool, maximised);
    TestRig rig;
    Menu& menu = startProgram();
    GameScreen& game = Menu::gameScreen(index);
    // The game's window starts in the other state, so the menu's really travels.
    game.setWindowState(maximised ? Qt::WindowNoState : Qt::WindowMaximized);
    menu.setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);

    menu.SelectGame[index]->click();
    QCOMPARE(bool(game.windowState() & Qt::WindowMaximized), maximised);
    rig.advance(20);
    // Back again: the player changed the game's state meanwhile, and the menu follows.
    game.setWindowState(maximised ? Qt::WindowNoState : Qt::WindowMaximized);
    game.returnToMenu();
    QCOMPARE(bool(menu.windowState() & Qt::WindowMaximized), !maximised);
    QCOMPARE(appState().CurrentGame, int16_t(0));
    // A minimised game leaves the menu's state alone.
    menu.SelectGame[index]->click();
    game.setWindowState(Qt::WindowMinimized);
    game.returnToMenu();
    QCOMPARE(bool(menu.windowState() & Qt::WindowMaximized), !maximised);
    QVERIFY(!(menu.windowState() & Qt::WindowMinimized));
}

void TestMenu::notizenOpensGeneralHelp()
{
    TestRig rig;
    Menu& menu = startProgram();
    int page = -1;
    bool backEnabled = true;
    rig.onModal<Help>([&](Help& help) {
        rig.advance(20);
        page = help.HelpPage;
        backEnabled = help.ComBack->isEnabled();
        help.ComClose->click();
    });
    menu.Command4->click();
    QCOMPARE(rig.modalsShown, QStringList{"Help"});
    QCOMPARE(page, 0);
    QVERIFY(!backEnabled);
    QVERIFY(menu.isVisible());
}

void TestMenu::endingTheProgram_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Beenden") << 0;
    QTest::newRow("closing the menu") << 1;
    QTest::newRow("closing Millionär") << 4;
    QTest::newRow("closing Galgen") << 5;
    QTest::newRow("closing Puzzlespiel") << 6;
}

void TestMenu::endingTheProgram()
{
    QFETCH(int, how);
    TestRig rig;
    Menu& menu = startProgram();
    rig.advance(1000);
    if (how == 0) {
        menu.Command1->click();
    } else if (how == 1) {
        menu.close();
    } else {
        menu.SelectGame[how]->click();
        rig.advance(20);
        Menu::gameScreen(how).close();
    }
    QVERIFY(rig.ended);
    if (how <= 1)
        QCOMPARE(rig.sound.names().last(), QStringLiteral("Blank.wav"));
}

void TestMenu::coverSkipped_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("at"); // ms after the menu showed
    QTest::newRow("click, before the animation") << false << 200;
    QTest::newRow("click, while it runs") << false << 2000;
    QTest::newRow("key, before the animation") << true << 200;
    QTest::newRow("key, while it runs") << true << 2000;
}

void TestMenu::coverSkipped()
{
    // A click on the cover or any key uncovers the menu at once; the key presses no button,
    // and the music comes as always.
    QFETCH(bool, byKey);
    QFETCH(int, at);
    QTemporaryDir dir;
    QImage picture(ui::twips(13935), ui::twips(10305), QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    writeArtwork(dir.path(), picture);
    TestRig rig;
    Menu& menu = startProgram(dir.path());
    QVERIFY(menu.coverShowing());
    rig.advance(at);
    if (byKey)
        QTest::keyClick(menu.SelectGame[0], Qt::Key_Space);
    else
        QTest::mouseClick(menu.Quarter[3], Qt::LeftButton);
    QVERIFY(!menu.coverShowing());
    for (QLabel* q : menu.Quarter)
        QVERIFY(q->isHidden());
    QVERIFY(!menu.Timer2->isArmed());
    QCOMPARE(appState().CurrentGame, int16_t(0));
    QVERIFY(menu.isVisible());
    rig.advance(5000);
    QVERIFY(!menu.Timer2->isArmed());
    for (QLabel* q : menu.Quarter)
        QVERIFY(q->isHidden());
    QVERIFY(appState().MusicOn);
    QVERIFY(menu.MusicTimer->isArmed());
    // Uncovered, the keys work the buttons.
    QTest::keyClick(menu.SelectGame[5], Qt::Key_Space);
    QCOMPARE(appState().CurrentGame, int16_t(6));
}

void TestMenu::fixedBorder()
{
    // The player cannot drag the menu to another size; maximised (handed on by a game) it fills
    // the screen, and back in the normal state it is fixed again.
    TestRig rig;
    Menu& menu = startProgram();
    const QSize created(ui::twips(14010), ui::twips(10560));
    QCOMPARE(menu.minimumSize(), created);
    QCOMPARE(menu.maximumSize(), created);
    menu.resize(700, 500);
    QCOMPARE(menu.size(), created);
    GameScreen& game = Menu::gameScreen(5);
    game.setWindowState(Qt::WindowMaximized);
    menu.takeWindowState(&game);
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    QCOMPARE(menu.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    game.setWindowState(Qt::WindowNoState);
    menu.takeWindowState(&game);
    QVERIFY(!(menu.windowState() & Qt::WindowMaximized));
    QCOMPARE(menu.minimumSize(), created);
    QCOMPARE(menu.maximumSize(), created);
}

void TestMenu::marginsTakeThePicturesEdges()
{
    // The window is a little larger than its picture: the strips beside it take the colours of
    // the picture's edges instead of standing white.
    QTemporaryDir dir;
    const int w = ui::twips(13935), h = ui::twips(10305);
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb(40 + y % 200, 60 + x % 190, x == w - 1 ? 250 : y == h - 1 ? 5 : 128));
    writeArtwork(dir.path(), picture);
    TestRig rig;
    Menu& menu = startProgram(dir.path());
    menu.skipCover();
    const QRect bg = menu.Background->geometry();
    QVERIFY(bg.right() < menu.width() - 1 && bg.bottom() < menu.height() - 1);
    const QImage shot = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y : {0, 100, bg.bottom()})
        QCOMPARE(QColor(shot.pixel(menu.width() - 1, y)), QColor(picture.pixel(w - 1, y - bg.top())));
    for (int x : {0, 200, bg.right()})
        QCOMPARE(QColor(shot.pixel(x, menu.height() - 1)), QColor(picture.pixel(x - bg.left(), h - 1)));
    QCOMPARE(QColor(shot.pixel(menu.width() - 1, menu.height() - 1)), QColor(picture.pixel(w - 1, h - 1)));
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
