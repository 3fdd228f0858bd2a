// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "GameTestSupport.h"
#include "app/Menu.h"
#include "games/topic/Connections.h"
#include "games/topic/Guessing.h"
#include "games/topic/Memory.h"
#include "games/topic/Snap.h"
#include "players/GetNames.h"
#include "ui/Screens.h"
#include "ui/Scale.h"
#include "ui/Twips.h"
#include "wordsets/GetWords.h"

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void readyGameGoesStraightToButtonBar();
    void stopLeavesTheFocusOnBeginnen();
    void startUpAsksForPlayersThenWords();
    void snapNeedsKeysMemoryDoesNot();
    void cancelledChooserReturnsKeepingGame();
    void cancelledSetUpReturnsThroughTimer3();
    void beginnenWithoutWordsOpensChooser();
    void neueWoerterWithoutWordsGoesToMenu();
    void browserWalksNineWords();
    void browserFontTable_data();
    void browserFontTable();
    void menuFollowsWindowState();
    void windowNeverSmallerThanPlayArea_data();
    void windowNeverSmallerThanPlayArea();
};

// The seven buttons that make up the idle button bar; Stop (Command2), Command9 and Command11 are
// the ones the bar keeps hidden.
static QList<QWidget*> barOf(TopicGame& g)
{
    return {g.Command1, g.Command3, g.Command4, g.Command5, g.Command6, g.Command7, g.Command8};
}

static bool atButtonBar(TopicGame& g)
{
    for (QWidget* b : barOf(g))
        if (b->isHidden())
            return false;
    return g.Command2->isHidden() && g.Command9->isHidden() && g.Command11->isHidden();
}

// What the menu does when a game is chosen.
static void open(TopicGame& g, int game)
{
    // Fetched first so there is a menu to return to; the game number is set before the start-up is
    // armed, and the start-up itself only runs when the rig's clock advances.
    ui::screen<Menu>(); // the menu a game is opened from and returns to
    appState().CurrentGame = int16_t(game);
    g.startKick()->arm();
    g.show();
}

// A game opened from the menu with players and the zoo, once its start-up has shown the bar.
template <class G>
static G& openReady(TestRig& rig, int game)
{
    // Players and words are already in place, so the start-up opens no dialog; 550 ms covers the
    // longest chain, Snap's 50 + 500 ms, as well as Memory's 20 + 500 ms.
    setPlayers(true);
    loadZoo();
    G& g = ui::screen<G>();
    open(g, game);
    rig.advance(550);
    return g;
}

void TestFrame::readyGameGoesStraightToButtonBar()
{
    TestRig rig;
    setPlayers(true);
    loadZoo();
    Snap& snap = ui::screen<Snap>();
    open(snap, 1);
    // At 549 ms the bar is still hidden and one more millisecond shows it, which pins Snap's
    // start-up to exactly 550 ms.
    rig.advance(50 + 499);
    QVERIFY(!atButtonBar(snap));
    rig.advance(1);
    QVERIFY(atButtonBar(snap));
    QVERIFY(rig.modalsShown.isEmpty());
    // Captions are German and tooltips English, with a blank on each side.
    QCOMPARE(snap.Command4->text(), QString::fromUtf8("Neue Wörter"));
    QCOMPARE(snap.Command4->toolTip(), QStringLiteral(" Change Words "));
}

// Enter after Stop starts the next round; it must not open the player set-up.
void TestFrame::stopLeavesTheFocusOnBeginnen()
{
    TestRig rig;
    ui::ClockRandom random; // the deals draw as the program does
    ui::installRandom(&random);
    // Each of the four topic games is opened on the same rig and hidden at the end, so the next
    // one starts from the menu alone.
    for (int game = 1; game <= 4; ++game) {
        TopicGame& g = game == 1 ? static_cast<TopicGame&>(openReady<Snap>(rig, 1))
                     : game == 2 ? static_cast<TopicGame&>(openReady<Memory>(rig, 2))
                     : game == 3 ? static_cast<TopicGame&>(openReady<Connections>(rig, 3))
                                 : static_cast<TopicGame&>(openReady<Guessing>(rig, 4));
        QApplication::setActiveWindow(&g);
        g.Command1->click();
        // The focus is put on Stop before it is pressed, since a programmatic click does not move
        // it; the check below then shows that Stop itself hands the focus to Beginnen (Command1).
        g.Command2->setFocus();
        g.Command2->click();
        QVERIFY(atButtonBar(g));
        // The window title names the game whose focus was wrong.
        QVERIFY2(g.focusWidget() == g.Command1, qPrintable(g.windowTitle()));
        g.hide();
    }
}

void TestFrame::startUpAsksForPlayersThenWords()
{
    TestRig rig;
    // The rig runs each handler when a dialog of that type is shown modally, and the names of the
    // dialogs shown are collected in modalsShown; hiding the dialog ends it.
    rig.onModal<GetNames>([](GetNames& d) {
        // The frame prepared the set-up for Snap: key fields shown, OK disabled.
        QVERIFY(!d.Label3->isHidden() && !d.TextBox[3]->isHidden());
        QVERIFY(!d.Command1->isEnabled());
        setPlayers(true);
        d.hide();
    });
    rig.onModal<GetWords>([](GetWords& d) {
        loadZoo();
        d.hide();
    });
    Snap& snap = ui::screen<Snap>();
    open(snap, 1);
    rig.advance(550);
    // Names are asked for before words, and the bar still appears within the same 550 ms.
    QCOMPARE(rig.modalsShown, QStringList({"GetNames", "GetWords"}));
    QVERIFY(atButtonBar(snap));
    QCOMPARE(snap.PlayA->text(), QStringLiteral("Anna (A)"));
}

void TestFrame::snapNeedsKeysMemoryDoesNot()
{
    TestRig rig;
    setPlayers(true, 'A', 0);
    loadZoo();
    // Label4 must be hidden exactly when Memory (game 2) is the one asking.
    rig.onModal<GetNames>([](GetNames& d) {
        QVERIFY(d.Label4->isHidden() == (appState().CurrentGame == 2));
        d.hide();
        appState().PlayersChanged = true;
    });
    Memory& memory = ui::screen<Memory>();
    open(memory, 2);
    rig.advance(20 + 500);
    // The players set above satisfy Memory, which opens straight at the bar; Snap with the same
    // players still asks for names.
    QVERIFY(rig.modalsShown.isEmpty());
    QVERIFY(atButtonBar(memory));
    memory.hide();
    Snap& snap = ui::screen<Snap>();
    open(snap, 1);
    rig.advance(50 + 500);
    QCOMPARE(rig.modalsShown, QStringList{"GetNames"});
}

void TestFrame::cancelledChooserReturnsKeepingGame()
{
    TestRig rig;
    setPlayers(true);
    rig.onModal<GetWords>([](GetWords& d) {
        // A cancelled chooser sends the game back to the menu but keeps CurrentGame at 1; with
        // MusicOn the menu's music starts 20 ms later.
        appState().TopicCancelled = true;
        d.hide();
    });
    Menu& menu = ui::screen<Menu>();
    appState().MusicOn = true;
    Snap& snap = ui::screen<Snap>();
    open(snap, 1);
    rig.advance(550);
    QVERIFY(snap.isHidden());
    QVERIFY(!menu.isHidden());
    QCOMPARE(appState().CurrentGame, int16_t(1));
    rig.advance(20);
    QCOMPARE(rig.sound.names(), QStringList{"Music.wav"});
}

void TestFrame::cancelledSetUpReturnsThroughTimer3()
{
    TestRig rig;
    rig.onModal<GetNames>([&](GetNames& d) {
        appState().PlayersChanged = true;
        TopicGame::current()->Timer3->arm(); // what the set-up's Cancel does
        d.hide();
    });
    Memory& memory = ui::screen<Memory>();
    open(memory, 2);
    rig.advance(520);
    QVERIFY(!memory.isHidden()); // up for another 20 ms
    QCOMPARE(rig.modalsShown, QStringList{"GetNames"});
    rig.advance(20);
    QVERIFY(memory.isHidden());
    QVERIFY(!ui::screen<Menu>().isHidden());
    // Unlike the cancelled chooser, this path clears CurrentGame to 0.
    QCOMPARE(appState().CurrentGame, int16_t(0));
}

void TestFrame::beginnenWithoutWordsOpensChooser()
{
    TestRig rig;
    Snap& snap = openReady<Snap>(rig, 1);
    // An empty first word counts as no words: Beginnen opens the chooser instead of dealing, and
    // although the chooser loads the zoo, the round does not start by itself.
    appState().Words[0].clear();
    rig.onModal<GetWords>([](GetWords& d) {
        loadZoo();
        d.hide();
    });
    snap.Command1->click();
    QCOMPARE(rig.modalsShown, QStringList{"GetWords"});
    QVERIFY(atButtonBar(snap)); // the round waits for another Beginnen
    QVERIFY(!snap.Timer1->isArmed());
}

void TestFrame::neueWoerterWithoutWordsGoesToMenu()
{
    TestRig rig;
    Memory& memory = openReady<Memory>(rig, 2);
    rig.onModal<GetWords>([](GetWords& d) {
        appState().Words[0].clear(); // a user's file that failed to load
        d.hide();
    });
    // Neue Wörter (Command4) whose chooser leaves no words closes the game and clears CurrentGame.
    memory.Command4->click();
    QVERIFY(memory.isHidden());
    QCOMPARE(appState().CurrentGame, int16_t(0));
}

void TestFrame::browserWalksNineWords()
{
    TestRig rig;
    Snap& snap = openReady<Snap>(rig, 1);
    // The browser runs twice to show that leaving it resets it to the first word and its button to
    // Weiter.
    for (int round = 0; round < 2; ++round) {
        snap.Command6->click();
        QVERIFY(snap.PictureBox[0]->isHidden() && !snap.PictureBox[2]->isHidden() && !snap.WordBox[2]->isHidden());
        for (int n = 0; n < 9; ++n) {
            QCOMPARE(snap.WordBox[2]->text(), appState().Words[n]);
            QCOMPARE(snap.Command9->text(), n == 8 ? QStringLiteral("Ende") : QStringLiteral("Weiter"));
            QCOMPARE(snap.Command9->toolTip(), n == 8 ? QStringLiteral(" Finish ") : QStringLiteral(" Next "));
            // Word n of the zoo is spoken from zoo1 followed by n, so zoo10.wav to zoo18.wav.
            QCOMPARE(rig.sound.names().last(), QStringLiteral("zoo1%1.wav").arg(n));
            if (n == 8)
                break;
            snap.Command9->click();
        }
        // The picture is centred in its frame; Noch einmal and the label speak the word again.
        QCOMPARE(snap.Image1[2]->pos(), QPoint((252 - 25) / 2, (182 - 18) / 2));
        const int played = rig.sound.played.size();
        snap.Command11->click();
        snap.WordBox[2]->clicked();
        // Noch einmal and a click on the label each play one sound.
        QCOMPARE(rig.sound.played.size(), played + 2);
        snap.Command9->click();
        QVERIFY(atButtonBar(snap));
        QVERIFY(snap.WordBox[2]->isHidden());
        QCOMPARE(snap.Command9->text(), QStringLiteral("Weiter"));
    }
    // Outside the browser the word labels are silent.
    const int played = rig.sound.played.size();
    snap.WordBox[0]->clicked();
    QCOMPARE(rig.sound.played.size(), played);
}

void TestFrame::browserFontTable_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<double>("points");
    // Capitals: up to 15 letters 22 points, 16 to 20 letters 20, from 21 on 16. Small letters: up
    // to 18 letters 22, 19 to 22 letters 20, from 23 on 18. The rows sit on each side of every
    // step.
    QTest::newRow("capitals 15") << 15 << true << 22.0;
    QTest::newRow("capitals 16") << 16 << true << 20.0;
    QTest::newRow("capitals 20") << 20 << true << 20.0;
    QTest::newRow("capitals 21") << 21 << true << 16.0;
    QTest::newRow("written 18") << 18 << false << 22.0;
    QTest::newRow("written 19") << 19 << false << 20.0;
    QTest::newRow("written 22") << 22 << false << 20.0;
    QTest::newRow("written 23") << 23 << false << 18.0;
}

void TestFrame::browserFontTable()
{
    QFETCH(int, length);
    QFETCH(bool, capitals);
    QFETCH(double, points);
    QCOMPARE(browserFontPoints(length, capitals), points);
    // The browser label takes that size, in pixels.
    TestRig rig;
    setPlayers(true);
    loadZoo();
    appState().CapitalKeyboard = capitals;
    appState().Words[0] = QString(length, QChar('a'));
    appState().WordsUpper[0] = QString(length, QChar('A'));
    Memory& memory = ui::screen<Memory>();
    memory.show();
    memory.stopHandler();
    memory.Command6->click();
    QCOMPARE(memory.WordBox1->text().size(), length);
    // Points become pixels at 96 per 72, so 22 points are 29.33 pixels and round to 29.
    QCOMPARE(memory.WordBox1->font().pixelSize(), qRound(points * 96 / 72));
}

void TestFrame::menuFollowsWindowState()
{
    TestRig rig;
    setPlayers(true);
    loadZoo();
    Menu& menu = ui::screen<Menu>();
    Memory& memory = ui::screen<Memory>();
    open(memory, 2);
    rig.advance(520);
    memory.setWindowState(Qt::WindowMaximized);
    memory.Command8->click();
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    open(memory, 2);
    rig.advance(520);
    memory.setWindowState(Qt::WindowMinimized);
    memory.Command8->click();
    QVERIFY(menu.windowState() & Qt::WindowMaximized); // a minimised game leaves the menu alone
    open(memory, 2);
    rig.advance(520);
    memory.setWindowState(Qt::WindowNoState);
    memory.Command8->click();
    QVERIFY(!(menu.windowState() & Qt::WindowMaximized));
    QCOMPARE(appState().CurrentGame, int16_t(0));
}

void TestFrame::windowNeverSmallerThanPlayArea_data()
{
    QTest::addColumn<int>("game");
    for (int game = 1; game <= 7; ++game)
        QTest::newRow(qPrintable(QString::number(game))) << game;
}

void TestFrame::windowNeverSmallerThanPlayArea()
{
    // Every game's window: dragged smaller it stops at the size where its smallest texts are
    // still readable (the play area at 10 / 13 of its size); larger, the whole play area grows with
    // it and stays centred.
    QFETCH(int, game);
    TestRig rig;
    GameScreen& g = enterGame(game);
    g.show();
    // 14010 by 10560 twips at 15 twips a pixel, the divisor the checks below use, is 934 by 704
    // pixels.
    const QSize created(ui::twips(14010), ui::twips(10560));
    QCOMPARE(g.size(), created);
    // The background starts 45 twips, three pixels, left of the window's edge.
    QCOMPARE(g.Background->pos(), QPoint(ui::twips(-45), 0));
    const int height = g.Background->height(); // Snap's play area is shorter
    const QSize smallest(719, 542); // 934 x 704 at 10 / 13, rounded up
    QCOMPARE(g.minimumSize(), smallest);
    g.resize(300, 200);
    QCOMPARE(g.size(), smallest);
    g.resize(1200, 900);
    QCOMPARE(g.size(), QSize(1200, 900));
    // The play area scales by the smaller ratio so it fits both ways: 1200 / 934 is about 1.285
    // and 900 / 704 about 1.278, so the height decides.
    const double f = std::min(1200 / 934.0, 900 / 704.0);
    QCOMPARE(ui::scaleOf(&g), f);
    // 13935 twips is 929 pixels; times 1.278 that is about 1187.6, which rounds to 1188.
    QCOMPARE(g.Background->width(), ui::roundHalfEven(13935 * f / 15));
    QVERIFY(std::abs(g.Background->height() - height * f) <= 1);
    // Half the window in twips minus half the scaled play area, back in pixels: with 1200 pixels
    // as 18000 twips the x is (9000 − 7050 × 1.278) / 15, about −0.85, so −1; the y works out at
    // exactly 0.
    QCOMPARE(g.Background->pos(), QPoint(ui::roundHalfEven((ui::roundHalfEven(ui::toTwips(1200) / 2.0) - 7050 * f) / 15),
                                         ui::roundHalfEven((ui::roundHalfEven(ui::toTwips(900) / 2.0) - 5280 * f) / 15)));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
