// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <filesystem>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "games/topic/Memory.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

using Boxes = Memory::Boxes;
Q_DECLARE_METATYPE(Boxes)

// A random number that draws box (or item) b: randomBelow(18) of it is b.
static double box(int b) { return b / 18.0 + 0.01; }

// The plain deal: box i holds item i, so boxes i and i + 9 are the pair of word i.
static Boxes identity()
{
    Boxes order{};
    for (int i = 0; i < 18; ++i)
        order[i] = int16_t(i);
    return order;
}

// Eighteen digits, one per box.
static Boxes digits(const char* text)
{
    Boxes b{};
    for (int i = 0; i < 18; ++i)
        b[i] = int16_t(text[i] - '0');
    return b;
}

// A double click as the window system delivers it: press, release, press, double click, release.
static void doubleClick(QWidget* w)
{
    const QPoint at = w->rect().center();
    static ulong time = 1000000;
    time += 10000;
    auto send = [&](QEvent::Type type, ulong t) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        e.setTimestamp(t);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, time);
    send(QEvent::MouseButtonRelease, time + 60);
    send(QEvent::MouseButtonPress, time + 180);
    send(QEvent::MouseButtonDblClick, time + 180);
    send(QEvent::MouseButtonRelease, time + 240);
}

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    void screenAsCreated();
    void dealIsAPermutation();
    void pairFound_data();
    void pairFound();
    void noPair();
    void ninthPairEndsGame_data();
    void ninthPairEndsGame();
    void computerPlaysWholeGame_data();
    void computerPlaysWholeGame();
    void computerChoice_data();
    void computerChoice();
    void computerRemembersByLevel_data();
    void computerRemembersByLevel();
    void stopLeavesNothingPending_data();
    void stopLeavesNothingPending();
    void picturesOfTheBoxes_data();
    void picturesOfTheBoxes();
    void keyboardPlays();
};

// A Memory screen at the button bar with players and the zoo loaded, its result dialogs answered
// and recorded.
struct Game {
    TestRig rig;
    Memory& memory;
    QStringList shown;     // "label1|label2|tip1|tip2" of each result dialog
    QList<QColor> colours; // the text colour of its Label2
    std::function<void()> whileUp; // runs while a result dialog is up

    explicit Game(bool two, const QString& programDir = QString()) : rig(programDir), memory(ready(two))
    {
        auto record = [this](QLabel* l1, QLabel* l2) {
            shown << l1->text() + '|' + l2->text() + '|' + l1->toolTip() + '|' + l2->toolTip();
            colours << l2->palette().color(QPalette::WindowText);
            if (whileUp)
                whileUp();
        };
        rig.onModal<MemMatch>([record](MemMatch& d) {
            record(d.Label1, d.Label2);
            d.Command1->click();
        });
        rig.onModal<WinGame>([record](WinGame& d) {
            record(d.Label1, d.Label2);
            d.Command1->click();
        });
    }
    static Memory& ready(bool two)
    {
        setPlayers(two);
        loadZoo();
        appState().CurrentGame = 2;
        Memory& m = ui::screen<Memory>();
        m.show();
        m.stopHandler();
        return m;
    }
    // Beginnen with the given deal.
    void begin(const Boxes& order = identity())
    {
        for (int16_t item : order)
            rig.random.push(box(item));
        memory.Command1->click();
    }
    void click(int b) { QTest::mouseClick(memory.PictureBox[b], Qt::LeftButton); }
    // A person's turn, up to the next turn (the pair dialog answered).
    void turn(int a, int b)
    {
        click(a);
        click(b);
        rig.advance(1700 + 20);
    }
    QString picture(int b) const { return memory.PictureBox[b]->picturePath(); }
    QString cover() const { return fixtureDir() + "Pictures/santa fe stucco.bmp"; }
    bool allCovered() const
    {
        for (int b = 0; b < 18; ++b)
            if (memory.Rules.BoxState[b] != 0 || memory.PictureBox[b]->picturePath() != memory.PictureBox[0]->picturePath()
                || !memory.PictureBox[b]->word().isEmpty())
                return false;
        return true;
    }
    bool atButtonBar() const { return !memory.Command1->isHidden() && memory.Command2->isHidden(); }
};

void TestMemory::screenAsCreated()
{
    Game g(true);
    auto& m = g.memory;
    // Four rows, the two middle places of the middle rows empty, each box showing the cover.
    const int lefts[18] = {0, 2760, 5520, 8280, 11040, 0, 2760, 8280, 11040, 0, 2760, 8280, 11040, 0, 2760, 5520, 8280, 11040};
    const int tops[18] = {0, 0, 0, 0, 0, 2070, 2070, 2070, 2070, 4140, 4140, 4140, 4140, 6180, 6180, 6180, 6180, 6180};
    for (int b = 0; b < 18; ++b) {
        QCOMPARE(m.PictureBox[b]->parentWidget(), m.Picture1);
        QCOMPARE(m.PictureBox[b]->geometry(), QRect(ui::twips(lefts[b]), ui::twips(tops[b]), ui::twips(2775), ui::twips(2085)));
        QCOMPARE(g.picture(b), g.cover());
    }
    QCOMPARE(m.Picture1->geometry(), QRect(ui::twips(90), 0, ui::twips(13815), ui::twips(8445)));
    QVERIFY(!m.Picture1->isHidden());
    QCOMPARE(m.PlayerName->pos(), QPoint(ui::twips(120), ui::twips(8400)));
    QVERIFY(m.PlayerName->text().isEmpty());
    // The button bar stands below the grid.
    QVERIFY(m.Command1->y() >= m.Picture1->geometry().bottom());
    // The cover is drawn from its file, stretched over the whole box.
    const QImage shot = m.PictureBox[7]->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(QStringLiteral("tan")));
    // Before Beginnen a box only beeps.
    g.click(4);
    QCOMPARE(g.rig.beeps, 1);
    QCOMPARE(g.picture(4), g.cover());
    QVERIFY(g.rig.sound.played.isEmpty());

    // The browser takes the grid's place until Stop.
    m.Command6->click();
    QVERIFY(m.Picture1->isHidden() && !m.WordBox1->isHidden() && !m.PictureBox1->isHidden());
    m.Command2->click();
    QVERIFY(!m.Picture1->isHidden() && m.WordBox1->isHidden() && m.PictureBox1->isHidden());
}

void TestMemory::dealIsAPermutation()
{
    Game g(true);
    // Each draw is seeded first; an item drawn already is drawn again.
    const QList<int> draws = {5, 5, 17, 0, 5, 17, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int d : draws)
        g.rig.random.push(box(d));
    g.memory.Command1->click();
    const Boxes expected = {5, 17, 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    QCOMPARE(g.memory.Rules.Order, expected);
    QCOMPARE(g.rig.random.draws, int(draws.size()));
    QCOMPARE(g.rig.random.seedings, int(draws.size()));

    // With the program's own generator every deal holds each item once, and deals differ.
    ui::ClockRandom real;
    ui::installRandom(&real);
    QSet<QList<int16_t>> deals;
    for (int round = 0; round < 200; ++round) {
        g.memory.Command2->click();
        g.memory.Command1->click();
        Boxes sorted = g.memory.Rules.Order;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, identity());
        deals.insert(QList<int16_t>(g.memory.Rules.Order.begin(), g.memory.Rules.Order.end()));
    }
    ui::installRandom(&g.rig.random);
    QVERIFY(deals.size() > 190);
}

void TestMemory::pairFound_data()
{
    QTest::addColumn<bool>("effects");
    QTest::addColumn<QStringList>("sounds");
    // The word is spoken whatever the switch; the effect only when it is on.
    QTest::newRow("effects on") << true << QStringList{"zoo10.wav", "zoo10.wav", "dingdong.wav"};
    QTest::newRow("effects off") << false << QStringList{"zoo10.wav", "zoo10.wav"};
}

void TestMemory::pairFound()
{
    QFETCH(bool, effects);
    QFETCH(QStringList, sounds);
    Game g(true);
    auto& [rig, m, shown, colours, whileUp] = g;
    appState().SoundEffectsOn = effects;
    g.begin();
    QCOMPARE(m.PlayerName->text(), QStringLiteral("Spieler: Anna"));
    QCOMPARE(m.PlayerName->palette().color(QPalette::WindowText), ui::paletteColor(9));

    g.click(0);
    // The word's second drawing, and its word spoken.
    QCOMPARE(g.picture(0), fixtureDir() + "Pictures/zoo1/zoo10a.jpg");
    QCOMPARE(rig.sound.names(), QStringList{"zoo10.wav"});
    QCOMPARE(m.Rules.BoxState[0], int16_t(1));
    QCOMPARE(m.Rules.TimesSeen[0], int16_t(1));
    QCOMPARE(m.Rules.FirstBox, int16_t(0));
    // The same box again beeps and is not the second box.
    g.click(0);
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(m.Rules.SecondBox, int16_t(-1));
    QCOMPARE(m.Rules.TimesSeen[0], int16_t(1));
    QVERIFY(!m.Timer2->isArmed());

    g.click(9);
    QCOMPARE(g.picture(9), g.picture(0));
    QCOMPARE(m.Rules.SecondBox, int16_t(9));
    // Both stay open for 1700 ms, and no third box opens meanwhile.
    g.click(4);
    QCOMPARE(rig.beeps, 2);
    QCOMPARE(g.picture(4), g.cover());
    rig.advance(1699);
    QVERIFY(shown.isEmpty());
    rig.advance(1);
    QVERIFY(shown.isEmpty()); // the award follows 20 ms after the judge
    rig.advance(20);
    QCOMPARE(shown, QStringList{"Richtig !|Versuche noch einmal!| Correct! | Have another go. "});
    QCOMPARE(colours, QList<QColor>{ui::bgr(0x00FF0000)});
    QCOMPARE(rig.sound.names(), sounds);
    QCOMPARE(g.picture(0), fixtureDir() + "Pictures/blue.jpg");
    QCOMPARE(g.picture(9), fixtureDir() + "Pictures/blue.jpg");
    QCOMPARE(m.Rules.BoxState[0], int16_t(2));
    QCOMPARE(m.Rules.PointsA, int16_t(1));
    // Anna goes again; a won box only beeps.
    QCOMPARE(m.PlayerName->text(), QStringLiteral("Spieler: Anna"));
    QVERIFY(m.AcceptingInput);
    g.click(9);
    QCOMPARE(rig.beeps, 3);
    g.click(1);
    QCOMPARE(m.Rules.FirstBox, int16_t(1));
}

void TestMemory::noPair()
{
    Game g(true);
    auto& [rig, m, shown, colours, whileUp] = g;
    g.begin();
    g.click(0);
    g.click(1);
    // While the dialog is up, both pictures still show.
    QStringList during;
    whileUp = [&] { during << g.picture(0) << g.picture(1); };
    rig.advance(1700);
    QCOMPARE(shown, QStringList{"Schade!|Ben spielt!| Bad luck! | Ben's turn."});
    QCOMPARE(during, QStringList({fixtureDir() + "Pictures/zoo1/zoo10a.jpg", fixtureDir() + "Pictures/zoo1/zoo11.jpg"}));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("error.wav"));
    QVERIFY(g.allCovered());
    QCOMPARE(m.Rules.TimesSeen[0], int16_t(1));
    QCOMPARE(m.Rules.CurrentPlayer, int16_t(2));
    QCOMPARE(m.PlayerName->text(), QStringLiteral("Spieler: Ben"));
    QCOMPARE(m.PlayerName->palette().color(QPalette::WindowText), ui::paletteColor(12));
    // Ben plays; his pair is marked red, and the pair dialog keeps that colour for the next miss.
    g.turn(1, 10);
    QCOMPARE(g.picture(1), fixtureDir() + "Pictures/red.jpg");
    QCOMPARE(colours.last(), ui::bgr(0x000000FF));
    QCOMPARE(m.Rules.PointsB, int16_t(1));
    g.turn(0, 2);
    QCOMPARE(shown.last(), QStringLiteral("Schade!|Anna spielt!| Bad luck! | Anna's turn."));
    QCOMPARE(colours.last(), ui::bgr(0x000000FF));
    QCOMPARE(m.PlayerName->text(), QStringLiteral("Spieler: Anna"));
    QCOMPARE(rig.beeps, 0);
}

void TestMemory::ninthPairEndsGame_data()
{
    QTest::addColumn<bool>("annaWins");
    QTest::addColumn<QString>("result");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("nextPlayer");
    QTest::newRow("Anna wins, Ben starts next") << true << "|Anna gewinnt!|| Anna wins!" << 0x00FF0000u << "Ben";
    QTest::newRow("Ben wins, Anna starts next") << false << "|Ben gewinnt!|| Ben wins!" << 0x000000FFu << "Anna";
}

void TestMemory::ninthPairEndsGame()
{
    QFETCH(bool, annaWins);
    QFETCH(QString, result);
    QFETCH(uint, colour);
    QFETCH(QString, nextPlayer);
    Game g(true);
    auto& [rig, m, shown, colours, whileUp] = g;
    WinGame& win = ui::screen<WinGame>();
    win.Label1->setToolTip(QStringLiteral(" Correct! ")); // what another game left there
    const int left = win.x();
    g.begin();
    if (!annaWins)
        g.turn(0, 1);
    for (int w = 0; w < 8; ++w)
        g.turn(w, w + 9);
    QCOMPARE(shown.size(), annaWins ? 8 : 9);
    g.click(8);
    g.click(17);
    QPoint placed;
    whileUp = [&] { placed = win.pos(); };
    rig.advance(1720);
    // No pair dialog for the ninth pair: the winner dialog at once, then the button bar.
    QCOMPARE(rig.modalsShown.last(), QStringLiteral("WinGame"));
    QCOMPARE(rig.modalsShown.count(QStringLiteral("WinGame")), 1);
    QCOMPARE(shown.last(), result);
    QCOMPARE(colours.last(), ui::bgr(colour));
    QCOMPARE(placed, QPoint(left, m.backgroundPointOnScreen(0, 4140).y()));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("success.wav"));
    QCOMPARE(TurnRules::LastWinner, int16_t(annaWins ? 1 : 2));
    QVERIFY(g.atButtonBar());
    QVERIFY(g.allCovered());
    QVERIFY(m.PlayerName->text().isEmpty());

    // The loser of the game starts the next one.
    g.begin();
    QCOMPARE(m.PlayerName->text(), QStringLiteral("Spieler: ") + nextPlayer);
    QCOMPARE(m.Rules.PointsA + m.Rules.PointsB, 0);
}

void TestMemory::computerPlaysWholeGame_data()
{
    QTest::addColumn<bool>("two");
    QTest::addColumn<QString>("sound");
    QTest::newRow("one player: the computer") << false << "laugh.wav";
    // A person who calls themselves "Der Computer" has the computer play for them.
    QTest::newRow("two players, one named Der Computer") << true << "success.wav";
}

void TestMemory::computerPlaysWholeGame()
{
    QFETCH(bool, two);
    QFETCH(QString, sound);
    Game g(two);
    auto& [rig, m, shown, colours, whileUp] = g;
    AppState& s = appState();
    s.PlayerNameB = QStringLiteral("Der Computer");
    s.Difficulty = 3;
    g.begin();
    g.click(0);
    g.click(1);
    // Its turn begins; a person's click is refused meanwhile.
    rig.advance(1700);
    QCOMPARE(shown, QStringList{"Schade!|Der Computer spielt!| Bad luck! | Computer's turn. "});
    QVERIFY(!m.AcceptingInput);
    g.click(5);
    QCOMPARE(rig.beeps, 1);
    // Its first box is random: 9, whose partner 0 it has seen, so 0 is its second box.
    rig.random.push(box(9));
    rig.advance(499);
    QCOMPARE(m.Rules.BoxState[9], int16_t(0));
    rig.advance(1);
    QCOMPARE(m.Rules.BoxState[9], int16_t(1));
    QCOMPARE(rig.sound.names().last(), QStringLiteral("zoo10.wav"));
    rig.advance(1799);
    QCOMPARE(m.Rules.BoxState[0], int16_t(0));
    rig.advance(1);
    QCOMPARE(m.Rules.BoxState[0], int16_t(1));
    rig.advance(1700 + 20);
    QCOMPARE(shown.last(), QStringLiteral("Richtig !|Versuche noch einmal!| Correct! | Have another go. "));
    QCOMPARE(g.picture(9), fixtureDir() + "Pictures/red.jpg");
    // It goes on by itself: 10 with the partner 1 it knows, then the rest drawn in pairs.
    for (int b : {10, 2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 7, 16, 8, 17})
        rig.random.push(box(b));
    rig.advance(8 * (500 + 1800 + 1700 + 20));
    QCOMPARE(m.Rules.PointsB, int16_t(9));
    QCOMPARE(shown.last(), QStringLiteral("|Der Computer gewinnt!|| The computer wins! "));
    QCOMPARE(rig.sound.names().last(), sound);
    QVERIFY(g.atButtonBar());
    QCOMPARE(rig.beeps, 1);
}

void TestMemory::computerChoice_data()
{
    QTest::addColumn<Boxes>("order");
    QTest::addColumn<Boxes>("state");
    QTest::addColumn<Boxes>("seen");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    const Boxes covered = digits("000000000000000000");
    // A deal whose pairs include 3 with 16 and 5 with 6.
    Boxes crossed = identity();
    std::swap(crossed[12], crossed[16]);
    std::swap(crossed[6], crossed[14]);

    QTest::newRow("expert: a pair seen once each")
        << identity() << covered << digits("000100000000100000") << 3 << QList<int>{} << 3 << 12;
    QTest::newRow("intermediate: seen once is not known")
        << identity() << covered << digits("000100000000100000") << 2 << QList<int>{7, 8} << 7 << 8;
    QTest::newRow("intermediate: seen twice")
        << identity() << covered << digits("000200000000200000") << 2 << QList<int>{} << 3 << 12;
    QTest::newRow("beginner: seen twice is not known")
        << identity() << covered << digits("000200000000200000") << 1 << QList<int>{7, 8} << 7 << 8;
    QTest::newRow("beginner: three times")
        << identity() << covered << digits("000300000000300000") << 1 << QList<int>{} << 3 << 12;
    QTest::newRow("beginner: one of them three times")
        << identity() << covered << digits("000300000000200000") << 1 << QList<int>{7, 8} << 7 << 8;
    QTest::newRow("two known pairs: the lower first box, not the lower second")
        << crossed << covered << digits("000101100000000010") << 3 << QList<int>{} << 3 << 16;
    QTest::newRow("a won pair is no known pair")
        << identity() << digits("000200000000200000") << digits("000100000000100000") << 3 << QList<int>{7, 8} << 7 << 8;
    QTest::newRow("random first box, known partner")
        << identity() << covered << digits("100000000000000000") << 3 << QList<int>{9} << 9 << 0;
    QTest::newRow("random first box, partner seen too seldom")
        << identity() << covered << digits("100000000000000000") << 1 << QList<int>{9, 4} << 9 << 4;
    QTest::newRow("random boxes skip open and won ones and the first box")
        << identity() << digits("210000000120000000") << covered << 3 << QList<int>{0, 9, 1, 3, 3, 10, 2} << 3 << 2;
    QTest::newRow("one pair left")
        << identity() << digits("222222202222222202") << covered << 3 << QList<int>{17, 16, 7} << 16 << 7;
}

void TestMemory::computerChoice()
{
    QFETCH(Boxes, order);
    QFETCH(Boxes, state);
    QFETCH(Boxes, seen);
    QFETCH(int, difficulty);
    QFETCH(QList<int>, draws);
    QFETCH(int, first);
    QFETCH(int, second);
    TestRig rig;
    for (int d : draws)
        rig.random.push(box(d));
    const auto choice = MemoryRules::computerChoice(order, state, seen, difficulty);
    QCOMPARE(choice, std::make_pair(first, second));
    QCOMPARE(rig.random.draws, int(draws.size()));
    QCOMPARE(rig.random.seedings, 0);
}

void TestMemory::computerRemembersByLevel_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("sightings");
    QTest::newRow("beginner") << 1 << 3;
    QTest::newRow("intermediate") << 2 << 2;
    QTest::newRow("expert") << 3 << 1;
}

void TestMemory::computerRemembersByLevel()
{
    QFETCH(int, difficulty);
    QFETCH(int, sightings);
    Game g(false);
    auto& [rig, m, shown, colours, whileUp] = g;
    appState().Difficulty = int16_t(difficulty);
    g.begin();
    // Anna turns over 0 and 9, the pair of word 0, in different turns; the computer, knowing no
    // pair, turns over 5 and 6 in between.
    const int computersTurn = 500 + 1800 + 1700;
    for (int round = 1; round <= sightings; ++round) {
        g.turn(0, 1);
        rig.random.push(box(5));
        rig.random.push(box(6));
        rig.advance(computersTurn);
        QCOMPARE(m.Rules.TimesSeen[0], int16_t(round));
        g.turn(9, 4);
        QCOMPARE(m.Rules.TimesSeen[9], int16_t(round));
        if (round < sightings) {
            rig.random.push(box(5));
            rig.random.push(box(6));
            rig.advance(computersTurn);
            QCOMPARE(m.Rules.BoxState[0], int16_t(0));
        }
    }
    // Now it knows both boxes: 0 and then 9, without drawing.
    const int draws = rig.random.draws;
    rig.advance(500);
    QCOMPARE(m.ComputerFirst, int16_t(0));
    rig.advance(1800);
    QCOMPARE(m.ComputerSecond, int16_t(9));
    rig.advance(1720);
    QCOMPARE(m.Rules.PointsB, int16_t(1));
    QCOMPARE(g.picture(0), fixtureDir() + "Pictures/red.jpg");
    QCOMPARE(rig.random.draws, draws);
    QCOMPARE(rig.beeps, 0);
}

void TestMemory::stopLeavesNothingPending_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("one box open") << 0;
    QTest::newRow("two boxes waiting for the judge") << 1;
    QTest::newRow("a pair waiting for its award") << 2;
    QTest::newRow("the computer between its two boxes") << 3;
    QTest::newRow("the computer about to move") << 4;
}

void TestMemory::stopLeavesNothingPending()
{
    QFETCH(int, stage);
    Game g(false);
    auto& [rig, m, shown, colours, whileUp] = g;
    appState().Difficulty = 3;
    g.begin();
    g.turn(2, 11); // a pair won by Anna, to be covered again too
    g.click(0);
    if (stage >= 1)
        g.click(stage == 2 ? 9 : 1);
    if (stage == 2)
        rig.advance(1700);
    if (stage >= 3) {
        rig.advance(1700); // Schade: the computer's turn
        if (stage == 3) {
            rig.random.push(box(5));
            rig.random.push(box(6));
            rig.advance(500);
            QCOMPARE(m.Rules.BoxState[5], int16_t(1));
        }
    }
    const int dialogs = shown.size();
    const int sounds = rig.sound.played.size();
    m.Command2->click();
    QVERIFY(g.atButtonBar());
    QVERIFY(g.allCovered());
    QCOMPARE(m.Rules.TimesSeen, Boxes{});
    QVERIFY(!m.AcceptingInput);
    QVERIFY(m.PlayerName->text().isEmpty());
    for (ui::Timer* t : {m.Timer2, m.Timer4, m.Timer5, m.Timer6})
        QVERIFY(!t->isArmed());
    rig.advance(10000);
    QCOMPARE(shown.size(), dialogs);
    QCOMPARE(rig.sound.played.size(), sounds);
    QVERIFY(g.allCovered());

    // The next game starts with everything covered and the computer knowing nothing: box 0,
    // seen before Stop, is no known partner of 9 now.
    g.begin();
    g.turn(9, 1);
    rig.random.push(box(7));
    rig.random.push(box(8));
    rig.advance(500 + 1800);
    QCOMPARE(m.ComputerFirst, int16_t(7));
    QCOMPARE(m.ComputerSecond, int16_t(8));
    QCOMPARE(rig.beeps, 0);
}

void TestMemory::picturesOfTheBoxes_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("boxOpened");
    QTest::addColumn<QString>("picture"); // below the program folder; "" for the fill
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QColor>("middle");   // the colour in the box's middle
    QTest::newRow("second drawing") << "" << 9 << "Pictures/zoo1/zoo10a.jpg" << "" << "zoo10.wav" << QColor(Qt::white);
    QTest::newRow("plain picture") << "" << 1 << "Pictures/zoo1/zoo11.jpg" << "" << "zoo11.wav" << QColor();
    QTest::newRow("broken second drawing") << "broken a" << 0 << "Pictures/zoo1/zoo10.jpg" << "" << "zoo10.wav" << QColor();
    QTest::newRow("picture gone: the word on the cover")
        << "no zoo13" << 12 << "Pictures/santa fe stucco.bmp" << "die Giraffe" << "zoo13.wav" << QColor();
    QTest::newRow("picture gone, capitals") << "no zoo13, capitals" << 3 << "Pictures/santa fe stucco.bmp"
                                            << "DIE GIRAFFE" << "zoo13.wav" << QColor();
    QTest::newRow("user's set: no second drawing")
        << "user" << 0 << "user/zoo10.jpg" << "" << "zoo10.wav" << QColor();
    QTest::newRow("no cover file") << "no cover" << -1 << "" << "" << "" << QColor(0xD8, 0xB8, 0x90);
    QTest::newRow("no mark files: the colour") << "no marks" << 18 << "" << "" << "" << QColor(Qt::blue);
}

void TestMemory::picturesOfTheBoxes()
{
    QFETCH(QString, damage);
    QFETCH(int, boxOpened);
    QFETCH(QString, picture);
    QFETCH(QString, word);
    QFETCH(QString, sound);
    QFETCH(QColor, middle);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + '/';
    // A copy of the fixture program folder that the row may damage.
    const auto copyTree = [](const QString& from, const QString& to) {
        std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
    };
    copyTree(fixtureDir(), root);
    if (damage == "no cover")
        QFile::remove(root + "Pictures/santa fe stucco.bmp");
    if (damage == "no marks") {
        QFile::remove(root + "Pictures/blue.jpg");
        QFile::remove(root + "Pictures/red.jpg");
    }

    Game g(true, root);
    auto& [rig, m, shown, colours, whileUp] = g;
    AppState& s = appState();
    if (damage == "broken a") {
        QFile f(root + "Pictures/zoo1/zoo10a.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a picture");
    }
    if (damage.startsWith("no zoo13"))
        QFile::remove(root + "Pictures/zoo1/zoo13.jpg"); // gone after the set was loaded
    s.CapitalKeyboard = damage.endsWith("capitals");
    if (damage == "user") {
        // A user's set of the same nine words, its files beside the word file.
        copyTree(root + "Pictures/zoo1/", root + "user/");
        copyTree(root + "Sounds/zoo1/", root + "user/");
        s.UserFileInUse = true;
        s.UserFileDir = root + "user/";
        for (int n = 0; n < 9; ++n) {
            s.PictureNumber[n] = int16_t(n);
            s.SoundNumber[n] = int16_t(n);
        }
    }
    g.begin();
    if (boxOpened == 18) {
        g.turn(0, 9); // won by Anna
        boxOpened = 0;
    } else if (boxOpened >= 0) {
        g.click(boxOpened);
        QCOMPARE(rig.sound.names(), QStringList{sound});
    } else {
        boxOpened = 4; // a covered box
    }
    PairBox* b = m.PictureBox[boxOpened];
    QCOMPARE(b->picturePath(), picture.isEmpty() ? QString() : root + picture);
    QCOMPARE(b->word(), word);
    if (middle.isValid()) {
        const QImage shot = b->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), middle);
    }
    // A box without its picture: the game goes on, and the word goes with the cover.
    if (!word.isEmpty()) {
        g.click(5);
        rig.advance(1700);
        QCOMPARE(shown.last(), QStringLiteral("Schade!|Ben spielt!| Bad luck! | Ben's turn."));
        QVERIFY(b->word().isEmpty());
        QCOMPARE(b->picturePath(), root + picture);
    }
}

void TestMemory::keyboardPlays()
{
    Game g(true);
    auto& [rig, m, shown, colours, whileUp] = g;
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    // At the button bar Tab walks the buttons only.
    m.Command1->setFocus();
    for (int i = 0; i < 10; ++i) {
        key(Qt::Key_Tab);
        QVERIFY(!qobject_cast<PairBox*>(QApplication::focusWidget()));
    }
    for (int16_t item : identity())
        rig.random.push(box(item));
    m.Command1->setFocus();
    key(Qt::Key_Space); // Beginnen
    QCOMPARE(QApplication::focusWidget(), m.Background);
    // Tab reaches the first box; Space turns it over, Tab goes on to the next, Enter turns that.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[0]);
    key(Qt::Key_Space);
    QCOMPARE(m.Rules.BoxState[0], int16_t(1));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[1]);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[2]);
    key(Qt::Key_Backtab);
    key(Qt::Key_Return);
    QCOMPARE(m.Rules.BoxState[1], int16_t(1));
    rig.advance(1700);
    QCOMPARE(shown.size(), 1);
    // Ben's turn: from the play area Tab finds the covered boxes again; won ones are passed by.
    QCOMPARE(QApplication::focusWidget(), m.Background);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[0]);
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[1]);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[9]);
    key(Qt::Key_Space);
    rig.advance(1720);
    QCOMPARE(m.Rules.BoxState[0], int16_t(2));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[1]);
    // A double click is one click, not a click on an open box; a later click on it beeps.
    doubleClick(m.PictureBox[3]);
    QCOMPARE(m.Rules.BoxState[3], int16_t(1));
    QCOMPARE(m.Rules.FirstBox, int16_t(3));
    QCOMPARE(rig.beeps, 0);
    g.click(3);
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(m.Rules.SecondBox, int16_t(-1));
    // A click does not take the focus; Stop with the focus on a box leaves it on Beginnen.
    QCOMPARE(QApplication::focusWidget(), m.PictureBox[1]);
    m.Command2->click();
    QCOMPARE(QApplication::focusWidget(), m.Command1);
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
