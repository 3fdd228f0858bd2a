// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "TestSupport.h"
#include "state/AppState.h"
#include "games/topic/Snap.h"
#include "games/topic/TopicGame.h"
#include "players/GetNames.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/Twips.h"

namespace {
// Opens the set-up as a topic game's start-up does: key fields for Snap only, OK disabled, the
// first name box cleared when there is no first player, then the start timer and the modal show.
void openNames(TestRig& rig, std::function<void(GetNames&)> handler, bool prepare = true)
{
    // The handler is handed to the rig before the modal show, so it is in place when the dialog
    // opens.
    rig.onModal<GetNames>(std::move(handler));
    GetNames& d = ui::screen<GetNames>();
    if (prepare) {
        // Game 1 is Snap, the only game here whose players also choose keys.
        const bool keys = appState().CurrentGame == 1;
        for (QWidget* w : {static_cast<QWidget*>(d.Label3), static_cast<QWidget*>(d.Label4),
                           static_cast<QWidget*>(d.TextBox[2]), static_cast<QWidget*>(d.TextBox[3])})
            w->setVisible(keys);
        // OK starts disabled; the dialog enables it once the entries are complete, as
        // onePlayerInSnap checks.
        d.Command1->setEnabled(false);
        // A known first player's name is left in its box.
        if (appState().PlayerNameA.isEmpty())
            d.TextBox[0]->clear();
    }
    // Timer2 is armed before the show; the handlers advance the rig by 20 to let it run.
    d.Timer2->arm();
    ui::showModal(&d);
}

// Players in AppState mean that the set-up was used before in this run, so one of its two
// choices is already made (the first opening of a run makes one and clears the boxes below).
void usedBefore()
{
    GetNames& d = ui::screen<GetNames>();
    (appState().TwoPlayers ? d.Option2 : d.Option1)->setChecked(true);
}

// Brings the dialog to the front, so that the focus moves as it does on screen.
void activate(GetNames& d)
{
    d.activateWindow();
    // QVERIFY in a void helper only returns from the helper, though the failure still counts for
    // the test.
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

// Opens the set-up as the frame does; the handler runs once the dialog is active and its start
// timer has filled it.
void openFilledNames(TestRig& rig, std::function<void(GetNames&)> handler)
{
    // The rig is captured by reference and the handler by value, so the handler lives as long as
    // the lambda handed to the rig.
    openNames(rig, [&rig, handler](GetNames& d) {
        activate(d);
        // Advancing by 20 lets the armed Timer2 fill the dialog before the handler looks at it.
        rig.advance(20);
        handler(d);
    });
}

// Letter is indexed by character code, so each character clicks its own button; a code past
// Letter's size or without a button fails the test.
void typeOnScreen(GetNames& d, const QString& text)
{
    for (QChar c : text) {
        const int n = c.unicode();
        QVERIFY2(n < int(d.Letter.size()) && d.Letter[n], qPrintable(QStringLiteral("no key for ") + c));
        d.Letter[n]->click();
    }
}

// Types on the real keyboard, letters beyond ASCII (umlauts) included.
void typeKeys(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // ASCII goes as a key with its character; any other character has no Qt key here, so it
        // goes as Key_unknown carrying its text alone.
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Returns 0 to 3 for the focused text box, 10 for OK (Command1), or -1 when the focus is
// elsewhere.
int focusedBox(const GetNames& d)
{
    for (int i = 0; i < 4; ++i)
        if (d.focusWidget() == d.TextBox[i])
            return i;
    return d.focusWidget() == d.Command1 ? 10 : -1;
}

// Codes of all on-screen keys: 0 is Enter, 1 and 2 move the cursor left and right, 3 deletes back,
// as the tests below use them; then blank, apostrophe, hyphen and a to z.
const QList<int> AllKeys{0, 1, 2, 3, 32, 39, 45, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106,
                         107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
} // namespace

// Data-driven slots run once per row of their _data function; each run starts with its own
// TestRig.
class TestPlayers : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningForMemory();
    void onePlayerInSnap();
    void capitals_data();
    void capitals();
    void onScreenEditing();
    void computerBoxTakesNothing();
    void keyBoxes();
    void takenKey_data();
    void takenKey();
    void enter_data();
    void enter();
    void cancel_data();
    void cancel();
    void keyboardButton();
    void reopeningRefillsFromAppState();
    void cancelRestoresChoices_data();
    void cancelRestoresChoices();
};

// Memory (game 2) opened for the first time in the run, with no players known.
void TestPlayers::firstOpeningForMemory()
{
    TestRig rig;
    enterGame(2);
    openFilledNames(rig, [&](GetNames& d) {
        // Neither choice was made before, so the opening makes "2 Spieler" and runs its handler.
        QVERIFY(d.Option2->isChecked());
        QVERIFY(appState().TwoPlayers);
        QCOMPARE(d.TextBox[1]->text(), QString());
        QVERIFY(d.TextBox[1]->isEnabled());
        QVERIFY(d.TextBox[3]->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(d.Label3), static_cast<QWidget*>(d.Label4),
                           static_cast<QWidget*>(d.TextBox[2]), static_cast<QWidget*>(d.TextBox[3])})
            QVERIFY(w->isHidden());
        // Focus starts in the first name box, and CurrentBox follows it.
        QCOMPARE(focusedBox(d), 0);
        QCOMPARE(d.CurrentBox, int16_t(0));
        QVERIFY(!d.Command1->isEnabled());
        // Without the on-screen keys the dialog is 2700 twips high and the key buttons are hidden.
        QCOMPARE(d.heightTwips(), 2700);
        QCOMPARE(d.height(), ui::twips(2700));
        QVERIFY(d.Letter[97]->isHidden());
        QCOMPARE(d.Command3->text(), QStringLiteral("Tastatur zeigen"));
        QCOMPARE(d.Command3->toolTip(), QStringLiteral(" Show keyboard "));

        // Typed in lower case, the name becomes "Anna Maria": the first letter of each word is
        // raised as it is typed.
        QTest::keyClicks(d.TextBox[0], QStringLiteral("anna maria"));
        // Return in the first name box of two-player Memory moves to the second box instead of
        // confirming.
        QTest::keyClick(d.TextBox[0], Qt::Key_Return);
        QCOMPARE(focusedBox(d), 1);
        QCOMPARE(d.CurrentBox, int16_t(1));
        QTest::keyClicks(d.TextBox[1], QStringLiteral("bob"));
        // OK becomes enabled only once both names hold text.
        QVERIFY(d.Command1->isEnabled());
        // Return from the last box with all entries complete confirms and hides the dialog.
        QTest::keyClick(d.TextBox[1], Qt::Key_Return);
        QVERIFY(d.isHidden());
    });
    const AppState& s = appState();
    QCOMPARE(s.PlayerNameA, QStringLiteral("Anna Maria"));
    QCOMPARE(s.PlayerNameB, QStringLiteral("Bob"));
    // Memory takes no keys, so both stay 0 and only the names are confirmed.
    QCOMPARE(s.PlayerKeyA, int16_t(0));
    QCOMPARE(s.PlayerKeyB, int16_t(0));
    QVERIFY(s.NamesConfirmed);
    QVERIFY(!s.KeysConfirmed);
    QVERIFY(!s.PlayersChanged);
}

// Snap against the computer: the second name and key are filled and locked, and the first player
// supplies a name and a key.
void TestPlayers::onePlayerInSnap()
{
    TestRig rig;
    enterGame(1);
    openFilledNames(rig, [&](GetNames& d) {
        QVERIFY(!d.TextBox[2]->isHidden());
        QTest::mouseClick(d.Option1, Qt::LeftButton);
        QVERIFY(!appState().TwoPlayers);
        QCOMPARE(d.TextBox[1]->text(), QStringLiteral("Der Computer"));
        QCOMPARE(d.TextBox[1]->toolTip(), QStringLiteral("Computer"));
        QVERIFY(!d.TextBox[1]->isEnabled());
        // The computer's key box shows "?", stored in AppState as code 63.
        QCOMPARE(d.TextBox[3]->text(), QStringLiteral("?"));
        QVERIFY(!d.TextBox[3]->isEnabled());
        QCOMPARE(focusedBox(d), 0);

        QTest::keyClicks(d.TextBox[0], QStringLiteral("tom"));
        // Return from the first name in one-player Snap skips the locked second name and goes to
        // box 2, the first key.
        QTest::keyClick(d.TextBox[0], Qt::Key_Return);
        QCOMPARE(focusedBox(d), 2);
        QVERIFY(!d.Command1->isEnabled());
        QTest::keyClicks(d.TextBox[2], QStringLiteral("k"));
        // A key typed in lower case is stored as its capital, and that last entry enables OK.
        QCOMPARE(d.TextBox[2]->text(), QStringLiteral("K"));
        QVERIFY(d.Command1->isEnabled());
        QTest::keyClick(d.TextBox[2], Qt::Key_Return);
        QVERIFY(d.isHidden());
    });
    const AppState& s = appState();
    QCOMPARE(s.PlayerNameA, QStringLiteral("Tom"));
    QCOMPARE(s.PlayerNameB, QStringLiteral("Der Computer"));
    QCOMPARE(s.PlayerKeyA, int16_t('K'));
    QCOMPARE(s.PlayerKeyB, int16_t(63));
    QVERIFY(s.NamesConfirmed);
    QVERIFY(s.KeysConfirmed);
    // Snap's name labels show the players with their keys, each score just right of its name.
    Snap& snap = ui::screen<Snap>();
    QCOMPARE(snap.PlayA->text(), QStringLiteral("Tom (K)"));
    QCOMPARE(snap.PlayB->text(), QStringLiteral("Der Computer (?)"));
    // Each score box sits 120 twips right of its label's right edge, so it moves with the label's
    // width.
    QCOMPARE(snap.ScoreBox[0]->x(), snap.PlayA->x() + snap.PlayA->width() + ui::twips(120));
    QCOMPARE(snap.ScoreBox[1]->x(), snap.PlayB->x() + snap.PlayB->width() + ui::twips(120));
}

// Rows compare the two keyboards: the real one raises a letter after a blank or hyphen only, the
// on-screen one also after an apostrophe and after "Mc".
void TestPlayers::capitals_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("keyboard: two names") << false << "anna maria" << "Anna Maria";
    QTest::newRow("keyboard: apostrophe") << false << "o'neil" << "O'neil";
    QTest::newRow("keyboard: Mc") << false << "mcdonald" << "Mcdonald";
    // A hyphen starts a word like a blank; umlauts and accents follow the rule of a to z.
    QTest::newRow("keyboard: hyphen") << false << "jean-luc" << "Jean-Luc";
    // Capitals typed are kept: a word's first letter is raised, no letter is lowered.
    QTest::newRow("keyboard: capitals kept") << false << "ANNA" << "ANNA";
    QTest::newRow("keyboard: umlauts") << false << QString::fromUtf8("jürgen özil") << QString::fromUtf8("Jürgen Özil");
    QTest::newRow("keyboard: umlaut after hyphen") << false << QString::fromUtf8("anna-über")
                                                   << QString::fromUtf8("Anna-Über");
    QTest::newRow("keyboard: accent") << false << QString::fromUtf8("élodie") << QString::fromUtf8("Élodie");
    // ß stays as typed at the start of a word.
    QTest::newRow("keyboard: ß has no capital") << false << QString::fromUtf8("ßa ßb") << QString::fromUtf8("ßa ßb");
    QTest::newRow("on screen: two names") << true << "anna maria" << "Anna Maria";
    QTest::newRow("on screen: apostrophe") << true << "o'neil" << "O'Neil";
    QTest::newRow("on screen: Mc") << true << "mcdonald" << "McDonald";
    QTest::newRow("on screen: hyphen") << true << "jean-luc" << "Jean-Luc";
    // Twenty-six letters typed on screen; the 25-character cap drops the last, z.
    QTest::newRow("at most 25 characters") << true << "abcdefghijklmnopqrstuvwxyz" << "Abcdefghijklmnopqrstuvwxy";
}

// Only the first name box is typed into, the focus must stay there, and Cancel (Command2) closes
// without confirming.
void TestPlayers::capitals()
{
    QFETCH(bool, onScreen);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestRig rig;
    enterGame(2);
    appState().ShowKeyboard = onScreen;
    openFilledNames(rig, [&](GetNames& d) {
        if (onScreen)
            typeOnScreen(d, typed);
        else
            typeKeys(d.TextBox[0], typed);
        QCOMPARE(d.TextBox[0]->text(), shown);
        QCOMPARE(focusedBox(d), 0);
        d.Command2->click();
    });
}

// Each cursor key does nothing at the end it cannot pass, and deleting back does nothing at the
// start.
void TestPlayers::onScreenEditing()
{
    TestRig rig;
    enterGame(2);
    appState().ShowKeyboard = true;
    openFilledNames(rig, [&](GetNames& d) {
        QLineEdit* box = d.TextBox[0];
        typeOnScreen(d, QStringLiteral("abc"));
        QCOMPARE(box->text(), QStringLiteral("Abc"));
        // Two moves left from 3, after "Abc", put the cursor at 1.
        d.Letter[1]->click();
        d.Letter[1]->click();
        QCOMPARE(box->cursorPosition(), 1);
        d.Letter[3]->click(); // deletes the character before the cursor
        // With "A" deleted, "b" stays lower case: a letter is raised only as it is typed.
        QCOMPARE(box->text(), QStringLiteral("bc"));
        QCOMPARE(box->cursorPosition(), 0);
        d.Letter[3]->click(); // nothing before the cursor
        d.Letter[1]->click(); // already at the start
        QCOMPARE(box->text(), QStringLiteral("bc"));
        QCOMPARE(box->cursorPosition(), 0);
        typeOnScreen(d, QStringLiteral("x")); // at the start of the name: a capital
        QCOMPARE(box->text(), QStringLiteral("Xbc"));
        // Typing x at 0 left the cursor at 1; moving right puts it at 2, between b and c.
        d.Letter[2]->click();
        typeOnScreen(d, QStringLiteral("y")); // within the name: as it is
        QCOMPARE(box->text(), QStringLiteral("Xbyc"));
        d.Letter[2]->click();
        d.Letter[2]->click(); // already at the end
        QCOMPARE(box->cursorPosition(), 4);
        // A selection is replaced by the letter.
        box->setSelection(1, 3);
        typeOnScreen(d, QStringLiteral("o"));
        QCOMPARE(box->text(), QStringLiteral("Xo"));
        QCOMPARE(focusedBox(d), 0);
        d.Command2->click();
    });
}

void TestPlayers::computerBoxTakesNothing()
{
    // The focus was in the second name box when "1 Spieler" was chosen: the on-screen keys do
    // not type into the computer's name, but its Enter still confirms.
    TestRig rig;
    enterGame(2);
    appState().ShowKeyboard = true;
    openFilledNames(rig, [&](GetNames& d) {
        d.TextBox[0]->setText(QStringLiteral("Anna"));
        d.TextBox[1]->setFocus();
        QCOMPARE(d.CurrentBox, int16_t(1));
        // Choosing one player fills and disables box 1, so the focus that was there moves to OK
        // (10).
        d.Option1->click();
        QCOMPARE(focusedBox(d), 10); // OK
        // With OK focused the on-screen letters type into no box.
        typeOnScreen(d, QStringLiteral("ab"));
        QCOMPARE(d.TextBox[1]->text(), QStringLiteral("Der Computer"));
        // Enter types nothing: the entries are complete, so it confirms.
        d.Letter[0]->click();
        QVERIFY(d.isHidden());
    });
    QCOMPARE(appState().PlayerNameA, QStringLiteral("Anna"));
    QCOMPARE(appState().PlayerNameB, QStringLiteral("Der Computer"));
    QVERIFY(appState().NamesConfirmed);
}

void TestPlayers::keyBoxes()
{
    TestRig rig;
    enterGame(1);
    appState().ShowKeyboard = true;
    openFilledNames(rig, [&](GetNames& d) {
        d.Option1->click();
        QLineEdit* key = d.TextBox[2];
        key->setFocus();
        // Only letters, as capitals; anything else is refused with a beep.
        for (const char* refused : {"1", "?", " ", "\xc3\xa4"})
            typeKeys(key, QString::fromUtf8(refused));
        QCOMPARE(key->text(), QString());
        QCOMPARE(rig.beeps, 4);
        QTest::keyClick(key, Qt::Key_Return); // incomplete: a beep
        QCOMPARE(rig.beeps, 5);
        QVERIFY(!d.isHidden());
        typeOnScreen(d, QStringLiteral("q"));
        QCOMPARE(key->text(), QStringLiteral("Q"));
        QTest::keyClicks(key, QStringLiteral("w")); // the box holds one key
        QCOMPARE(key->text(), QStringLiteral("Q"));
        // Backspace empties the box, so the next letter is taken without a beep.
        QTest::keyClick(key, Qt::Key_Backspace);
        QTest::keyClicks(key, QStringLiteral("w"));
        QCOMPARE(key->text(), QStringLiteral("W"));
        QCOMPARE(rig.beeps, 5);
        // The on-screen blank, apostrophe and hyphen are no keys either.
        key->clear();
        // Three on-screen keys refused, one beep each: 5 + 3 = 8.
        typeOnScreen(d, QStringLiteral(" '-"));
        QCOMPARE(key->text(), QString());
        QCOMPARE(rig.beeps, 8);
        d.Command2->click();
    });
}

// firstBox is the key box filled first, 2 for player A and 3 for player B; the other player then
// types the same key, and the message names its owner from AppState if known there, else from the
// name box, else as "The other player".
void TestPlayers::takenKey_data()
{
    QTest::addColumn<int>("firstBox");
    QTest::addColumn<QString>("nameInAppState");
    QTest::addColumn<QString>("nameInBox");
    QTest::addColumn<QString>("message");
    QTest::newRow("second key, first player's name typed") << 2 << "" << "Anna" << "Anna chose that key.";
    QTest::newRow("second key, first player known") << 2 << "Berta" << "Anna" << "Berta chose that key.";
    QTest::newRow("second key, no name") << 2 << "" << "" << "The other player chose that key.";
    QTest::newRow("first key, second player's name typed") << 3 << "" << "Bob" << "Bob chose that key.";
}

void TestPlayers::takenKey()
{
    QFETCH(int, firstBox);
    QFETCH(QString, nameInAppState);
    QFETCH(QString, nameInBox);
    QFETCH(QString, message);
    TestRig rig;
    AppState& s = appState();
    enterGame(1);
    (firstBox == 2 ? s.PlayerNameA : s.PlayerNameB) = nameInAppState;
    const int secondBox = firstBox == 2 ? 3 : 2;
    // Opened without activation; the handler still advances the rig so Timer2 fills the dialog
    // first.
    openNames(rig, [&](GetNames& d) {
        rig.advance(20);
        d.TextBox[firstBox == 2 ? 0 : 1]->setText(nameInBox);
        QTest::keyClicks(d.TextBox[firstBox], QStringLiteral("a"));
        QCOMPARE(d.TextBox[firstBox]->text(), QStringLiteral("A"));
        // The same letter in the other key box is refused with one beep and one message; that box
        // stays empty, the first key stays, and OK stays disabled.
        QTest::keyClicks(d.TextBox[secondBox], QStringLiteral("A"));
        QCOMPARE(rig.beeps, 1);
        QCOMPARE(rig.messages, QStringList{message});
        QCOMPARE(d.TextBox[secondBox]->text(), QString());
        QCOMPARE(d.TextBox[firstBox]->text(), QStringLiteral("A"));
        QVERIFY(!d.Command1->isEnabled());
        d.Command2->click();
    });
}

// Each row fills the enabled boxes, focuses one and presses Enter; focus is the box focused
// afterwards, -1 meaning the dialog confirmed and closed.
void TestPlayers::enter_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("two");
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("texts"); // name A, name B (two players), key A, key B
    QTest::addColumn<int>("focus");         // the box focused afterwards; -1: confirmed
    QTest::addColumn<int>("beeps");

    const QStringList none{"", "", "", ""};
    const QStringList onlyA{"Anna", "", "", ""};
    const QStringList onlyB{"", "Bob", "", ""};
    const QStringList names{"Anna", "Bob", "", ""};
    const QStringList keyA{"Anna", "Bob", "A", ""};
    const QStringList all{"Anna", "Bob", "A", "B"};
    // The real keyboard.
    QTest::newRow("keyboard, first name, Memory, two") << false << 2 << true << 0 << names << 1 << 0;
    QTest::newRow("keyboard, first name, Snap, two") << false << 1 << true << 0 << names << 2 << 0;
    QTest::newRow("keyboard, first name, Snap, one") << false << 1 << false << 0 << onlyA << 2 << 0;
    // An empty name box keeps the focus without a beep; one-player Memory has only the first name
    // to enter.
    QTest::newRow("keyboard, first name, Memory, one, empty") << false << 2 << false << 0 << none << 0 << 0;
    QTest::newRow("keyboard, first name, Memory, one, filled") << false << 2 << false << 0 << onlyA << -1 << 0;
    QTest::newRow("keyboard, second name, Snap") << false << 1 << true << 1 << all << 3 << 0;
    // With the second name filled but the first empty, Return sends the focus back to the first
    // box.
    QTest::newRow("keyboard, second name, Memory, incomplete") << false << 2 << true << 1 << onlyB << 0 << 0;
    QTest::newRow("keyboard, second name, Memory, complete") << false << 2 << true << 1 << names << -1 << 0;
    QTest::newRow("keyboard, first key, two") << false << 1 << true << 2 << keyA << 1 << 0;
    // An empty key box keeps the focus and beeps, which an empty name box does not.
    QTest::newRow("keyboard, first key, one, empty") << false << 1 << false << 2 << onlyA << 2 << 1;
    QTest::newRow("keyboard, second key, incomplete") << false << 1 << true << 3 << names << 3 << 1;
    QTest::newRow("keyboard, second key, complete") << false << 1 << true << 3 << all << -1 << 0;
    // The on-screen Enter confirms whenever the entries are complete.
    QTest::newRow("on screen, first name, Memory, two") << true << 2 << true << 0 << onlyA << 1 << 0;
    // The same complete names that move the real Return to box 1 make the on-screen Enter confirm.
    QTest::newRow("on screen, first name, Memory, two, complete") << true << 2 << true << 0 << names << -1 << 0;
    QTest::newRow("on screen, first name, Snap, two") << true << 1 << true << 0 << names << 2 << 0;
    QTest::newRow("on screen, first name, Snap, one") << true << 1 << false << 0 << onlyA << 2 << 0;
    QTest::newRow("on screen, first name, Memory, one, empty") << true << 2 << false << 0 << none << 0 << 0;
    QTest::newRow("on screen, first name, Memory, one, filled") << true << 2 << false << 0 << onlyA << -1 << 0;
    QTest::newRow("on screen, second name, Snap") << true << 1 << true << 1 << names << 3 << 0;
    QTest::newRow("on screen, second name, Memory, incomplete") << true << 2 << true << 1 << onlyB << 0 << 0;
    QTest::newRow("on screen, first key, two") << true << 1 << true << 2 << keyA << 1 << 0;
    QTest::newRow("on screen, first key, one, empty") << true << 1 << false << 2 << onlyA << 2 << 1;
    QTest::newRow("on screen, first key, one, filled") << true << 1 << false << 2 << keyA << -1 << 0;
    QTest::newRow("on screen, second key, incomplete") << true << 1 << true << 3 << names << 3 << 1;
    QTest::newRow("on screen, second key, complete") << true << 1 << true << 3 << all << -1 << 0;
}

void TestPlayers::enter()
{
    QFETCH(bool, onScreen);
    QFETCH(int, game);
    QFETCH(bool, two);
    QFETCH(int, box);
    QFETCH(QStringList, texts);
    QFETCH(int, focus);
    QFETCH(int, beeps);
    TestRig rig;
    enterGame(game);
    appState().TwoPlayers = two;
    appState().ShowKeyboard = onScreen;
    openFilledNames(rig, [&](GetNames& d) {
        // Only enabled boxes are set, so in one-player rows the computer's locked name and key
        // stay as the dialog filled them.
        for (int i = 0; i < 4; ++i)
            if (d.TextBox[i]->isEnabled())
                d.TextBox[i]->setText(texts[i]);
        d.TextBox[box]->setFocus();
        QCOMPARE(d.CurrentBox, int16_t(box));
        if (onScreen)
            d.Letter[0]->click();
        else
            QTest::keyClick(d.TextBox[box], Qt::Key_Return);
        QCOMPARE(rig.beeps, beeps);
        if (focus < 0) {
            QVERIFY(d.isHidden());
        } else {
            QVERIFY(!d.isHidden());
            QCOMPARE(focusedBox(d), focus);
            d.Command2->click();
        }
    });
    // NamesConfirmed is set only where Enter confirmed.
    QCOMPARE(appState().NamesConfirmed, focus < 0);
}

// quiet says whether Cancel leaves PlayersChanged unset and the current game's Timer3 unarmed; it
// holds only in rows whose names were confirmed before, keys too for Snap, and not in every such
// row.
void TestPlayers::cancel_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("players"); // names A and B, keys A and B
    QTest::addColumn<bool>("namesConfirmed");
    QTest::addColumn<bool>("keysConfirmed");
    QTest::addColumn<QString>("edit"); // what the player does before Cancel
    QTest::addColumn<bool>("quiet");

    const QStringList nobody{"", "", "", ""};
    const QStringList names{"Anna", "Bob", "", ""};
    const QStringList withKeys{"Anna", "Bob", "A", "B"};
    QTest::newRow("Snap, first set-up of the run") << 1 << nobody << false << false << "" << false;
    QTest::newRow("Snap, first set-up, entries typed") << 1 << nobody << false << false << "type" << false;
    QTest::newRow("Memory, first set-up") << 2 << nobody << false << false << "" << false;
    QTest::newRow("Guessing, first set-up") << 4 << nobody << false << false << "type" << false;
    QTest::newRow("Memory with names, a name box emptied") << 2 << names << true << false << "empty" << true;
    QTest::newRow("Connections with names") << 3 << names << true << false << "" << true;
    QTest::newRow("Connections, a name box emptied") << 3 << names << true << false << "empty" << false;
    QTest::newRow("Snap with names and keys, a box emptied") << 1 << withKeys << true << true << "empty" << true;
    QTest::newRow("Snap after Memory: no keys yet") << 1 << names << true << false << "" << false;
    QTest::newRow("Snap after Memory: keys typed") << 1 << names << true << false << "keys" << false;
}

void TestPlayers::cancel()
{
    QFETCH(int, game);
    QFETCH(QStringList, players);
    QFETCH(bool, namesConfirmed);
    QFETCH(bool, keysConfirmed);
    QFETCH(QString, edit);
    QFETCH(bool, quiet);
    TestRig rig;
    AppState& s = appState();
    enterGame(game);
    s.PlayerNameA = players[0];
    s.PlayerNameB = players[1];
    // A key is stored as the code of its letter, 0 when there is none.
    s.PlayerKeyA = players[2].isEmpty() ? 0 : int16_t(players[2][0].unicode());
    s.PlayerKeyB = players[3].isEmpty() ? 0 : int16_t(players[3][0].unicode());
    s.NamesConfirmed = namesConfirmed;
    s.KeysConfirmed = keysConfirmed;
    // A confirmed set-up counts as opened before, so one player-count choice is made ahead of the
    // opening.
    if (namesConfirmed)
        usedBefore();
    openNames(rig, [&](GetNames& d) {
        rig.advance(20);
        if (edit == QStringLiteral("empty"))
            d.TextBox[0]->clear();
        if (edit == QStringLiteral("type")) {
            QTest::keyClicks(d.TextBox[0], QStringLiteral("carl"));
            QTest::keyClicks(d.TextBox[1], QStringLiteral("dora"));
        }
        if (edit == QStringLiteral("type") || edit == QStringLiteral("keys")) {
            QTest::keyClicks(d.TextBox[2], QStringLiteral("c"));
            QTest::keyClicks(d.TextBox[3], QStringLiteral("d"));
        }
        // Command2 is Cancel; it is pressed whatever the edit.
        d.Command2->click();
    });
    // The game entered stays current after Cancel; a Cancel that is not quiet arms its Timer3 and
    // sets PlayersChanged.
    TopicGame* open = TopicGame::current();
    QVERIFY(open);
    QCOMPARE(s.PlayersChanged, !quiet);
    QCOMPARE(open->Timer3->isArmed(), !quiet);
    // What was typed is dropped.
    QCOMPARE(s.PlayerNameA, players[0]);
    QCOMPARE(s.PlayerNameB, players[1]);
    QCOMPARE(s.NamesConfirmed, namesConfirmed);
}

// Command3 shows and hides the on-screen keys; the dialog is 3885 twips high with them, 2700
// without, and ShowKeyboard follows each click.
void TestPlayers::keyboardButton()
{
    TestRig rig;
    enterGame(2);
    openFilledNames(rig, [&](GetNames& d) {
        d.TextBox[1]->setFocus();
        d.Command3->click();
        QCOMPARE(d.heightTwips(), 3885);
        QCOMPARE(d.height(), ui::twips(3885));
        for (int n : AllKeys)
            QVERIFY(!d.Letter[n]->isHidden());
        QVERIFY(appState().ShowKeyboard);
        QCOMPARE(d.Command3->text(), QStringLiteral("Tastatur verbergen"));
        QCOMPARE(d.Command3->toolTip(), QStringLiteral(" Hide Keyboard "));
        QCOMPARE(focusedBox(d), 1); // back where the player was typing

        d.Command3->click();
        QCOMPARE(d.heightTwips(), 2700);
        for (int n : AllKeys)
            QVERIFY(d.Letter[n]->isHidden());
        QVERIFY(!appState().ShowKeyboard);
        QCOMPARE(d.Command3->text(), QStringLiteral("Tastatur zeigen"));
        QCOMPARE(d.Command3->toolTip(), QStringLiteral(" Show Keyboard "));
        d.Command2->click();
    });
    // The next opening keeps the keys hidden, as ShowKeyboard now says.
    openNames(rig, [&](GetNames& d) {
        rig.advance(20);
        QCOMPARE(d.heightTwips(), 2700);
        d.Command2->click();
    });
    // With ShowKeyboard set before the opening, the dialog opens with its keys shown.
    appState().ShowKeyboard = true;
    openNames(rig, [&](GetNames& d) {
        rig.advance(20);
        QCOMPARE(d.heightTwips(), 3885);
        QVERIFY(!d.Letter[0]->isHidden());
        QCOMPARE(d.Command3->text(), QStringLiteral("Tastatur verbergen"));
        QCOMPARE(d.Command3->toolTip(), QStringLiteral(" Hide keyboard "));
        // The keys stand where the keyboard's table puts them.
        QCOMPARE(d.Letter[98]->geometry(), QRect(ui::twips(600), 0, ui::twips(585), ui::twips(525)));
        QCOMPARE(d.Letter[109]->pos(), QPoint(ui::twips(1170 + 585 * 10), 0));
        QCOMPARE(d.Letter[122]->pos(), QPoint(ui::twips(7020), ui::twips(525)));
        QCOMPARE(d.Letter[0]->geometry(), QRect(ui::twips(9360), 0, ui::twips(705), ui::twips(1050)));
        QCOMPARE(d.Letter[39]->toolTip(), QStringLiteral("apostrophe"));
        QCOMPARE(d.Picture2->geometry().top(), ui::twips(2640));
        d.Command2->click();
    });
}

void TestPlayers::reopeningRefillsFromAppState()
{
    TestRig rig;
    AppState& s = appState();
    enterGame(1);
    s.PlayerNameA = QStringLiteral("Anna");
    s.PlayerNameB = QStringLiteral("Bob");
    s.PlayerKeyA = 'A';
    s.PlayerKeyB = 'B';
    s.NamesConfirmed = s.KeysConfirmed = true;
    usedBefore();
    // The player moves player A's key to player B and cancels.
    openNames(rig, [&](GetNames& d) {
        rig.advance(20);
        QCOMPARE(d.TextBox[2]->text(), QStringLiteral("A"));
        QCOMPARE(d.TextBox[3]->text(), QStringLiteral("B"));
        QCOMPARE(focusedBox(d), 0);
        d.TextBox[2]->clear();
        d.TextBox[3]->clear();
        QTest::keyClicks(d.TextBox[3], QStringLiteral("a"));
        d.TextBox[0]->setText(QStringLiteral("Carl"));
        d.Command2->click();
    }, false);
    // Cancelling after these edits leaves PlayersChanged unset.
    QVERIFY(!s.PlayersChanged);
    // The next opening shows what AppState holds, without a false "chose that key".
    openNames(rig, [&](GetNames& d) {
        rig.advance(20);
        QCOMPARE(d.TextBox[0]->text(), QStringLiteral("Anna"));
        QCOMPARE(d.TextBox[2]->text(), QStringLiteral("A"));
        QCOMPARE(d.TextBox[3]->text(), QStringLiteral("B"));
        // OK is enabled at once, since the names and keys taken from AppState complete the
        // entries.
        QVERIFY(d.Command1->isEnabled());
        d.Command2->click();
    }, false);
    // No message or beep in either opening: the key moved and then cancelled does not count as
    // taken.
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.beeps, 0);
}

// Each row starts from two players or from play against the computer and switches the dialog to
// the other count.
void TestPlayers::cancelRestoresChoices_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("two");
    QTest::newRow("Snap, two players, 1 Spieler chosen") << 1 << true;
    QTest::newRow("Snap, against the computer, 2 Spieler chosen") << 1 << false;
    QTest::newRow("Memory, two players, 1 Spieler chosen") << 2 << true;
    QTest::newRow("Memory, against the computer, 2 Spieler chosen") << 2 << false;
}

// Cancel after choosing the other player count leaves players and count as they were, so the
// computer never plays under a child's name; the keyboard choice comes back too.
void TestPlayers::cancelRestoresChoices()
{
    QFETCH(int, game);
    QFETCH(bool, two);
    TestRig rig;
    enterGame(game);
    AppState& s = appState();
    s.TwoPlayers = two;
    s.PlayerNameA = QStringLiteral("Anna");
    s.PlayerNameB = two ? QStringLiteral("Ben") : QStringLiteral("Der Computer");
    s.PlayerKeyA = 'A';
    s.PlayerKeyB = two ? 'L' : '?';
    s.NamesConfirmed = s.KeysConfirmed = true;
    usedBefore();
    openFilledNames(rig, [&](GetNames& d) {
        (two ? d.Option1 : d.Option2)->click();
        d.Command3->click();
        d.Command2->click();
    });
    QCOMPARE(s.TwoPlayers, two);
    QVERIFY(!s.ShowKeyboard);
    QCOMPARE(s.PlayerNameB, two ? QStringLiteral("Ben") : QStringLiteral("Der Computer"));
    // Player B's key, L or the computer's "?", comes back as it was.
    QCOMPARE(s.PlayerKeyB, int16_t(two ? 'L' : '?'));
    QVERIFY(!s.PlayersChanged);
}

QTEST_MAIN(TestPlayers)
#include "tst_players.moc"
