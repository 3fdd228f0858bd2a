// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/topic/Guessing.h"

#include <QKeyEvent>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "players/ResultDialogs.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Random.h"
#include "ui/Screens.h"
#include "ui/FitText.h"
#include "ui/Twips.h"
#include "wordsets/Cp1252.h"
#include "wordsets/WordSet.h"

namespace {
// The players' names stand at 10560 twips; the play area ends at 14010.
constexpr int NameColumnWidth = 14010 - 10560 - 120;
// Key sizes in twips. The same values set the spacing of both key grids.
constexpr int KeyWidth = 585;
constexpr int KeyHeight = 525;
// Where the letters stand: the German ones beside the answer, the keyboard below the player's
// name, above the lower row of buttons.
constexpr int GermanCharsLeft = 9915;
constexpr int GermanCharsTop = 4755;
// The letter keyboard starts below the player's name, which stands at 5640, and above the lower
// row of buttons.
constexpr int KeyboardTop = 6240;

// ASCII letters only. These tests leave every other character, accented capitals included, to the
// code-page checks in charClicked.
bool isCapitalAZ(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isSmallAZ(QChar c) { return c >= u'a' && c <= u'z'; }

// A boxed, centred score field of 735 by 495 twips placed at the given twips position.
QLabel* scoreLabel(QWidget* parent, int left, int top)
{
    auto* l = new ui::Label(parent);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 18, true));
    ui::setBackColor(l, ui::bgr(0x00FFFFFF));
    ui::place(l, left, top, 735, 495);
    return l;
}
} // namespace

Guessing::Guessing() : TopicGame(4, QString::fromUtf8("Rate mal !"), 0x00C0E0FF)
{
    const QFont answerFont = ui::screenFont(QStringLiteral("Comic Sans MS"), 21.75, true);
    const QFont nameFont = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);

    PictureBox = new ui::Label(Background);
    PictureBox->setFrameShape(QFrame::Box);
    ui::setBackColor(PictureBox, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox, 5160, 1800, 3780, 2730);
    Image1 = new ui::PictureLabel(PictureBox);
    Image1->move(0, 0);
    // Outlining after Image1 is created keeps the frame drawn above the picture.
    ui::outline(PictureBox); // above the picture, which reaches the edge in a small window

    WordBox = new ui::ClickLabel(Background);
    WordBox->setFrameShape(QFrame::Box);
    WordBox->setAlignment(Qt::AlignCenter);
    WordBox->setFont(answerFont);
    ui::setBackColor(WordBox, ui::bgr(0x00FFFFFF));
    ui::place(WordBox, 4260, 4680, 5535, 675);

    // The person types into TextBox. It lies over WordBox with a small inset and stays hidden and
    // disabled until a person's turn.
    TextBox = new QLineEdit(Background);
    TextBox->setFrame(false);
    TextBox->setFont(answerFont);
    {
        // White also while it waits disabled inside the answer's frame.
        QPalette p = TextBox->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::Base, Qt::white);
        TextBox->setPalette(p);
    }
    ui::place(TextBox, 4330, 4710, 5425, 630);
    TextBox->setEnabled(false);
    TextBox->hide();
    // Key presses reach answerKey through eventFilter before the line edit handles them.
    TextBox->installEventFilter(this);

    // The computer's answer reads like a person's.
    AnswerBox = new ui::Label(Background);
    AnswerBox->setFont(answerFont);
    ui::setBackColor(AnswerBox, ui::bgr(0x00FFFFFF));
    ui::place(AnswerBox, 4440, 4710, 5235, 630);

    PlayerName = new ui::Label(Background);
    PlayerName->setFont(nameFont);
    ui::moveTo(PlayerName, 5280, 5640);
    PlayerName->hide();

    PlayA = new ui::Label(Background);
    PlayB = new ui::Label(Background);
    for (QLabel* l : {PlayA, PlayB}) {
        l->setFont(nameFont);
        l->hide();
    }
    ui::moveTo(PlayA, 10560, 1560);
    ui::moveTo(PlayB, 10560, 3240);
    ScoreA = scoreLabel(Background, 10800, 2160);
    ScoreB = scoreLabel(Background, 10800, 3840);

    Picture1 = new ui::Label(Background);
    Picture1->setFrameShape(QFrame::Box);
    ui::setBackColor(Picture1, ui::bgr(0x00FFFFFF));
    ui::place(Picture1, 480, 375, 3855, 4140);
    WordList = new ui::ClickLabel(Picture1);
    WordList->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 15.75, true));
    ui::moveTo(WordList, 150, 60);
    Picture1->hide();
    Picture1->installEventFilter(this);
    // A click on the word list gives the focus back to the answer, but only while a person may
    // type.
    connect(WordList, &ui::ClickLabel::clicked, this, [this] {
        if (TextBox->isEnabled())
            TextBox->setFocus();
    });

    GermanChars = new QWidget(Background);
    ui::place(GermanChars, GermanCharsLeft, GermanCharsTop, 4 * KeyWidth, KeyHeight);
    // Each key keeps its code-page value in the "tag" property. captionKeys and charClicked form a
    // capital by subtracting 32 from this value, except for 223, which is never shifted.
    const int tags[4] = {228, 246, 252, 223};
    for (int i = 0; i < 4; ++i) {
        Char[i] = ui::keyButton(GermanChars, QString(cp1252::toChar(uchar(tags[i]))), QString(), 15.75,
                                i * KeyWidth, 0);
        Char[i]->setProperty("tag", tags[i]);
        connect(Char[i], &QPushButton::clicked, this, [this, i] { charClicked(i); });
    }
    GermanChars->hide();

    Picture2 = new QWidget(Background);
    ui::place(Picture2, (13935 - 13 * KeyWidth) / 2, KeyboardTop, 13 * KeyWidth, 2 * KeyHeight);
    // Letter is indexed by the character code itself, so it needs room up to index 122. Keys run
    // in two rows of 13: for example, n = 110 gives i = 13, which is row 1, column 0.
    for (int n = 97; n <= 122; ++n) {
        const int i = n - 97;
        Letter[n] = ui::keyButton(Picture2, QString(QChar(char16_t(n))), QString(), 15.75, (i % 13) * KeyWidth,
                                  (i / 13) * KeyHeight);
        connect(Letter[n], &QPushButton::clicked, this, [this, n] { letterClicked(n); });
    }
    Picture2->hide();

    Command10 = new ui::Button(Background, QStringLiteral("Weiter"), QStringLiteral(" Next "), 0x00C0C000, 14.25,
                               LowerRowMiddle + BarWidth + 240, LowerRowTop, BarWidth, BarHeight);
    Command10->hide();
    connect(Command10, &QPushButton::clicked, this, &Guessing::NextTurn);
    Command12 = new ui::Button(Background, QStringLiteral("OK"), QStringLiteral(" Again "), 0x00C0C000, 14.25,
                               LowerRowMiddle, LowerRowTop, BarWidth, BarHeight);
    Command12->hide();
    connect(Command12, &QPushButton::clicked, this, &Guessing::okClicked);

    // Timer4 starts at 1200 ms for the first typed character. TypingStep changes its interval
    // during a word and sets it back afterwards.
    Timer1 = new ui::Timer(this, 20);
    setStartKick(Timer1);
    Timer2 = new ui::Timer(this, 1200);
    connect(Timer2, &ui::Timer::tick, this, &Guessing::EndGame);
    Timer4 = new ui::Timer(this, 1200);
    connect(Timer4, &ui::Timer::tick, this, &Guessing::TypingStep);
    Timer5 = new ui::Timer(this, 1800);
    connect(Timer5, &ui::Timer::tick, this, &Guessing::Judge);

    setBrowser(PictureBox, Image1, WordBox);
    Background->installEventFilter(this);
    BrowseMode = false;
}

// Returns the leading article together with its space, so a person's answer or the computer's
// typing starts after it. "ein " does not match "eine ...", because the space must follow
// directly.
QString Guessing::articlePrefill(const QString& word)
{
    for (const char* article : {"der ", "die ", "das ", "ein ", "eine ", "nach "}) {
        const QString a = QString::fromLatin1(article);
        if (word.startsWith(a))
            return a;
    }
    return QString();
}

void Guessing::showPlayers()
{
    const AppState& s = appState();
    // A long name takes a smaller font, whole, between its column and the play area's edge.
    const QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    ui::setFittedText(PlayA, s.PlayerNameA, font, NameColumnWidth);
    ui::setFittedText(PlayB, s.PlayerNameB, font, NameColumnWidth);
    for (QLabel* l : {PlayA, PlayB}) {
        l->adjustSize();
        l->show();
    }
}

// Capitals subtract 32 from each code: 'a' (97) becomes 'A' (65). Only the first three special
// keys change this way. Char[3] always shows code 223.
void Guessing::captionKeys()
{
    const bool capitals = appState().CapitalKeyboard;
    for (int n = 97; n <= 122; ++n)
        Letter[n]->setText(QString(QChar(char16_t(capitals ? n - 32 : n))));
    for (int i = 0; i < 3; ++i) {
        const int tag = Char[i]->property("tag").toInt();
        Char[i]->setText(QString(cp1252::toChar(uchar(capitals ? tag - 32 : tag))));
    }
    Char[3]->setText(QString(cp1252::toChar(223)));
}


void Guessing::gameReset()
{
    // Every timer is stopped, so no pending reveal, typing step, judgement or game end fires into
    // the reset screen.
    for (ui::Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5})
        t->disarm();
    Picture2->hide();
    GermanChars->hide();
    Command10->hide();
    Picture1->hide();
    BrowseMode = false;
    WordBox->clear();
    TextBox->clear();
    // Sets both fields back to the heights given in the constructor, converted to pixels for the
    // current window size.
    WordBox->resize(WordBox->width(), ui::twips(this, 675));
    TextBox->resize(TextBox->width(), ui::twips(this, 630));
    ui::clearPicture(Image1);
    TextBox->show();
    TextBox->setEnabled(false);
    AnswerBox->hide();
    PlayerName->clear();
    PlayerName->hide();
    if (!Command1->isHidden())
        Command1->setFocus();
}

void Guessing::gameStart() { StartGame(); }

// BrowseMode lets browserLabelClicked pass clicks on to TopicGame. Outside browsing those clicks
// are ignored.
void Guessing::showBrowserArea()
{
    TextBox->hide();
    Command9->setText(QStringLiteral("Weiter"));
    Command9->setToolTip(QStringLiteral(" Next "));
    Command9->setFocus();
    BrowseMode = true;
}

void Guessing::browserLabelClicked()
{
    if (BrowseMode)
        TopicGame::browserLabelClicked();
}

// The optional word list shows each of the first nine words on its own line. The frame is made 300
// twips wider than the list.
void Guessing::StartGame()
{
    const AppState& s = appState();
    Rules.start();
    ScoreA->setText(QStringLiteral("0"));
    ScoreB->setText(QStringLiteral("0"));
    if (s.WordListOption) {
        QString list;
        for (int i = 0; i < 9; ++i)
            list += s.Words[i] + QChar(10);
        WordList->setText(list);
        WordList->adjustSize();
        Picture1->resize(WordList->width() + ui::twips(this, 300), Picture1->height());
        Picture1->show();
    }
    NextTurn();
}

void Guessing::NextTurn()
{
    AppState& s = appState();
    Command10->hide();
    AnswerBox->clear();
    TextBox->clear();
    AnswerBox->hide();
    TextBox->hide();

    Rules.nextTurn();
    // The name colour comes from palette entry CurrentPlayer * 3 + 6, which is 9 for player 1 and
    // 12 for player 2.
    ui::setForeColor(PlayerName, ui::paletteColor(Rules.CurrentPlayer * 3 + 6));
    CurrentName = TurnRules::nameOf(Rules.CurrentPlayer);
    PlayerName->setText(QStringLiteral("Spieler: ") + CurrentName);
    PlayerName->adjustSize();
    PlayerName->show();


    loadCentred(Image1, media::special(QStringLiteral("question_mark.jpg")));
    WordBox->clear();
    // Both players start from the article of the word to be guessed, if it has one.
    TextBox->setText(articlePrefill(s.Words[Rules.word()]));

    if (!Rules.computerToMove()) {
        // The cursor is placed after the prefilled article.
        TextBox->end(false);
        TextBox->show();
        TextBox->setEnabled(true);
        GermanChars->show();
        Picture2->setVisible(s.ShowKeyboard);
        TextBox->setFocus();
        Command12->setEnabled(true);
    } else {
        AnswerBox->setText(TextBox->text());
        AnswerBox->show();
        // TypingStep continues from here. With a prefill of "der ", TypedLength is 4, and the
        // first step shows five characters.
        TypedLength = int16_t(AnswerBox->text().size());
        // OK stays disabled while the computer types: the computer ends its own turn, and a
        // press could neither judge the turn twice nor cut its answer short.
        Command12->setEnabled(false);
        ChooseGuess();
    }
}

// Returns the character of the right word at the selection start, or at the cursor when nothing is
// selected. It returns a null QChar past the word's end, and then no case is matched.
QChar Guessing::expectedChar() const
{
    const QString& word = appState().Words[Rules.word()];
    const int at = TextBox->hasSelectedText() ? TextBox->selectionStart() : TextBox->cursorPosition();
    return at < word.size() ? word.at(at) : QChar();
}

void Guessing::typeIntoAnswer(QChar c)
{
    TextBox->insert(QString(c));
    TextBox->setFocus();
}

// Enter uncovers the picture in the same way as OK. A single printed letter from A to Z is given
// the case of the expected letter: typing 'h' where the word has 'H' inserts 'H'. Returning false
// lets the line edit handle the key as usual.
bool Guessing::answerKey(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        GermanChars->hide();
        Picture2->hide();
        RevealPicture();
        return true;
    }
    const QString text = e->text();
    if (text.size() != 1 || Rules.Position < 0)
        return false;
    const QChar c = text.at(0);
    const QChar expected = expectedChar();
    if (expected.isNull())
        return false;
    if (isSmallAZ(c) && isCapitalAZ(expected)) {
        TextBox->insert(QString(c.toUpper()));
        return true;
    }
    if (isCapitalAZ(c) && isSmallAZ(expected)) {
        TextBox->insert(QString(c.toLower()));
        return true;
    }
    return false;
}

void Guessing::charClicked(int i)
{
    if (TextBox->isHidden() || !TextBox->isEnabled())
        return;
    const int tag = Char[i]->property("tag").toInt();
    const QChar expected = expectedChar();
    // A null expected character gives code -1, so the key is typed in its small form.
    const int code = expected.isNull() ? -1 : cp1252::codeOf(expected);
    // Codes 192 to 222 are treated as capitals, so a special key types its capital where the word
    // has an accented capital.
    const bool capital = isCapitalAZ(expected) || (code >= 192 && code <= 222);
    typeIntoAnswer(cp1252::toChar(uchar(capital && tag != 223 ? tag - 32 : tag)));
}

void Guessing::letterClicked(int n)
{
    if (TextBox->isHidden() || !TextBox->isEnabled())
        return;
    typeIntoAnswer(QChar(char16_t(isCapitalAZ(expectedChar()) ? n - 32 : n)));
}

void Guessing::okClicked()
{
    // Only a person's answer waits for OK; the computer uncovers its own picture.
    if (TextBox->isHidden() || !TextBox->isEnabled())
        return;
    GermanChars->hide();
    Picture2->hide();
    RevealPicture();
}

// The answer is disabled before the focus moves. Otherwise eventFilter would see the FocusIn on
// Background and send the focus straight back to the answer. Judge follows 1800 ms later through
// Timer5.
void Guessing::RevealPicture()
{
    TextBox->setEnabled(false);
    Command12->setEnabled(false);
    // The focus leaves the answer for the play area, not for the next button: an Enter pressed
    // again while the picture is judged must not stop the game.
    Background->setFocus();
    const int w = Rules.word();
    loadCentred(Image1, media::wordPicturePath(w));
    media::playWord(w);
    Timer5->arm();
}

void Guessing::Judge()
{
    Timer5->disarm();
    bool over = false;
    const QString player = TurnRules::nameOf(Rules.CurrentPlayer);
    const int word = Rules.word();
    // TimesSeen is read before Rules.judge is called.
    const bool uncoveredBefore = Rules.TimesSeen[size_t(word)] > 0;
    // The answer recorded is the one on screen: AnswerBox for the computer, TextBox for a person.
    // Rules.judge receives both.
    const QString typed = Rules.computerToMove() ? AnswerBox->text() : TextBox->text();
    const bool right = Rules.judge(TextBox->text(), AnswerBox->text(), over);
    wordEvents::guessingAnswer(player, typed, word, uncoveredBefore);
    if (right) {
        ScoreA->setText(QString::number(Rules.PointsA));
        ScoreB->setText(QString::number(Rules.PointsB));
        PlayEffect(QStringLiteral("dingdong.wav"));
    } else {
        PlayEffect(QStringLiteral("uhu.wav"));
    }
    // A decided game waits 1200 ms on Timer2 before EndGame. Otherwise the turn waits for
    // "Weiter".
    if (over) {
        Timer2->arm();
        return;
    }
    Command10->show();
    Command10->setFocus();
}

void Guessing::ChooseGuess()
{
    const AppState& s = appState();
    // The computer picks its guess from the prefilled article and the difficulty. GuessWord
    // indexes the word that TypingStep spells out.
    GuessWord = int16_t(Rules.computerGuess(AnswerBox->text(), s.Difficulty));
    Background->setFocus();
    Timer4->arm();
}

// After the first 1200 ms, each tick shows one more character at 300 ms. The full word gets a 1000
// ms pause, and the next tick, with TypedLength past the end, uncovers the picture and sets the
// interval back to 1200 ms for the next turn. For "der Hund" with prefill 4, ticks show 5 to 8
// characters and the ninth tick reveals.
void Guessing::TypingStep()
{
    Timer4->setInterval(300);
    TypedLength = int16_t(TypedLength + 1);
    const QString& word = appState().Words[GuessWord];
    if (TypedLength > word.size()) {
        Timer4->disarm();
        Timer4->setInterval(1200);
        RevealPicture();
        return;
    }
    AnswerBox->setText(word.left(TypedLength));
    // Spaces are typed silently.
    if (word.at(TypedLength - 1) != u' ')
        PlayEffect(QStringLiteral("click.wav"));
    if (TypedLength == word.size())
        Timer4->setInterval(1000);
}

void Guessing::EndGame()
{
    Timer2->disarm();
    const int winner = Rules.winner();
    CurrentName = TurnRules::nameOf(winner);
    WinGame& win = ui::screen<WinGame>();
    // The winner's colour depends on whether player 1 won; every other result takes the second
    // colour.
    win.announce(WinGame::winner(CurrentName, ui::bgr(winner == 1 ? 0x00FF0000 : 0x000000FF),
                                 TurnRules::isComputer(CurrentName)));
    win.placeTopOver(*this, 4900);
    ui::showModal(&win);
    stopHandler();
}

bool Guessing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextBox && event->type() == QEvent::KeyPress)
        return answerKey(static_cast<QKeyEvent*>(event));
    // While a person may type, focus arriving on the play area or the word list goes back to the
    // answer.
    if ((watched == Background || watched == Picture1) && event->type() == QEvent::FocusIn && TextBox->isEnabled())
        TextBox->setFocus();
    return TopicGame::eventFilter(watched, event);
}
