// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/GetNames.h"

#include <QKeyEvent>

#include "state/Record.h"
#include "state/AppState.h"
#include "state/Settings.h"
#include "frame/GameScreen.h"
#include "players/ChooseLearner.h"
#include "ui/DialogFrame.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "ui/Scale.h"
#include "wordsets/Cp1252.h"
#include "ui/Label.h"

namespace {
constexpr uint32_t ButtonColour = 0x00C0C000;
// Twips on Picture2: two rows of 525 take 1050 of its 1080 height.
constexpr int KeyWidth = 585;
constexpr int KeyHeight = 525;
// The same text as TurnRules::ComputerName, which is how the games tell the computer player.
const QString Computer = QStringLiteral("Der Computer");

QFont dialogFont() { return ui::screenFont(QStringLiteral("Comic Sans MS"), 12, true); }

// adjustSize fits the label to its caption, so only its position is given.
QLabel* label(QWidget* parent, const char* caption, const char* tip, int left, int top)
{
    auto* l = new ui::Label(QString::fromUtf8(caption), parent);
    l->setToolTip(QString::fromUtf8(tip));
    l->setFont(dialogFont());
    l->adjustSize();
    ui::moveTo(l, left, top);
    return l;
}

QRadioButton* option(QWidget* parent, const char* caption, const char* tip, int left, int top)
{
    auto* o = new QRadioButton(QString::fromUtf8(caption), parent);
    o->setToolTip(QString::fromUtf8(tip));
    o->setFont(dialogFont());
    o->adjustSize();
    ui::moveTo(o, left, top);
    return o;
}

// The on-screen keys, in the order they are shown.
constexpr int KeyIndices[] = {0, 1, 2, 3, 32, 39, 45, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106,
                              107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122};
} // namespace

GetNames::GetNames()
{
    ui::makeDialog(this, [this] { cancelClicked(); });
    setWindowTitle(QStringLiteral("Lexikatz"));
    ui::setBackColor(this, ui::bgr(0x00E0E0E0));
    setFont(dialogFont());

    Frame1 = new QGroupBox(this);
    ui::place(Frame1, 120, 120, 2175, 1335);
    Option1 = option(Frame1, " 1 Spieler", " 1 player ", 240, 240);
    Option2 = option(Frame1, " 2 Spieler", " 2 players ", 240, 720);

    Label1 = label(this, "Name des ersten Spielers?", " Name of first player? ", 2640, 240);
    Label3 = label(this, "Taste?", " Key? ", 4800, 840);
    Label2 = label(this, "Name des zweiten Spielers?", " Name of second player? ", 2520, 1500);
    Label4 = label(this, "Taste?", " Key? ", 4800, 2100);
    Label5 = label(this, "(höchstens 25 Buchstaben)", " A name has at most 25 letters ", 7560, 780);
    Label5->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 9.75, true));
    Label5->adjustSize();

    struct BoxPlace {
        int left, top, width, maxLength;
    };
    // Boxes 0 and 1 are the names of players A and B, boxes 2 and 3 their one-letter keys; each
    // key box sits on the row below its player's name.
    const BoxPlace places[4] = {{5760, 240, 4335, ChooseLearner::NameLength}, {5760, 1440, 4335, ChooseLearner::NameLength}, {5760, 840, 615, 1}, {5760, 2040, 615, 1}};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(this);
        box->setFont(dialogFont());
        box->setMaxLength(places[i].maxLength);
        QPalette white = box->palette();
        white.setColor(QPalette::Base, Qt::white);
        box->setPalette(white);
        ui::place(box, places[i].left, places[i].top, places[i].width, 495);
        if (i >= 2) {
            box->setAlignment(Qt::AlignCenter);
            // A key box takes letters from the keyboard only, never a pasted or dropped text.
            box->setContextMenuPolicy(Qt::NoContextMenu);
            box->setAcceptDrops(false);
        }
        // The filter sends each box's key presses to nameBoxKey or keyBoxKey and records which box
        // has the focus.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, i] { textChanged(i); });
        TextBox[i] = box;
    }

    Command3 = new ui::Button(this, QStringLiteral("Tastatur verbergen"), QStringLiteral(" Keyboard "), ButtonColour,
                              12, 120, 1920, 2415, 495);
    Command1 = new ui::Button(this, QStringLiteral("OK"), QString(), ButtonColour, 12, 7080, 2040, 1215, 495);
    Command2 = new ui::Button(this, QStringLiteral("Cancel"), QString(), ButtonColour, 12, 8640, 2040, 1215, 495);
    Command1->greyWhenDisabled();
    connect(Command1, &QPushButton::clicked, this, &GetNames::okClicked);
    connect(Command2, &QPushButton::clicked, this, &GetNames::cancelClicked);
    connect(Command3, &QPushButton::clicked, this, &GetNames::keyboardButton);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseOnePlayer();
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseTwoPlayers();
    });

    Picture2 = new QWidget(this);
    ui::place(Picture2, 120, 2640, 10245, 1080);
    // A key's code is both its index in Letter and the case letterClicked handles; every key
    // starts hidden until showKeyboard.
    auto key = [this](int n, const QString& face, const char* tip, double points, int left, int top, int w, int h) {
        auto* k = ui::keyButton(Picture2, face, QString::fromUtf8(tip), points, left, top, w, h);
        k->hide();
        connect(k, &QPushButton::clicked, this, [this, n] { letterClicked(n); });
        Letter[n] = k;
    };
    // Upper row: a at 0, b at 600, c at 1170, then 585 apart, so m (109) sits at 1170 + 585 × 10 =
    // 7020 and ends at 7605, where the apostrophe starts. Lower row: n at 0 up to z at 585 × 12 =
    // 7020.
    for (int n = 97; n <= 122; ++n) {
        const QString face = QString(QChar(char16_t(n)));
        if (n <= 109)
            key(n, face, "", 15.75, n == 97 ? 0 : n == 98 ? 600 : 1170 + KeyWidth * (n - 99), 0, KeyWidth, KeyHeight);
        else
            key(n, face, "", 15.75, KeyWidth * (n - 110), KeyHeight, KeyWidth, KeyHeight);
    }
    key(39, QStringLiteral("'"), "apostrophe", 20.25, 7605, 0, KeyWidth, KeyHeight);
    key(45, QStringLiteral("-"), "hyphen", 20.25, 7605, KeyHeight, KeyWidth, KeyHeight);
    // Codes 0 (Enter), 1 (left), 2 (right) and 3 (delete) stand outside the letters; Enter, at
    // 9360, is 705 wide and spans both rows.
    key(32, QString(), "space", 15.75, 8190, 0, KeyWidth, KeyHeight);
    key(1, QStringLiteral("<"), "Move cursor left", 20.25, 8190, KeyHeight, KeyWidth, KeyHeight);
    key(3, QStringLiteral("\u232B"), "delete", 15.75, 8775, 0, KeyWidth, KeyHeight);
    key(2, QStringLiteral(">"), "Move cursor right", 20.25, 8775, KeyHeight, KeyWidth, KeyHeight);
    key(0, QStringLiteral("\u21B5"), "Enter", 20.25, 9360, 0, 705, 2 * KeyHeight);

    // Tab goes through the entries in the order they are asked for.
    setTabOrder(Option2, TextBox[0]);
    setTabOrder(TextBox[0], TextBox[2]);
    setTabOrder(TextBox[2], TextBox[1]);
    setTabOrder(TextBox[1], TextBox[3]);
    setTabOrder(TextBox[3], Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    // Timer2's tick runs opening(), which fills the boxes from AppState.
    Timer2 = new ui::Timer(this, 20);
    connect(Timer2, &ui::Timer::tick, this, &GetNames::opening);

    // A first size only: opening() sets 2700 or 3885 through showKeyboard.
    ui::sizeAndCentre(this, 10305, 2610);
    ui::setFixedTwipSize(this, 10305, 2610);
}

void GetNames::setHeightTwips(int h)
{
    // keyboardButton reads this height to tell whether the keyboard is shown.
    heightTwips_ = h;
    ui::setFixedTwipSize(this, 10305, h);
}

bool GetNames::okEnabled() const { return Command1->isEnabled(); }

// CurrentBox moves only to a box that can take text, so the on-screen keys never type into the
// computer's disabled boxes.
void GetNames::focusBox(int box)
{
    QLineEdit* b = TextBox[box];
    b->setFocus();
    // The box's focus-in event does the same once the window is active.
    if (b->isEnabled() && !b->isHidden())
        CurrentBox = int16_t(box);
}

void GetNames::opening()
{
    const AppState& s = appState();
    Timer2->disarm();
    // What the dialog changes before OK, so that Cancel can put it back.
    twoPlayersAtOpening_ = s.TwoPlayers;
    keyboardAtOpening_ = s.ShowKeyboard;
    CurrentBox = -1;

    // Key boxes appear only when the current game asks for keys; with no game open they stay
    // hidden.
    const bool snap = keyFields();
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(TextBox[2]),
                       static_cast<QWidget*>(TextBox[3])})
        w->setVisible(snap);

    TextBox[0]->setText(s.PlayerNameA);
    TextBox[1]->setText(s.PlayerNameB);
    // Set here as well, since setChecked below runs chooseOnePlayer only when the choice changes.
    if (!s.TwoPlayers) {
        TextBox[1]->setText(Computer);
        TextBox[1]->setToolTip(QStringLiteral("Computer"));
    }

    // A stored key of 0 means none and shows an empty box.
    auto keyText = [](int code) { return code == 0 ? QString() : QString(cp1252::toChar(uchar(code))); };
    // Player B's box is emptied first, so that a key left over in it from a cancelled set-up is
    // never taken for a clash with player A's key from AppState.
    TextBox[3]->clear();
    TextBox[2]->setText(keyText(s.PlayerKeyA));
    TextBox[3]->setText(keyText(s.PlayerKeyB));
    if (!s.TwoPlayers)
        TextBox[3]->setText(QStringLiteral("?"));

    // The focus goes to the first missing entry in the order they are asked for; when all are
    // filled it goes to player A's name.
    if (s.PlayerNameA.isEmpty())
        focusBox(0);
    else if (snap && s.PlayerKeyA == 0)
        focusBox(2);
    else if (s.PlayerNameB.isEmpty())
        focusBox(1);
    else if (snap && s.PlayerKeyB == 0)
        focusBox(3);
    else
        focusBox(0);

    // Choosing a button that was not chosen runs its handler, as a click would.
    if (s.TwoPlayers)
        Option2->setChecked(true);
    else
        Option1->setChecked(true);

    showKeyboard(s.ShowKeyboard);
    Command3->setText(s.ShowKeyboard ? QStringLiteral("Tastatur verbergen") : QStringLiteral("Tastatur zeigen"));
    Command3->setToolTip(s.ShowKeyboard ? QStringLiteral(" Hide keyboard ") : QStringLiteral(" Show keyboard "));
    // Last, so OK reflects all the text filled in above.
    applyOkRule();
}

bool GetNames::keyFields() const
{
    const GameScreen* game = GameScreen::current();
    return game && game->wantsKeyFields();
}

void GetNames::prepareForStart(bool keyFields)
{
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(TextBox[2]),
                       static_cast<QWidget*>(TextBox[3])})
        w->setVisible(keyFields);
    // OK starts disabled; the next change of text runs applyOkRule and decides again.
    Command1->setEnabled(false);
    if (appState().PlayerNameA.isEmpty())
        TextBox[0]->clear();
}

void GetNames::applyOkRule()
{
    // Example: one player without keys, a name for A and the computer's name in B's box: OK is
    // enabled. With keys, B's "?" counts as filled, so only A's key is still needed.
    bool filled = !TextBox[0]->text().isEmpty() && !TextBox[1]->text().isEmpty();
    if (keyFields())
        filled = filled && !TextBox[2]->text().isEmpty() && !TextBox[3]->text().isEmpty();
    Command1->setEnabled(filled);
}

void GetNames::chooseOnePlayer()
{
    // AppState changes at once; Cancel puts it back from twoPlayersAtOpening_.
    appState().TwoPlayers = false;
    TextBox[1]->setText(Computer);
    TextBox[1]->setToolTip(QStringLiteral("Computer"));
    TextBox[1]->setEnabled(false);
    TextBox[3]->setText(QStringLiteral("?"));
    TextBox[3]->setEnabled(false);
    if (TextBox[0]->text().isEmpty())
        focusBox(0);
    else if (keyFields() && TextBox[2]->text().isEmpty())
        focusBox(2);
    else
        Command1->setFocus();
}

void GetNames::chooseTwoPlayers()
{
    appState().TwoPlayers = true;
    // B's box starts empty, even when a player B's name is stored.
    TextBox[1]->clear();
    // The box is a person's again, not the computer's.
    TextBox[1]->setToolTip(QString());
    TextBox[1]->setEnabled(true);
    TextBox[3]->clear();
    TextBox[3]->setEnabled(true);
    if (TextBox[0]->text().isEmpty())
        focusBox(0);
    else if (keyFields() && TextBox[2]->text().isEmpty())
        focusBox(2);
    else
        focusBox(1);
}

// Example: A types K while B's box holds K. The warning names B from the stored name, else from
// the typed name, else "The other player", and A's box is cleared.
void GetNames::textChanged(int box)
{
    if (box == 2 || box == 3) {
        const int other = box == 2 ? 3 : 2;
        const QString key = TextBox[box]->text();
        if (!key.isEmpty() && key == TextBox[other]->text()) {
            const AppState& s = appState();
            const QString& otherName = box == 2 ? s.PlayerNameB : s.PlayerNameA;
            const QString otherBox = TextBox[box == 2 ? 1 : 0]->text();
            const QString who = !otherName.isEmpty() ? otherName
                                : !otherBox.isEmpty() ? otherBox
                                                      : QStringLiteral("The other player");
            ui::warn(who + QStringLiteral(" chose that key."));
            // Back to the set-up, where the player chooses another key.
            if (isVisible())
                activateWindow();
            TextBox[box]->clear(); // runs this again with an empty box
            return;
        }
    }
    applyOkRule();
}

// Example: in "anna" with "nn" selected, the text before the cursor is "a".
QString GetNames::textBeforeCursor(const QLineEdit* box)
{
    // What will stand before the letter: a selection is replaced by it.
    const int end = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    return box->text().left(end);
}

bool GetNames::startsWord(const QLineEdit* box, bool onScreen)
{
    // A hyphen starts a word as a blank does: Anna-Lena.
    const QString before = textBeforeCursor(box);
    if (before.isEmpty() || before.endsWith(u' ') || before.endsWith(u'-'))
        return true;
    // Only the on-screen keys capitalise after an apostrophe or "Mc": with them, "mc" then "d"
    // gives "McD", while the physical keyboard leaves that letter as typed.
    return onScreen && (before.endsWith(u'\'') || before.endsWith(QStringLiteral("Mc")));
}

bool GetNames::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != TextBox[i])
            continue;
        // The focus is recorded on every focus-in, so the on-screen keys type into the box last
        // entered.
        if (event->type() == QEvent::FocusIn)
            CurrentBox = int16_t(i);
        else if (event->type() == QEvent::KeyPress)
            return i < 2 ? nameBoxKey(i, static_cast<QKeyEvent*>(event)) : keyBoxKey(i, static_cast<QKeyEvent*>(event));
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool GetNames::nameBoxKey(int box, QKeyEvent* e)
{
    const AppState& s = appState();
    // Enter moves to the next entry in asking order; from B's name it confirms when OK is enabled,
    // and otherwise goes back to A's name.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (box == 0) {
            if (s.TwoPlayers)
                focusBox(keyFields() ? 2 : 1);
            else if (keyFields())
                focusBox(2);
            else if (okEnabled())
                okClicked();
        } else if (keyFields()) {
            focusBox(3);
        } else if (okEnabled()) {
            okClicked();
        } else {
            focusBox(0);
        }
        return true;
    }
    const QString text = e->text();
    // A small letter at the start of a word is put in as its capital: typing "anna-lena" gives
    // "Anna-Lena".
    if (text.size() == 1 && isSmallLetter(text[0]) && startsWord(TextBox[box], false)) {
        TextBox[box]->insert(text.toUpper());
        return true;
    }
    return false;
}

bool GetNames::isSmallLetter(QChar c)
{
    // a to z, and the small letters with accents or umlauts whose capital the names' character
    // set holds (ü → Ü); ß has none and stays as typed.
    const QChar capital = c.toUpper();
    // ß has no distinct capital, so it fails the second test.
    return c.isLower() && capital != c && cp1252::codeOf(capital) > 0;
}

bool GetNames::keyBoxKey(int box, QKeyEvent* e)
{
    const AppState& s = appState();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in A's key box with two players moves to B's name; in any other case it confirms
        // if it can, or beeps.
        if (box == 2 && s.TwoPlayers)
            focusBox(1);
        else if (okEnabled())
            okClicked();
        else
            ui::beep();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Tab, deletion and Backspace keep their usual behaviour.
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    const QString text = e->text();
    if (text.isEmpty())
        return false; // cursor keys and the like
    const QChar c = text[0];
    // Capitals go through as typed; small letters are put in as capitals, so a key is always A to
    // Z, and anything else beeps and is dropped.
    if (text.size() == 1 && c >= u'A' && c <= u'Z')
        return false;
    if (text.size() == 1 && c >= u'a' && c <= u'z') {
        TextBox[box]->insert(text.toUpper());
        return true;
    }
    ui::beep();
    return true;
}

void GetNames::letterClicked(int n)
{
    // -1 until a box has had the focus, and then the on-screen keys do nothing.
    if (CurrentBox < 0)
        return;
    QLineEdit* b = TextBox[CurrentBox];
    // The computer's name and key, and the key boxes of a game without keys, take nothing; Enter
    // still moves on and confirms, since it types nothing.
    if (n != 0 && (!b->isEnabled() || b->isHidden()))
        return;
    if (n >= 97 && n <= 122) {
        // Key boxes always take capitals; in a name box a letter is a capital only where a word
        // starts.
        const bool capital = CurrentBox >= 2 || startsWord(b, true);
        b->insert(QString(QChar(char16_t(capital ? n - 32 : n))));
        b->setFocus();
        return;
    }
    switch (n) {
    case 32:
    case 39:
    case 45:
        if (CurrentBox >= 2) { // a key is a letter
            ui::beep();
            b->setFocus();
            return;
        }
        b->insert(QString(QChar(char16_t(n))));
        b->setFocus();
        return;
    case 1:
        if (b->cursorPosition() > 0)
            b->setCursorPosition(b->cursorPosition() - 1);
        b->setFocus();
        return;
    case 2:
        if (b->cursorPosition() < b->text().size())
            b->setCursorPosition(b->cursorPosition() + 1);
        b->setFocus();
        return;
    // Removes the character before the cursor; setText sends the cursor to the end, so it is put
    // back one place left of where it was.
    case 3: {
        const int pos = b->cursorPosition();
        if (pos > 0) {
            QString t = b->text();
            t.remove(pos - 1, 1);
            b->setText(t);
            b->setCursorPosition(pos - 1);
        }
        b->setFocus();
        return;
    }
    case 0:
        break;
    default:
        return;
    }

    // On-screen Enter: move on, and confirm as soon as the entries are complete.
    const AppState& s = appState();
    switch (CurrentBox) {
    case 0:
        if (s.TwoPlayers)
            focusBox(keyFields() ? 2 : 1);
        else if (keyFields())
            focusBox(2);
        break;
    case 1:
        if (keyFields())
            focusBox(3);
        else if (!okEnabled())
            focusBox(0);
        break;
    case 2:
        if (s.TwoPlayers)
            focusBox(1);
        else if (!okEnabled()) {
            focusBox(2);
            ui::beep();
        }
        break;
    default:
        if (!okEnabled()) {
            focusBox(3);
            ui::beep();
        }
        break;
    }
    if (okEnabled())
        okClicked();
}

void GetNames::showKeyboard(bool shown)
{
    // 3885 twips with the keyboard, enough for Picture2 ending at 2640 + 1080 = 3720; 2700
    // without.
    setHeightTwips(shown ? 3885 : 2700);
    for (int n : KeyIndices)
        Letter[n]->setVisible(shown);
}

void GetNames::keyboardButton()
{
    AppState& s = appState();
    // The height recorded by setHeightTwips tells whether the keyboard is shown.
    if (heightTwips_ != 3885) {
        showKeyboard(true);
        s.ShowKeyboard = true;
        Command3->setText(QStringLiteral("Tastatur verbergen"));
        Command3->setToolTip(QStringLiteral(" Hide Keyboard "));
    } else {
        showKeyboard(false);
        s.ShowKeyboard = false;
        Command3->setText(QStringLiteral("Tastatur zeigen"));
        Command3->setToolTip(QStringLiteral(" Show Keyboard "));
    }
    // Box 0 falls to the else branch too, with the same result.
    if (CurrentBox > 0 && TextBox[CurrentBox]->isEnabled())
        focusBox(CurrentBox);
    else
        focusBox(0);
}

void GetNames::okClicked()
{
    AppState& s = appState();
    // A key is stored as its character-set code, empty as 0; opening() turns the code back into a
    // letter with toChar.
    auto keyCode = [](const QString& t) { return t.isEmpty() ? int16_t(0) : int16_t(cp1252::codeOf(t.at(0))); };
    // In a one-player game B's name is the computer's and B's key is the code of "?".
    s.PlayerNameA = TextBox[0]->text();
    s.PlayerNameB = TextBox[1]->text();
    s.PlayerKeyA = keyCode(TextBox[2]->text());
    s.PlayerKeyB = keyCode(TextBox[3]->text());
    s.NamesConfirmed = true;
    // KeysConfirmed is set only when keys were asked for, so a game without keys never marks them
    // as chosen.
    if (keyFields())
        s.KeysConfirmed = true;
    // Both become known learners; whose answers the one-player games keep is chosen on the menu
    // or on their own screens, never here.
    for (const QString& name : {s.PlayerNameA, s.PlayerNameB})
        record::addLearner(name);
    saveSettings();
    // The open game learns of the new players before the dialog closes.
    if (GameScreen* game = GameScreen::current())
        game->playersChanged();
    hide();
}

void GetNames::cancelClicked()
{
    // Names and keys were never written to AppState before OK, so only the two flags the dialog
    // changes at once need restoring.
    hide();
    AppState& s = appState();
    s.TwoPlayers = twoPlayersAtOpening_;
    s.ShowKeyboard = keyboardAtOpening_;
    GameScreen* game = GameScreen::current();
    // The cancel is quiet when the boxes are complete and this kind of entry was confirmed before,
    // or when the game keeps its players and they are complete; otherwise the game is told, and a
    // TopicGame answers by arming Timer3.
    const bool quiet = (game && okEnabled() && (keyFields() ? s.KeysConfirmed : s.NamesConfirmed))
                       || (game && game->cancelKeepsCompletePlayers() && game->playersComplete());
    if (quiet)
        return;
    s.PlayersChanged = true;
    if (game)
        game->playersCancelled();
}
