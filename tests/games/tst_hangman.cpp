// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "GameTestSupport.h"
#include "app/Menu.h"
#include "games/alltopic/Hangman.h"
#include "players/Options.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/TopicCatalogue.h"

// The tests join paths straight onto this folder, as in dataDir() + "Pictures/moebel/moebel0.jpg",
// so LEXI_DATA_DIR must end with a separator.
static QString dataDir() { return QStringLiteral(LEXI_DATA_DIR); }

// Qt Test runs each private slot as one test; a slot with a matching _data slot runs once for each
// row that the _data slot adds, and QFETCH reads that row's columns.
class TestHangman : public QObject {
    Q_OBJECT
private slots:
    void waitingScreen();
    void derTisch_data();
    void derTisch();
    void letterRevealedEverywhereInLongWord();
    void shownFromStartAndWonAtLastLetter_data();
    void shownFromStartAndWonAtLastLetter();
    void eightWrongLettersLose_data();
    void eightWrongLettersLose();
    void sevenWrongAndCompleteWordWin();
    void pendingCheckJudgesLetterThatStartedIt();
    void lettersWithoutGameOnlySpoken();
    void stopAndMenuAtAnyMoment_data();
    void stopAndMenuAtAnyMoment();
    void topicThatFailsToLoadGoesBackToWaiting();
};

// The screen opened from the menu, at its waiting state, with the winner dialog answered.
struct Game {
    // Declared before h on purpose: members are initialised in declaration order, and open() needs
    // the rig already built.
    TestRig rig;
    // Installed on the rig in the constructor body; the tests read results.shown to see which
    // result dialogs came up and with what text.
    Results results;
    Hangman& h;
    // dir is handed to the rig; the tests pass fixtureDir() instead of the real data folder where
    // a topic has to fail to load.
    explicit Game(const QString& dir = dataDir()) : rig(dir), h(open(rig)) { results.install(rig); }
    static Hangman& open(TestRig& rig)
    {
        // static_cast does no check, so the screen that enterGame returns here must really be a
        // Hangman.
        auto& h = static_cast<Hangman&>(enterGame(6));
        h.show();
        // Arming the start timer and moving the rig's clock on 20 ms lets it fire before the
        // constructor returns, so every test begins from the waiting state that waiting() checks.
        h.startKick()->arm();
        rig.advance(20);
        return h;
    }
    // Beginnen, with the draw landing on word n of the topic (no word is drawn when n < 0).
    void begin(const char* title, int n)
    {
        // A title the catalogue does not know gives a negative index, which the next line turns
        // into a test failure.
        const int topic = TopicCatalogue::indexOf(QString::fromUtf8(title));
        // QVERIFY inside a void helper only returns from begin; the failure is still recorded
        // against the running test.
        QVERIFY(topic >= 0);
        // (i + 0.5) / count lies in the middle of the i-th of count equal slices of [0, 1), so a
        // draw scaled by count and cut down lands on i with no rounding doubt; for word 0 of 9 it
        // pushes about 0.056, and 0.056 × 9 = 0.5 cuts down to 0.
        rig.random.push((topic + 0.5) / TopicCatalogue::TopicCount);
        // For a topic that fails to load no word is drawn, so none is queued;
        // topicThatFailsToLoadGoesBackToWaiting then checks that exactly one draw was taken.
        if (n >= 0)
            rig.random.push((n + 0.5) / 9);
        // The draws are queued before Beginnen is clicked because the click takes them at once.
        h.Command1->click();
    }
    // A key typed on the screen, by its text.
    void type(const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Key code 0 leaves only the text to tell the letter, so the screen is tested on how it
        // reads a key's text, in either case.
        QKeyEvent press(QEvent::KeyPress, 0, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, 0, modifiers, text);
        // Press and release go straight to HangmanFrame, so no widget needs to have focus.
        QApplication::sendEvent(h.HangmanFrame, &press);
        QApplication::sendEvent(h.HangmanFrame, &release);
    }
    // Each letter typed and judged in turn.
    void play(const QString& letters)
    {
        for (QChar c : letters) {
            type(c);
            // 900 ms covers one letter's whole turn: derTisch shows it spoken after 200 ms and
            // judged 700 ms later.
            rig.advance(900);
        }
    }
    // Which of Man(0..4) shows, or -1 for none.
    int pose() const
    {
        // Starts at -1 so that no visible pose gives -1.
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (!h.Man[i]->isHidden()) {
                // A second visible pose gives 99, so a check against any single pose fails when
                // two show together.
                if (shown >= 0)
                    return 99;
                shown = i;
            }
        return shown;
    }
    // Counts the hanged man's parts: 0 without the head, otherwise 1 for head and face plus each
    // HangHim shown from the first on; e.g. head with HangHim[0..2] shown leaves n at 4 and gives
    // 4, so eight wrong letters reach 8.
    int partsShown() const
    {
        if (h.Head->isHidden())
            return 0;
        // A head without its whole face is no valid figure and gives -1.
        for (QWidget* f : h.Face)
            if (f->isHidden())
                return -1;
        int n = 1;
        while (n - 1 < 7 && !h.HangHim[n - 1]->isHidden())
            ++n;
        // Parts must show in order: a later HangHim visible after the first hidden one gives -1.
        for (int i = n - 1; i < 7; ++i)
            if (!h.HangHim[i]->isHidden())
                return -1;
        return n;
    }
    // The waiting state: the button bar all shown, every letter A to Z usable, no timer armed, and
    // no trace of a word, figure, topic or picture left.
    bool waiting() const
    {
        for (QWidget* b : {h.Command1, h.Command5, h.Command7, h.Command8})
            if (b->isHidden())
                return false;
        // Letter is indexed by the capital's character code, 'A' to 'Z'.
        for (int c = 'A'; c <= 'Z'; ++c)
            if (!h.Letter[c]->isEnabled())
                return false;
        for (ui::Timer* t : {h.Timer1, h.TimerVoice, h.TimerCheck, h.TimerSwing, h.TimerEndGame, h.TimerFinal})
            if (t->isArmed())
                return false;
        return h.Command2->isHidden() && pose() == -1 && partsShown() == 0 && h.Label1->text().isEmpty()
               && h.Label2->isHidden() && h.Label3->isHidden() && h.Label3->text().isEmpty()
               && ui::picturePath(h.PictureBox).isEmpty() && !h.AcceptingInput;
    }
};

void TestHangman::waitingScreen()
{
    Game g;
    Hangman& h = g.h;
    QVERIFY(g.waiting());
    QCOMPARE(h.Command1->text(), QStringLiteral("Beginnen"));
    QCOMPARE(h.Command1->toolTip(), QStringLiteral(" Start "));
    QCOMPARE(h.Command2->toolTip(), QStringLiteral(" Stop "));
    // A to M above N to Z, on the white panel; small letters by default.
    QCOMPARE(h.Letter['A']->text(), QStringLiteral("a"));
    QCOMPARE(h.Letter['Z']->text(), QStringLiteral("z"));
    // M is twelve letters after A on the top row, so it sits 12 steps of 585 twips along; N starts
    // the second row one button height (35 px) lower.
    QCOMPARE(h.Letter['M']->geometry(), QRect(ui::twips(12 * 585), 1, 39, 35));
    QCOMPARE(h.Letter['N']->geometry(), QRect(0, 1 + 35, 39, 35));
    QCOMPARE(h.Letter['A']->parentWidget()->geometry(), QRect(ui::twips(3195), ui::twips(5400), 507, 72));
    QCOMPARE(h.HangmanFrame->geometry(), QRect(ui::twips(2880), ui::twips(1320), 249, 182));
    QCOMPARE(h.Man[0]->geometry(), QRect(96, 42, 89, 107));
    QCOMPARE(h.Man[2]->geometry(), QRect(80, 42, 105, 115));
    QCOMPARE(h.Man[4]->geometry(), QRect(96, 42, 105, 115));
    QCOMPARE(h.Label1->font().family(), QStringLiteral("Courier New"));
    QVERIFY(h.Label1->font().bold());

    // Capitals chosen in the options apply to the letter buttons at once.
    g.rig.onModal<Options>([](Options& d) {
        appState().CapitalKeyboard = true;
        d.hide();
    });
    // Command5 opens the options; the letter buttons must show the new case as soon as the dialog
    // closes.
    h.Command5->click();
    QCOMPARE(h.Letter['A']->text(), QStringLiteral("A"));
    QCOMPARE(h.Letter['Z']->text(), QStringLiteral("Z"));
}

void TestHangman::derTisch_data()
{
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("afterT");
    QTest::addColumn<QString>("afterH");
    QTest::addColumn<QString>("whole");
    // A capital key and a small one choose the same buttons.
    QTest::newRow("small letters") << false << "- - -   T - - - - " << "- - -   T - - - h " << "d e r   T i s c h ";
    QTest::newRow("capitals") << true << "- - -   T - - - - " << "- - -   T - - - H " << "D E R   T I S C H ";
}

void TestHangman::derTisch()
{
    QFETCH(bool, capitals);
    QFETCH(QString, afterT);
    QFETCH(QString, afterH);
    QFETCH(QString, whole);
    Game g;
    // The structured binding names g's three members, so rig, results and h below refer to the
    // game's own objects.
    auto& [rig, results, h] = g;
    appState().CapitalKeyboard = capitals;
    g.begin("Möbel", 0);
    const AppState& s = appState();
    // With capitals chosen the word is kept in capitals from the start, so later comparisons with
    // RevealedWord hold in that case.
    QCOMPARE(h.rules().TargetWord, capitals ? QStringLiteral("DER TISCH") : QStringLiteral("der Tisch"));
    // Each character is followed by a blank, so the blank between the nine characters of "der
    // Tisch" shows as three blanks.
    QCOMPARE(h.Label1->text(), QStringLiteral("- - -   - - - - - "));
    QCOMPARE(h.WordPoints, 20);
    QCOMPARE(h.Label3->text(), QString::fromUtf8("Möbel"));
    QVERIFY(!h.Label2->isHidden() && !h.Label3->isHidden());
    QCOMPARE(h.Label2->text(), QStringLiteral("Thema: "));
    QCOMPARE(g.pose(), 0);
    QCOMPARE(g.partsShown(), 0);
    QVERIFY(h.Command1->isHidden() && h.Command5->isHidden() && h.Command7->isHidden() && h.Command8->isHidden());
    QVERIFY(!h.Command2->isHidden());
    QVERIFY(h.AcceptingInput);

    g.type("T");
    // Input stays closed from the moment a letter is chosen until it is judged.
    QVERIFY(!h.AcceptingInput);
    // The letter is spoken exactly 200 ms after it is chosen: nothing at 199 ms, its sound at 200
    // ms.
    rig.advance(199);
    QVERIFY(rig.sound.played.isEmpty());
    rig.advance(1);
    // The sound is named by the capital's character code: T is 84.
    QCOMPARE(rig.sound.names(), QStringList{"Alphabet84.wav"});
    QCOMPARE(s.MediaPath, QStringLiteral("Alphabet/Alphabet84.wav"));
    // The letter is judged 700 ms after it is spoken, 900 ms after it was chosen.
    rig.advance(699);
    QCOMPARE(h.Label1->text(), QStringLiteral("- - -   - - - - - "));
    rig.advance(1);
    QCOMPARE(h.Label1->text(), afterT);
    // A letter that is found plays dingdong.wav, and its button is disabled so it cannot be chosen
    // twice.
    QCOMPARE(rig.sound.names().last(), QStringLiteral("dingdong.wav"));
    QVERIFY(!h.Letter['T']->isEnabled());
    QVERIFY(h.AcceptingInput);

    g.type("h");
    rig.advance(900);
    QCOMPARE(h.Label1->text(), afterH);
    // mid(2) skips the two sounds that T played.
    QCOMPARE(rig.sound.names().mid(2), QStringList({"Alphabet72.wav", "dingdong.wav"}));

    // Capitals typed still find the small letters d, e, r, i and s; only c is left, so the word is
    // not yet won.
    g.play("DERIS");
    QVERIFY(!h.TimerEndGame->isArmed());
    g.play("c");
    // Won: RevealedWord has become the whole TargetWord.
    QCOMPARE(h.rules().RevealedWord, h.rules().TargetWord);
    QVERIFY(h.TimerEndGame->isArmed());
    QVERIFY(!h.AcceptingInput);
    QCOMPARE(g.partsShown(), 0);
    // 1200 ms after the last check the whole word is written out, the topic labels go and the
    // word's picture and sound come.
    rig.advance(1199);
    QVERIFY(!h.Label2->isHidden());
    rig.advance(1);
    QCOMPARE(h.Label1->text(), whole);
    QVERIFY(h.Label2->isHidden() && h.Label3->isHidden());
    QCOMPARE(ui::picturePath(h.PictureBox), dataDir() + "Pictures/moebel/moebel0.jpg");
    QCOMPARE(rig.sound.names().last(), QStringLiteral("moebel0.wav"));
    // The result dialog comes 1800 ms after that, 3000 ms after the last check, with success.wav.
    rig.advance(1799);
    QVERIFY(results.shown.isEmpty());
    rig.advance(1);
    QCOMPARE(rig.sound.names().last(), QStringLiteral("success.wav"));
    QCOMPARE(results.shown, QStringList{"|Du gewinnst !| You win ! "});
    QVERIFY(g.waiting());
}

void TestHangman::letterRevealedEverywhereInLongWord()
{
    Game g;
    auto& [rig, results, h] = g;
    g.begin("Werkzeuge", 3);
    QCOMPARE(h.rules().TargetWord, QString::fromUtf8("der Schraubenschlüssel"));
    // ü shows from the start; only the letters A to Z are hidden.
    QCOMPARE(h.rules().RevealedWord, QString::fromUtf8("--- -------------ü----"));
    QCOMPARE(h.Label3->text(), QStringLiteral("Werkzeuge"));
    // 44 characters at 20 pt would overrun the line: the largest size that fits is taken.
    QVERIFY(h.WordPoints < 20);
    QCOMPARE(h.Label1->font().pixelSize(), h.Label4->font().pixelSize());
    // Measures the shown text in bold Courier New at a given size, in twips, as the screen draws
    // it.
    const auto twipsOf = [&](int points) {
        const QFont f = ui::screenFont(QStringLiteral("Courier New"), points, true);
        return ui::toTwips(QFontMetrics(f).horizontalAdvance(h.ShownText));
    };
    // WordPoints is the largest size that fits: it stays under 8415 twips, and one point more does
    // not.
    QVERIFY(twipsOf(h.WordPoints) < 8415);
    QVERIFY(twipsOf(h.WordPoints + 1) >= 8415);
    QVERIFY(ui::toTwips(h.Label4->width()) < 8415);

    // S is found in both its cases at every place at once.
    g.play("s");
    // One S finds both the capital and the small s at all four places at once.
    QCOMPARE(h.rules().RevealedWord, QString::fromUtf8("--- S--------s---üss--"));
    g.play("e");
    QCOMPARE(h.rules().RevealedWord, QString::fromUtf8("-e- S------e-s---üsse-"));
    QCOMPARE(h.rules().WrongGuesses, int16_t(0));
}

void TestHangman::shownFromStartAndWonAtLastLetter_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<QString>("letters");
    const QString fixture = fixtureDir();
    // hint is what Label3 and TopicTitle show: the title without its bracketed part, as "der Zoo
    // (1)" gives "der Zoo".
    QTest::newRow("ß") << dataDir() << "die Zahlen 20 bis 100" << 1 << "Die Zahlen" << QString::fromUtf8("----ß--")
                       << "DREIG";
    QTest::newRow("blank and hyphen") << dataDir() << "Verkehrsmittel" << 3 << "Verkehrsmittel" << "--- ------"
                                      << "UNIDEBAH";
    QTest::newRow("hyphen between") << dataDir() << "das Kinderzimmer" << 6 << "das Kinderzimmer" << "--- -----"
                                    << "jodas";
    QTest::newRow("apostrophe") << fixture << "der Tisch" << 0 << "der Tisch" << "--- ------'- ----" << "RSTDANEL";
    QTest::newRow("umlaut") << fixture << "der Zoo (1)" << 0 << "der Zoo" << QString::fromUtf8("--- -ö--")
                            << "LWDER";
}

void TestHangman::shownFromStartAndWonAtLastLetter()
{
    QFETCH(QString, dir);
    QFETCH(QString, title);
    QFETCH(int, word);
    QFETCH(QString, hint);
    QFETCH(QString, revealed);
    QFETCH(QString, letters);
    Game g(dir);
    auto& [rig, results, h] = g;
    g.begin(title.toUtf8().constData(), word);
    QCOMPARE(h.rules().RevealedWord, revealed);
    QCOMPARE(h.Label3->text(), hint);
    QCOMPARE(appState().TopicTitle, hint);
    // All letters but the last must leave the word unfinished and input open, so the last letter
    // is the one that wins.
    g.play(letters.chopped(1));
    QVERIFY(h.rules().RevealedWord != h.rules().TargetWord);
    QVERIFY(h.AcceptingInput);
    g.play(letters.right(1));
    QCOMPARE(h.rules().RevealedWord, h.rules().TargetWord);
    QCOMPARE(h.rules().WrongGuesses, int16_t(0));
    // 1200 ms until the word is shown whole, then 1800 ms until the dialog.
    rig.advance(1200 + 1800);
    QCOMPARE(results.shown, QStringList{"|Du gewinnst !| You win ! "});
}

void TestHangman::eightWrongLettersLose_data()
{
    QTest::addColumn<bool>("effects");
    QTest::newRow("sound effects on") << true;
    QTest::newRow("sound effects off: letters and the word are still spoken") << false;
}

void TestHangman::eightWrongLettersLose()
{
    QFETCH(bool, effects);
    Game g;
    auto& [rig, results, h] = g;
    appState().SoundEffectsOn = effects;
    g.begin("Möbel", 0);
    // None of these eight letters occurs in "der Tisch", so each one is wrong.
    const QString wrong = QStringLiteral("bfgjklmn");
    QStringList sounds;
    for (int i = 0; i < 8; ++i) {
        g.play(wrong.at(i));
        // Letters are spoken whatever the setting; e.g. b gives code 66 and Alphabet66.wav.
        sounds << QStringLiteral("Alphabet%1.wav").arg(wrong.at(i).toUpper().unicode());
        // error.wav follows a wrong letter only when sound effects are on.
        if (effects)
            sounds << "error.wav";
        QCOMPARE(rig.sound.names(), sounds);
        QCOMPARE(h.rules().WrongGuesses, int16_t(i + 1));
        QCOMPARE(g.partsShown(), i + 1);
        QVERIFY(!h.Letter[wrong.at(i).toUpper().unicode()]->isEnabled());
        // Input opens again after each of the first seven wrong letters; after the eighth the game
        // is lost.
        QCOMPARE(h.AcceptingInput, i < 7);
        QCOMPARE(h.TimerSwing->isArmed(), i == 7);
    }
    // The eighth adds the second foot and the figure swings: left, back, right, back.
    QCOMPARE(g.pose(), 0);
    QList<int> poses;
    for (int i = 0; i < 5; ++i) {
        // The figure changes pose every 200 ms of the swing.
        rig.advance(200);
        poses << g.pose();
    }
    QCOMPARE(poses, QList<int>({1, 2, 1, 0, 3}));
    QCOMPARE(h.Label1->text(), QStringLiteral("- - -   - - - - - "));
    rig.advance(200); // 1.2 s after the last check
    QCOMPARE(g.pose(), 4);
    QCOMPARE(h.Label1->text(), QStringLiteral("d e r   T i s c h "));
    QCOMPARE(ui::picturePath(h.PictureBox), dataDir() + "Pictures/moebel/moebel0.jpg");
    sounds << "moebel0.wav";
    QCOMPARE(rig.sound.names(), sounds);

    // The figure goes on swinging under the result dialog.
    QList<int> underDialog;
    QPoint dialogAt;
    // This handler writes results.shown in the same Label1|Label2|tip form and also moves the
    // clock on while the dialog is open, to see the swing go on.
    rig.onModal<WinGame>([&](WinGame& d) {
        results.shown << d.Label1->text() + '|' + d.Label2->text() + '|' + d.Label2->toolTip();
        QCOMPARE(d.Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
        dialogAt = d.pos();
        for (int i = 0; i < 3; ++i) {
            rig.advance(200);
            underDialog << g.pose();
        }
        d.Command1->click();
    });
    // The dialog comes 1800 ms after the word is shown, as for a win; with effects on, laugh.wav
    // plays with it.
    rig.advance(1799);
    QVERIFY(results.shown.isEmpty());
    rig.advance(1);
    if (effects)
        sounds << "laugh.wav";
    QCOMPARE(rig.sound.names(), sounds);
    QCOMPARE(results.shown, QStringList{"|Der Computer gewinnt !| The computer wins ! "});
    // The dialog comes up at pose 4, before the swing's tick of the same moment.
    QCOMPARE(underDialog, QList<int>({0, 1, 2}));
    WinGame& win = ui::screen<WinGame>();
    // The dialog sits centred across a fixed point of the background: its left edge is half its
    // width left of that point.
    QCOMPARE(dialogAt, h.backgroundPointOnScreen(6960, 5640) - QPoint(win.width() / 2, 0));
    QVERIFY(g.waiting());
}

void TestHangman::sevenWrongAndCompleteWordWin()
{
    Game g;
    auto& [rig, results, h] = g;
    g.begin("Möbel", 0);
    // Seven wrong letters show seven parts, one short of losing.
    g.play("bfgjklm");
    QCOMPARE(g.partsShown(), 7);
    g.play("tisch");
    // The end timer arms only when the last missing letter, r, completes the word.
    QVERIFY(!h.TimerEndGame->isArmed());
    g.play("e");
    QVERIFY(!h.TimerEndGame->isArmed());
    g.play("d");
    QVERIFY(!h.TimerEndGame->isArmed());
    g.play("r");
    QVERIFY(h.TimerEndGame->isArmed());
    // A won game never starts the swing, though seven parts show.
    QVERIFY(!h.TimerSwing->isArmed());
    rig.advance(1200 + 1800);
    QCOMPARE(results.shown, QStringList{"|Du gewinnst !| You win ! "});
    QCOMPARE(rig.sound.names().last(), QStringLiteral("success.wav"));
}

void TestHangman::pendingCheckJudgesLetterThatStartedIt()
{
    Game g;
    auto& [rig, results, h] = g;
    g.begin("Möbel", 0);
    // T is chosen at 0 ms; the second t and the B come at 300 ms, while T is still waiting to be
    // judged at 900 ms.
    g.type("t");
    rig.advance(300);
    g.type("t");            // the same letter again while it waits for its check: spoken only
    h.Letter['B']->click(); // another letter, chosen last: spoken only
    rig.advance(600);       // T's check
    QCOMPARE(h.rules().RevealedWord, QStringLiteral("--- T----"));
    QVERIFY(!h.Letter['T']->isEnabled());
    QVERIFY(h.Letter['B']->isEnabled());
    QCOMPARE(h.rules().WrongGuesses, int16_t(0));
    QVERIFY(h.AcceptingInput);
    rig.advance(2000);
    // B's voice comes before T's dingdong and no error.wav follows: B was never judged.
    QCOMPARE(rig.sound.names(), QStringList({"Alphabet84.wav", "Alphabet66.wav", "dingdong.wav"}));
    QCOMPARE(h.rules().WrongGuesses, int16_t(0));
    // B can be chosen again, and is judged now.
    g.play("b");
    QCOMPARE(h.rules().WrongGuesses, int16_t(1));
    QCOMPARE(g.partsShown(), 1);
    QCOMPARE(rig.sound.names().mid(3), QStringList({"Alphabet66.wav", "error.wav"}));
}

void TestHangman::lettersWithoutGameOnlySpoken()
{
    Game g;
    auto& [rig, results, h] = g;
    // Before Beginnen a letter is only spoken, and the screen stays in its waiting state.
    g.type("a");
    rig.advance(200);
    QCOMPARE(rig.sound.names(), QStringList{"Alphabet65.wav"});
    h.Letter['Z']->click();
    rig.advance(3000);
    QCOMPARE(rig.sound.names(), QStringList({"Alphabet65.wav", "Alphabet90.wav"}));
    QVERIFY(g.waiting());

    // Keys that are no letter A to Z do nothing, on either side of the letters' codes, and nor do
    // shortcuts.
    g.begin("Möbel", 0);
    for (const char* key : {"ä", "Ä", "ö", "ü", "ß", "1", "@", "[", "`", "{", "-", " "})
        g.type(QString::fromUtf8(key));
    g.type("a", Qt::AltModifier);
    g.type("a", Qt::ControlModifier);
    rig.advance(3000);
    // None of the keys above, nor a letter with Alt or Ctrl, was spoken: the count stays at 2.
    QCOMPARE(rig.sound.names().size(), 2);
    // A letter already tried does nothing, not even speak, whichever its case.
    g.play("t");
    QCOMPARE(rig.sound.names().size(), 4);
    g.type("t");
    g.type("T");
    rig.advance(3000);
    QCOMPARE(rig.sound.names().size(), 4);
    QCOMPARE(h.rules().RevealedWord, QStringLiteral("--- T----"));
    QVERIFY(h.AcceptingInput);

    // Letters chosen while the game ends are spoken and judge nothing.
    g.play("dersic");
    g.play("h");
    QVERIFY(h.TimerEndGame->isArmed());
    // b comes after the word is complete, while the end timer runs.
    g.type("b");
    rig.advance(1200);
    // b's voice is heard, then the word's sound when the whole word shows 1200 ms later; B is
    // never judged, so it stays enabled and no wrong guess is counted.
    QCOMPARE(rig.sound.names().mid(rig.sound.names().size() - 2), QStringList({"Alphabet66.wav", "moebel0.wav"}));
    QVERIFY(h.Letter['B']->isEnabled());
    QCOMPARE(h.rules().WrongGuesses, int16_t(0));
}

void TestHangman::stopAndMenuAtAnyMoment_data()
{
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("after"); // ms after the last letter was chosen
    QTest::newRow("Stop while a letter waits to be spoken") << false << "t" << 100;
    QTest::newRow("Stop while a letter waits for its check") << false << "t" << 500;
    // 900 ms judges the eighth letter and the swing starts; 600 ms more is in the middle of the
    // swing, before the word shows at 1200 ms.
    QTest::newRow("Stop while the lost figure swings") << false << "bfgjklmn" << 900 + 600;
    // The word shows 1200 ms after the last check; 600 ms later the dialog, due after 1800 ms, has
    // not yet come.
    QTest::newRow("Stop after the word is shown") << false << "bfgjklmn" << 900 + 1200 + 600;
    QTest::newRow("Menü while a letter waits for its check") << true << "t" << 500;
    QTest::newRow("Menü after the word is shown") << true << "bfgjklmn" << 900 + 1200 + 600;
}

void TestHangman::stopAndMenuAtAnyMoment()
{
    QFETCH(bool, menu);
    QFETCH(QString, letters);
    QFETCH(int, after);
    Game g;
    auto& [rig, results, h] = g;
    appState().MusicOn = false; // the menu's music would play on after Menü
    g.begin("Möbel", 0);
    // The last letter is typed but not waited for, so the timings in the data count from the
    // moment it was chosen.
    g.play(letters.chopped(1));
    g.type(letters.right(1));
    rig.advance(after);
    const QStringList before = rig.sound.names();
    (menu ? h.Command8 : h.Command2)->click();
    // Ten seconds on, no timer left behind may play a sound or open a dialog.
    rig.advance(10000);
    QVERIFY(g.waiting());
    QCOMPARE(rig.sound.names(), before);
    QVERIFY(rig.modalsShown.isEmpty());
    if (menu) {
        QVERIFY(h.isHidden());
        QVERIFY(!ui::screen<Menu>().isHidden());
        // Menü leaves no current game or word list behind.
        QCOMPARE(appState().CurrentGame, int16_t(0));
        QVERIFY(appState().Words[0].isEmpty());
    } else {
        QVERIFY(!h.isHidden());
    }
}

void TestHangman::topicThatFailsToLoadGoesBackToWaiting()
{
    // The fixture's colours lack a picture, so the loader refuses the set.
    Game g(fixtureDir());
    auto& [rig, results, h] = g;
    g.begin("die Farben", -1);
    // The topic's failure gives one message and one beep, and draws no word and no second topic.
    QCOMPARE(rig.messages.size(), 1);
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 1); // no word drawn, no topic drawn again
    QVERIFY(g.waiting());
    // After the failure the screen still speaks letters like any waiting screen.
    g.type("e");
    rig.advance(3000);
    QCOMPARE(rig.sound.names(), QStringList{"Alphabet69.wav"});
    QVERIFY(g.waiting());

    // Beginnen again draws afresh.
    g.begin("der Zoo (1)", 1);
    QCOMPARE(h.rules().TargetWord, QStringLiteral("der Tiger"));
    QCOMPARE(h.Label3->text(), QStringLiteral("der Zoo"));
    QVERIFY(h.AcceptingInput);
    // The fresh draw loads without another message.
    QCOMPARE(rig.messages.size(), 1);
}

QTEST_MAIN(TestHangman)
#include "tst_hangman.moc"
