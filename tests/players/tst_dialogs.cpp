// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QWindow>
#include <QTest>

#include "TestSupport.h"
#include "state/AppState.h"
#include "games/topic/Snap.h"
#include "help/Help.h"
#include "players/GetNames.h"
#include "players/Options.h"
#include "app/Menu.h"
#include "players/ResultDialogs.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/GetWords.h"
#include "wordsets/WordSet.h"

namespace {
// Registers the handler before showing, because the tests check results as soon as ui::showModal
// returns, so the handler has to drive and close the dialog itself. Games 1 to 7 map to the
// zero-based screens 0 to 6 of Menu::gameScreen, and any other value opens the options without
// picking a game screen. Timer1 is armed before showing, and every handler in this file advances
// the rig by 20 ms first, so that timer fires before anything is checked.
void openOptions(TestRig& rig, std::function<void(Options&)> handler)
{
    rig.onModal<Options>(std::move(handler));
    // The dialog asks the game that opened it what to offer.
    const int game = appState().CurrentGame;
    if (game >= 1 && game <= 7)
        Menu::gameScreen(game - 1);
    Options& d = ui::screen<Options>();
    d.Timer1->arm();
    ui::showModal(&d);
}

// Returns the top-left point that centres w on its screen, using integer halves. For example, a
// screen 1920 wide starting at 0 and a widget 400 wide give x = 760.
QPoint centredOnScreen(const QWidget& w)
{
    const QRect area = w.screen()->geometry();
    return {area.left() + (area.width() - w.width()) / 2, area.top() + (area.height() - w.height()) / 2};
}
} // namespace

// Qt Test runs each private slot as one test. A slot whose name ends in _data fills a table, and
// its partner slot runs once per row, reading the columns with QFETCH. Each test builds its own
// TestRig.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void snapDelays_data();
    void snapDelays();
    void sliderEnds();
    void twoPlayersLevel();
    void partsByGame_data();
    void partsByGame();
    void wordDisplay_data();
    void wordDisplay();
    void noteButton();
    void cancelChangesNothing();
    void okWritesOnlyWhatShows();
    void winGamePlacing();
    void winPointsWeiter();
    void winPointsLine();
    void memMatch();
    void waysOut_data();
    void waysOut();
    void disabledOkIsGrey();
    void messageBoxFrame_data();
    void messageBoxFrame();
};

// The slider holds 3500 minus the interval. The expected delay is a fixed share of the interval
// for each level: 1500 gives 1350, 900 and 525, which is 0.9, 0.6 and 0.35 of it. 1000 at level 1
// gives 900 and 2500 at level 3 gives 875, the same shares.
void TestDialogs::snapDelays_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("delay");
    QTest::newRow("default, Anfänger") << 1500 << 1 << 1350;
    QTest::newRow("default, Mittelmäßig") << 1500 << 2 << 900;
    QTest::newRow("default, Experte") << 1500 << 3 << 525;
    QTest::newRow("1001 ms, Experte: 3503.5 rounds to 3504") << 1001 << 3 << 350;
    QTest::newRow("1000 ms, Anfänger") << 1000 << 1 << 900;
    QTest::newRow("2500 ms, Experte") << 2500 << 3 << 875;
}

void TestDialogs::snapDelays()
{
    QFETCH(int, interval);
    QFETCH(int, level);
    QFETCH(int, delay);
    TestRig rig;
    AppState& s = appState();
    s.CurrentGame = 1;
    s.TwoPlayers = false;
    s.SnapInterval = int16_t(interval);
    // Opens game 1's options with the interval set. The slider reads reversed, so 1500 ms shows as
    // 2000. Clicking the level's radio button and then OK must write the level back and set both
    // Snap timers.
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QCOMPARE(d.HScroll1->value(), 3500 - interval);
        QVERIFY(d.Option2->isChecked()); // Difficulty starts at 2
        QRadioButton* options[] = {d.Option1, d.Option2, d.Option3};
        // level runs from 1 to 3, so it indexes the array from zero. The click lands 5 pixels in
        // from the corner, on the button itself.
        QTest::mouseClick(options[level - 1], Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(options[level - 1]->isChecked());
        d.Command1->click();
        QVERIFY(d.isHidden());
    });
    // The interval comes back as it went in because the slider was not moved, and Snap's Timer4
    // must hold the delay from the table for this level.
    QCOMPARE(int(s.Difficulty), level);
    QCOMPARE(int(s.SnapInterval), interval);
    Snap& snap = ui::screen<Snap>();
    QCOMPARE(snap.Timer1->interval(), interval);
    QCOMPARE(snap.Timer4->interval(), delay);
}

void TestDialogs::sliderEnds()
{
    TestRig rig;
    appState().CurrentGame = 1;
    // Each pass drives the slider to one end with the keyboard and checks that the stored interval
    // is the mirror value. Home gives 1000 on the slider and 2500 ms, and End gives 2500 and 1000
    // ms.
    for (int end : {1000, 2500}) {
        openOptions(rig, [&](Options& d) {
            rig.advance(20);
            QCOMPARE(d.HScroll1->minimum(), 1000);
            QCOMPARE(d.HScroll1->maximum(), 2500);
            QCOMPARE(d.HScroll1->singleStep(), 30);
            QCOMPARE(d.HScroll1->pageStep(), 200);
            // Slow on the left, fast on the right.
            QTest::keyClick(d.HScroll1, end == 1000 ? Qt::Key_Home : Qt::Key_End);
            QCOMPARE(d.HScroll1->value(), end);
            d.Command1->click();
        });
        QCOMPARE(int(appState().SnapInterval), 3500 - end);
        QCOMPARE(ui::screen<Snap>().Timer1->interval(), 3500 - end);
    }
}

void TestDialogs::twoPlayersLevel()
{
    TestRig rig;
    AppState& s = appState();
    s.CurrentGame = 2;
    s.TwoPlayers = true;
    s.Difficulty = 1;
    // With two players the level buttons are all unchecked and disabled. OK still writes level 3
    // and a Snap delay of 525, the level 3 share of 1500 seen in snapDelays.
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        for (QRadioButton* b : {d.Option1, d.Option2, d.Option3}) {
            QVERIFY(!b->isChecked());
            QVERIFY(!b->isEnabled());
        }
        d.Command1->click();
    });
    QCOMPARE(s.Difficulty, int16_t(3));
    QCOMPARE(ui::screen<Snap>().Timer4->interval(), 525);
    // Back with one player, the stored level 3 shows checked and the buttons can be used again.
    // Cancel then leaves the state alone.
    s.TwoPlayers = false;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QVERIFY(d.Option3->isChecked());
        QVERIFY(d.Option1->isEnabled());
        d.Command2->click();
    });
}

// One row per game. Each column says whether a part of the options dialog is shown (for level,
// whether it is enabled): the speed slider frame, word display, letter case, keyboard box, Note
// button and level buttons.
void TestDialogs::partsByGame_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("wordDisplay");
    QTest::addColumn<bool>("letterCase");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("level");
    QTest::newRow("1 Snap") << 1 << true << false << true << false << false << true;
    QTest::newRow("2 Memory") << 2 << false << false << true << false << false << true;
    QTest::newRow("3 Connections") << 3 << false << true << true << false << false << true;
    QTest::newRow("4 Guessing") << 4 << false << true << true << true << true << true;
    QTest::newRow("5 Millionaire") << 5 << false << false << false << false << false << false;
    QTest::newRow("6 Hangman") << 6 << false << false << true << false << false << false;
    QTest::newRow("7 Jigsaw") << 7 << false << false << true << true << true << false;
}

void TestDialogs::partsByGame()
{
    QFETCH(int, game);
    QFETCH(bool, speed);
    QFETCH(bool, wordDisplay);
    QFETCH(bool, letterCase);
    QFETCH(bool, keyboard);
    QFETCH(bool, note);
    QFETCH(bool, level);
    TestRig rig;
    appState().CurrentGame = int16_t(game);
    appState().TwoPlayers = false;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QCOMPARE(!d.Frame2->isHidden(), speed);
        QCOMPARE(!d.Picture2->isHidden(), wordDisplay);
        QCOMPARE(!d.Picture1->isHidden(), letterCase);
        QCOMPARE(!d.Check3->isHidden(), keyboard);
        // isVisibleTo counts the Note button as visible only if it would show once the dialog is
        // shown, taking every parent up to the dialog into account.
        QCOMPARE(d.Command3->isVisibleTo(&d), note);
        for (QRadioButton* b : {d.Option1, d.Option2, d.Option3})
            QCOMPARE(b->isEnabled(), level);
        QVERIFY(d.Option2->isChecked()); // the level shows even where it cannot be changed
        // Every game's options open with the focus on OK.
        QCOMPARE(d.focusWidget(), d.Command1);
        d.Command2->click();
    });
}

// For Connections the first choice hides used words, while for guessing the first choice shows the
// words. The tooltips carry English text padded with spaces.
void TestDialogs::wordDisplay_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("firstChoice");
    QTest::addColumn<QStringList>("texts"); // Option4 caption and tip, Option5 caption and tip
    const QStringList connections{QString::fromUtf8(" Gebrauchten Wörter verstecken"), " Hide used words ",
                                  QString::fromUtf8(" Gebrauchten Wörter zeigen"), " Keep used words "};
    const QStringList guessing{QString::fromUtf8(" Die Wörter zeigen"), " Show the words ",
                               QString::fromUtf8(" Die Wörter verstecken"), " Hide the words "};
    QTest::newRow("Connections, first choice") << 3 << true << connections;
    QTest::newRow("Connections, second choice") << 3 << false << connections;
    QTest::newRow("Guessing, first choice") << 4 << true << guessing;
    QTest::newRow("Guessing, second choice") << 4 << false << guessing;
}

void TestDialogs::wordDisplay()
{
    QFETCH(int, game);
    QFETCH(bool, firstChoice);
    QFETCH(QStringList, texts);
    TestRig rig;
    appState().CurrentGame = int16_t(game);
    // WordListOption true means Option4 is checked, and false means Option5. The test clicks the
    // other button and then OK, so the stored choice must flip.
    appState().WordListOption = firstChoice;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QCOMPARE(QStringList({d.Option4->text(), d.Option4->toolTip(), d.Option5->text(), d.Option5->toolTip()}), texts);
        QCOMPARE(d.Option4->isChecked(), firstChoice);
        QCOMPARE(d.Option5->isChecked(), !firstChoice);
        (firstChoice ? d.Option5 : d.Option4)->click();
        d.Command1->click();
    });
    QCOMPARE(appState().WordListOption, !firstChoice);
}

void TestDialogs::noteButton()
{
    TestRig rig;
    appState().CurrentGame = 4;
    // The Note handler is registered first because Note opens from inside the options handler. The
    // note must sit at the options' corner plus 1620 by 900 twips.
    rig.onModal<Note>([&](Note& note) {
        const Options& options = ui::screen<Options>();
        QCOMPARE(note.pos(), options.pos() + QPoint(ui::twips(1620), ui::twips(900)));
        QVERIFY(note.Label1->text().startsWith(
            QStringLiteral("Only the on-screen keyboard will be affected by your choice here.  The words")));
        note.Command1->click();
    });
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QCOMPARE(d.Command3->text(), QStringLiteral("Note"));
        d.Command3->click();
        QVERIFY(!d.isHidden()); // back in the options after the note
        d.Command2->click();
    });
    // modalsShown lists the dialogs in the order they were shown, so Note after Options shows that
    // it opened from within them.
    QCOMPARE(rig.modalsShown, (QStringList{"Options", "Note"}));
    // Memory's options, opened after the guessing game's, have no note.
    appState().CurrentGame = 2;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QVERIFY(d.Command3->isHidden());
        QVERIFY(d.Check3->isHidden());
        QVERIFY(d.Picture2->isHidden());
        d.Command2->click();
    });
}

void TestDialogs::cancelChangesNothing()
{
    TestRig rig;
    AppState& s = appState();
    s.CurrentGame = 1;
    s.TwoPlayers = false;
    Snap& snap = ui::screen<Snap>();
    // Timer4's delay is read before the dialog opens, so any change that Cancel let through would
    // show against it.
    const int delay = snap.Timer4->interval();
    // Slider, level and letter case are all changed and then cancelled. The state must keep 1500
    // ms, level 2 and CapitalKeyboard false, and neither Snap timer may move.
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        d.HScroll1->setValue(2500);
        d.Option3->click();
        d.Option6->click();
        d.Command2->click();
        QVERIFY(d.isHidden());
    });
    QCOMPARE(s.SnapInterval, int16_t(1500));
    QCOMPARE(s.Difficulty, int16_t(2));
    QVERIFY(!s.CapitalKeyboard);
    QCOMPARE(snap.Timer1->interval(), 1500);
    QCOMPARE(snap.Timer4->interval(), delay);
}

void TestDialogs::okWritesOnlyWhatShows()
{
    TestRig rig;
    AppState& s = appState();
    // Millionaire shows no letter case, Memory no word display and no keyboard box: what their
    // hidden buttons hold is not written.
    s.CurrentGame = 5;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        d.Option6->setChecked(true);
        d.Command1->click();
    });
    // Option6 was set while Millionaire hides the letter-case part, so CapitalKeyboard stays
    // false.
    QVERIFY(!s.CapitalKeyboard);
    s.CurrentGame = 2;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        d.Option5->setChecked(true);
        d.Check3->setChecked(true);
        d.Option6->click();
        d.Command1->click();
    });
    // In Memory, Option5 checked would have meant WordListOption false, and Check3 would have
    // switched the keyboard on. Both parts are hidden, so neither is written, but the shown letter
    // case (Option6) is.
    QVERIFY(s.WordListOption);
    QVERIFY(!s.ShowKeyboard);
    QVERIFY(s.CapitalKeyboard);
    // The jigsaw's options show the keyboard switched on in the player set-up.
    s.ShowKeyboard = true;
    s.CurrentGame = 7;
    openOptions(rig, [&](Options& d) {
        rig.advance(20);
        QVERIFY(d.Check3->isChecked());
        QVERIFY(d.Option6->isChecked());
        // Unticking the box and choosing Option7 must store the keyboard as off and
        // CapitalKeyboard as false.
        d.Check3->click();
        d.Option7->click();
        d.Command1->click();
    });
    QVERIFY(!s.ShowKeyboard);
    QVERIFY(!s.CapitalKeyboard);
}

void TestDialogs::winGamePlacing()
{
    TestRig rig;
    WinGame& win = ui::screen<WinGame>();
    // The dialog is 3945 by 2340 twips and starts out centred on its screen.
    QCOMPARE(win.size(), QSize(ui::twips(3945), ui::twips(2340)));
    const QPoint centred = centredOnScreen(win);
    QCOMPARE(win.pos(), centred);
    Snap& game = ui::screen<Snap>();
    // The game window is moved first, so the expected points come from backgroundPointOnScreen at
    // the game's current place.
    game.move(40, 30);

    // A caller that sets only the top keeps the left where it was: centred at the first use.
    win.placeTopOver(game, 4140);
    QCOMPARE(win.pos(), QPoint(centred.x(), game.backgroundPointOnScreen(0, 4140).y()));
    // Centred over a point of the play area.
    win.placeCentredOver(game, 6960, 4980);
    const QPoint point = game.backgroundPointOnScreen(6960, 4980);
    // placeCentredOver centres only horizontally: x is the point minus half the width, and the top
    // sits at the point itself.
    QCOMPARE(win.pos(), QPoint(point.x() - win.width() / 2, point.y()));
    // Both edges.
    win.placeOver(game, 5160, 6060);
    QCOMPARE(win.pos(), game.backgroundPointOnScreen(5160, 6060));
    const int left = win.x();
    win.placeTopOver(game, 4140);
    // placeOver set the left to the game's 5160-twip point, and placing only the top again must
    // keep that left.
    QCOMPARE(win.x(), left);

    // The texts, colour and font size are the last caller's.
    win.Label2->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true));
    win.Label2->setText(QStringLiteral("Du hast 1000 Euro gewonnen."));
    rig.onModal<WinGame>([](WinGame& d) { d.Command1->click(); });
    // Shown modally and closed with its button, the dialog must keep the caller's text and
    // wrapping. The 12 passed to ui::screenFont is expected to come out as a 16-pixel font.
    ui::showModal(&win);
    QCOMPARE(win.Label2->text(), QStringLiteral("Du hast 1000 Euro gewonnen."));
    QVERIFY(win.Label2->wordWrap());
    QCOMPARE(win.Label2->font().pixelSize(), 16);
}

void TestDialogs::winPointsWeiter()
{
    TestRig rig;
    AppState& s = appState();
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
    // Sets up game 1 in the middle of a round: both players on 25 points, in the flash phase, with
    // two words and the first picture showing, and the game window disabled.
    Snap& snap = static_cast<Snap&>(enterGame(1));
    snap.Rules.PointsA = 25;
    snap.Rules.PointsB = 25;
    snap.Rules.FlashPhase = true;
    snap.WordBox[0]->setText(QStringLiteral("der Löwe"));
    snap.WordBox[1]->setText(QStringLiteral("der Tiger"));
    ui::loadPicture(snap.Image1[0], media::wordPicturePath(0), ui::Fit::Natural);
    snap.setEnabled(false);

    WinPoints& points = ui::screen<WinPoints>();
    QCOMPARE(points.Command1->text(), QStringLiteral("Weiter"));
    QCOMPARE(points.Command1->toolTip(), QStringLiteral(" Continue "));
    rig.onModal<WinPoints>([](WinPoints& d) { d.Command1->click(); });
    // Pressing Weiter must end the flash phase, re-enable the game, blank both words and the
    // picture, and arm Timer1 at 100 ms.
    ui::showModal(&points);

    QVERIFY(!snap.Rules.FlashPhase);
    QVERIFY(snap.isEnabled());
    QCOMPARE(snap.WordBox[0]->text(), QString());
    QCOMPARE(snap.WordBox[1]->text(), QString());
    QCOMPARE(ui::picturePath(snap.Image1[0]), QString());
    QVERIFY(snap.Timer1->isArmed());
    QCOMPARE(snap.Timer1->interval(), 100);
    // The next picture comes 100 ms later, on the left.
    rig.advance(99);
    QCOMPARE(snap.WordBox[0]->text(), QString());
    rig.advance(1);
    QVERIFY(!snap.WordBox[0]->text().isEmpty());
    QCOMPARE(snap.WordBox[1]->text(), QString());
}

void TestDialogs::winPointsLine()
{
    TestRig rig;
    WinPoints& points = ui::screen<WinPoints>();
    QCOMPARE(points.pos(), centredOnScreen(points));
    rig.onModal<WinPoints>([](WinPoints& d) { d.hide(); });
    // Short or long, the line stands centred in the dialog and is never cut off.
    for (const char* text : {"Al gewinnt!", "Anna gewinnt!", "Der Computer gewinnt!",
                             "Maximilian-Alexander Schmidt gewinnt!"}) {
        points.Label2->setText(QString::fromUtf8(text));
        ui::showModal(&points);
        // The centres are compared with a tolerance of one pixel, because halving an odd width
        // rounds.
        QVERIFY2(qAbs(points.Label2->geometry().center().x() - points.rect().center().x()) <= 1, text);
        QVERIFY(points.Label2->x() >= 0);
        QVERIFY(points.Label2->x() + points.Label2->width() <= points.width());
        // A label narrower than its size hint would clip its text.
        QVERIFY(points.Label2->width() >= points.Label2->sizeHint().width());
    }
}

void TestDialogs::memMatch()
{
    TestRig rig;
    // MemMatch opens centred with its fixed texts and is hidden once Continue is clicked.
    MemMatch& match = ui::screen<MemMatch>();
    QCOMPARE(match.pos(), centredOnScreen(match));
    QCOMPARE(match.Label2->text(), QStringLiteral("Have another go !"));
    QCOMPARE(match.Command1->text(), QStringLiteral("Continue"));
    rig.onModal<MemMatch>([](MemMatch& d) { d.Command1->click(); });
    ui::showModal(&match);
    QVERIFY(match.isHidden());
}

void TestDialogs::waysOut_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("how");
    // Eight dialogs times two ways out make sixteen rows, each named after both, for example
    // "Options, Escape".
    for (const char* dialog : {"GetWords", "GetNames", "Options", "Note", "Help", "WinGame", "WinPoints", "MemMatch"})
        for (const char* how : {"Escape", "window manager's close"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(dialog, how))) << dialog << how;
}

void TestDialogs::waysOut()
{
    // Every dialog: no minimise or maximise button, above the window that opened it, back at
    // once when minimised on its own, and Escape and the window manager's close do what its
    // Cancel, Close or only button does.
    QFETCH(QString, dialog);
    QFETCH(QString, how);
    TestRig rig;
    AppState& s = appState();
    // Every row starts from game 1 with a loaded topic and Snap shown, so Snap is the window each
    // dialog must stand over.
    s.CurrentGame = 1;
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
    Snap& snap = ui::screen<Snap>();
    snap.show();

    // before prepares a dialog the way its caller would, arming the timer the dialog sets itself
    // up with. effect, when set, checks what leaving must have done; it stays empty for dialogs
    // whose way out only hides them.
    std::function<void()> before = [] {};
    std::function<void()> effect;
    QWidget* d = nullptr;
    if (dialog == "GetWords") {
        d = &ui::screen<GetWords>();
        before = [] { ui::screen<GetWords>().Timer1->arm(); };
        effect = [&] { QVERIFY(s.TopicCancelled); };
    } else if (dialog == "GetNames") {
        d = &ui::screen<GetNames>();
        before = [] { ui::screen<GetNames>().Timer2->arm(); };
        // The first set-up of a run, cancelled: back to the menu.
        effect = [&] {
            QVERIFY(s.PlayersChanged);
            QVERIFY(snap.Timer3->isArmed());
        };
    } else if (dialog == "Options") {
        d = &ui::screen<Options>();
        before = [] {
            ui::screen<Options>().Timer1->arm();
            // The slider is moved before the dialog shows, so a way out that wrote it would leave
            // 1000 ms instead of 1500.
            ui::screen<Options>().HScroll1->setValue(2500);
        };
        effect = [&] {
            QCOMPARE(s.SnapInterval, int16_t(1500));
            QCOMPARE(snap.Timer1->interval(), 1500);
        };
    } else if (dialog == "Note") {
        d = &ui::screen<Note>();
    } else if (dialog == "Help") {
        d = &ui::screen<Help>();
        before = [] { ui::screen<Help>().Timer1->arm(); };
    } else if (dialog == "WinGame") {
        d = &ui::screen<WinGame>();
    } else if (dialog == "WinPoints") {
        d = &ui::screen<WinPoints>();
        // The game is disabled as it is while WinPoints is up, so re-enabling shows that the
        // Weiter action ran.
        snap.setEnabled(false);
        // Weiter: the game goes on 100 ms later.
        effect = [&] {
            QVERIFY(snap.isEnabled());
            QVERIFY(snap.Timer1->isArmed());
            QCOMPARE(snap.Timer1->interval(), 100);
        };
    } else {
        d = &ui::screen<MemMatch>();
    }

    const Qt::WindowFlags flags = d->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The test requires Qt::Tool with neither the minimise nor the maximise hint. windowType
    // compares only the type bits of the flags.
    QCOMPARE(d->windowType(), Qt::Tool);

    // The handler is keyed by class name, so one lambda serves every dialog.
    rig.onModal(QString::fromLatin1(d->metaObject()->className()), [&](QWidget* w) {
        rig.advance(20);
        QVERIFY(w->windowHandle());
        // The window handle's transientParent must be Snap's, which ties the dialog to the window
        // it stands over.
        QCOMPARE(w->windowHandle()->transientParent(), snap.windowHandle());
        // After the dialog is minimised and events are processed, it must already be restored and
        // visible.
        w->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QVERIFY(!(w->windowState() & Qt::WindowMinimized));
        QVERIFY(!w->isHidden());
        if (how == "Escape") {
            // Wherever the focus is: the dialog's own focus, or a control in it.
            QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(focus, Qt::Key_Escape);
        } else {
            // What the window manager's close delivers to the dialog.
            QCloseEvent close;
            // Marking the event spontaneous makes it reach the dialog as if it came from the
            // window system rather than from code.
            QSpontaneKeyEvent::setSpontaneous(&close);
            qApp->notify(w, &close);
        }
        QVERIFY(w->isHidden());
    });
    before();
    ui::showModal(d);
    // Exactly one modal was shown, so leaving did not open a further dialog.
    QCOMPARE(rig.modalsShown.size(), 1);
    if (effect)
        effect();
}

void TestDialogs::disabledOkIsGrey()
{
    // A disabled OK is grey all over, not only its text, so it plainly cannot be pressed.
    TestRig rig;
    // With game 2 set, GetNames opens with OK disabled, and filling both name boxes must enable
    // it.
    appState().CurrentGame = 2;
    rig.onModal<GetNames>([&](GetNames& d) {
        rig.advance(20);
        QVERIFY(!d.Command1->isEnabled());
        const QImage shot = d.Command1->grab().toImage();
        // The pixel sampled sits at the middle of the width, three rows from the top, on the
        // button face rather than its text. Equal red, green and blue means grey.
        const QColor middle = shot.pixelColor(shot.width() / 2, 3);
        QVERIFY2(middle.red() == middle.green() && middle.green() == middle.blue(), qPrintable(middle.name()));
        d.TextBox[0]->setText(QStringLiteral("Anna"));
        d.TextBox[1]->setText(QStringLiteral("Ben"));
        QVERIFY(d.Command1->isEnabled());
        const QImage enabled = d.Command1->grab().toImage();
        // Once enabled, the same pixel must be exactly the colour given to ui::bgr.
        QCOMPARE(enabled.pixelColor(enabled.width() / 2, 3), ui::bgr(0x00C0C000));
        d.Command2->click();
    });
    GetNames& names = ui::screen<GetNames>();
    // Timer2 is armed as the caller would do before showing, the same as in waysOut.
    names.Timer2->arm();
    ui::showModal(&names);
}

void TestDialogs::messageBoxFrame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("window manager's close") << "close";
}

void TestDialogs::messageBoxFrame()
{
    // The program's message box is framed like its other dialogs: no minimise or maximise
    // button, and each way out ends it.
    QFETCH(QString, how);
    // With empty hooks, ui::messageBox shows a real QMessageBox rather than a test double, so its
    // frame can be checked.
    ui::setSystemHooks({}); // the real message box
    bool checked = false;
    // A zero-delay timer runs once the box's own event loop is turning, so it finds the box as the
    // active modal widget. A failed QVERIFY only returns from the lambda, hence the checked flag
    // read afterwards.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowType(), Qt::Tool);
        QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        checked = true;
        if (how == "OK") {
            box->button(QMessageBox::Ok)->click();
        } else if (how == "Escape") {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        } else {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            qApp->notify(box, &close);
        }
    });
    // A failure above leaves the box open: it is closed all the same, so the test ends.
    QTimer::singleShot(2000, [] {
        // Any widget still modal after two seconds is closed.
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    ui::messageBox(QStringLiteral("Die Datei fehlt."));
    // checked shows that the checks inside the timer ran to the end, and no modal widget may
    // remain once the box has gone.
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
