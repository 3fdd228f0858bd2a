// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/alltopic/Jigsaw.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "games/WordEvents.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "games/alltopic/RandomTopic.h"
#include "players/ResultDialogs.h"
#include "ui/Scale.h"
#include "ui/Modal.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "ui/System.h"
#include "ui/Twips.h"
#include "wordsets/Cp1252.h"
#include "wordsets/WordSet.h"

namespace {
constexpr uint32_t KeyColour = 0x00FF8080;
constexpr int KeyWidth = 585;
constexpr int KeyHeight = 525;
constexpr int CurtainStep = 30;  // twips a tick
constexpr int CurtainGone = 3000; // twips: below the picture
// The static_assert makes the build fail if the rules and the piece geometry ever disagree on the
// number of pieces.
constexpr int LastAttempt = JigsawRules::LastAttempt;
static_assert(JigsawRules::PieceCount == jigsaw::PieceCount);
// The German letters' tags: the small letters' codes.
constexpr std::array<int, 4> CharTags = {228, 246, 252, 223};

} // namespace

Jigsaw::Jigsaw()
    : OnePlayerGame(7, QStringLiteral("Puzzlespiel"), 0x00004000,
                    // Stop takes the place of Notizen while a game runs.
                    {1635, {6150, 7080, " Start "}, {6150, 8640, " Stop "}, {4215, 8640, " Options "},
                     {6150, 8640, " Notes "}, {8085, 8640, ""}},
                    {240, 120, 4000})
{
    // OK stays hidden until the curtain has gone and an attempt may be typed.
    Command3 = barButton("OK", "", 6150, 7800);
    Command3->hide();
    // OK follows Beginnen on the way round by Tab.
    QWidget::setTabOrder(Command1, Command3);
    connect(Command3, &QPushButton::clicked, this, &Jigsaw::submit);

    // The picture area, from the bottom up: the word's picture, the green covers, the outlines of
    // lifted pieces, the outline of the whole jigsaw, and the curtain above everything.
    PictureBox = new ui::Label(Background);
    ui::setBackColor(PictureBox, ui::bgr(0x00FFFFFF));
    ui::place(PictureBox, 5130, 1800, 3780, 2730);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        const QRect r = jigsaw::pieceRectTwips(k);
        Cover[k] = new ui::Label(PictureBox);
        ui::place(Cover[k], r.left(), r.top(), r.width(), r.height());
    }
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        const QRect r = jigsaw::pieceRectTwips(k);
        Piece[k] = new ui::Label(PictureBox);
        ui::place(Piece[k], r.left(), r.top(), r.width(), r.height());
        Piece[k]->hide();
    }
    JigsawOutline = new ui::Label(PictureBox);
    ui::place(JigsawOutline, 0, 0, 3750, 2700);
    JigsawOutline->hide();
    Picture2 = new ui::Label(PictureBox);
    ui::setBackColor(Picture2, ui::bgr(0x00FFFFFF));
    ui::place(Picture2, 0, 0, 3780, 2730);
    // drawPieces sets a pixmap on every Cover, Piece and the JigsawOutline, so it runs only after
    // all of them exist.
    drawPieces();
    // The pieces are cut again at the window's new size.
    ui::whenScaled(this, [this] { drawPieces(); });

    Picture1 = new ui::Label(Background);
    ui::setBackColor(Picture1, ui::bgr(0x00FFFFFF));
    ui::place(Picture1, 4680, 840, 4575, 615);
    Picture1->hide();
    Label3 = new ui::Label(Picture1);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 18, true));
    // placeTitle sizes Label3 from Picture1's rectangle, so Picture1 must already be placed.
    placeTitle();

    TextBox = new QLineEdit(Background);
    TextBox->setFrame(false);
    TextBox->setAlignment(Qt::AlignCenter);
    TextBox->setFont(ui::screenFont(QStringLiteral("Courier New"), 26.25, true));
    TextBox->setEnabled(false);
    // The field is edited only by the answer rules: no context menu, no dropping, no pasting.
    TextBox->setContextMenuPolicy(Qt::NoContextMenu);
    TextBox->setAcceptDrops(false);
    TextBox->setDragEnabled(false);
    // The answer is typed letter by letter where the cursor stands; a selection made by dragging
    // or double-clicking would move the next letter to its start.
    connect(TextBox, &QLineEdit::selectionChanged, this, [this] {
        if (TextBox->hasSelectedText())
            TextBox->deselect();
    });
    {
        // A white field, and the word stays readable while the field waits for the curtain or
        // shows the answer.
        ui::setBackColor(TextBox, ui::bgr(0x00FFFFFF));
        QPalette p = TextBox->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
        TextBox->setPalette(p);
    }
    ui::place(TextBox, 3180, 4920, 7755, 660);

    GermanChars = new QWidget(Background);
    ui::place(GermanChars, 5940, 6060, 2655, 525);
    GermanChars->hide();
    for (int k = 0; k < 4; ++k) {
        // The keys sit at x = k × (585 + 105): 0, 690, 1380 and 2070. The last one ends at 2070 +
        // 585 = 2655, the panel's full width.
        Char[k] = new ui::Button(GermanChars, QString(), QString(), KeyColour, 15.75, k * (KeyWidth + 105), 0,
                                 KeyWidth, KeyHeight);
        Char[k]->setProperty("tag", CharTags[size_t(k)]);
        // The keys never take the focus, so the answer field keeps its cursor.
        Char[k]->setFocusPolicy(Qt::NoFocus);
        connect(Char[k], &QPushButton::clicked, this, [this, k] { charClicked(k); });
    }

    Picture3 = new ui::Label(Background);
    ui::setBackColor(Picture3, ui::bgr(0x00FFFFFF));
    ui::place(Picture3, 3270, 6600, 7725, 1200);
    Picture3->hide();
    for (int c = 'A'; c <= 'Z'; ++c) {
        const int i = c - 'A';
        // Thirteen keys make a row. 'A' (i = 0) sits at (60, 75), 'M' (i = 12) at x = 60 + 12 ×
        // 585 = 7080, and 'N' (i = 13) starts the second row at (60, 600).
        Letter[c] = new ui::Button(Picture3, QString(), QString(), KeyColour, 15.75, 60 + (i % 13) * KeyWidth,
                                   75 + (i / 13) * KeyHeight, KeyWidth, KeyHeight);
        Letter[c]->setFocusPolicy(Qt::NoFocus);
        connect(Letter[c], &QPushButton::clicked, this, [this, c] { letterClicked(c); });
    }

    Label1 = new ui::Label(QStringLiteral("Score:"), Background);
    Label1->setFont(ui::screenFont(QStringLiteral("Comic Sans MS"), 14.25));
    ui::setForeColor(Label1, Qt::white);
    Label1->adjustSize();
    ui::moveTo(Label1, 10320, 2340);
    Label1->hide();
    MyScore = new ui::Label(Background);
    MyScore->setFrameShape(QFrame::Box);
    MyScore->setAlignment(Qt::AlignCenter);
    MyScore->setFont(ui::screenFont(QStringLiteral("MS Sans Serif"), 18));
    ui::setBackColor(MyScore, ui::bgr(0x00FFFFFF));
    ui::place(MyScore, 11520, 2280, 735, 495);
    MyScore->hide();

    Timer1 = new ui::Timer(this, 20);
    TimerShowPicture = new ui::Timer(this, 20);
    Timer2 = new ui::Timer(this, 800);
    TimerEndGame = new ui::Timer(this, 1700);
    connect(Timer1, &ui::Timer::tick, this, &Jigsaw::reset);
    connect(TimerShowPicture, &ui::Timer::tick, this, &Jigsaw::showPictureTick);
    connect(Timer2, &ui::Timer::tick, this, &Jigsaw::liftTick);
    connect(TimerEndGame, &ui::Timer::tick, this, &Jigsaw::endGameTick);

    // The screen sees every key before its controls do (Enter submits wherever the focus is),
    // and the answer field's keys go through its rules.
    installEventFilter(this);
    // Only the children that exist at this point get the filter, which is why this comes after
    // every control has been built.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    SetKeyCaptions();
}

void Jigsaw::SetKeyCaptions()
{
    const bool capitals = appState().CapitalKeyboard;
    for (int c = 'A'; c <= 'Z'; ++c)
        Letter[c]->setText(QString(QChar(capitals ? c : c + 32)));
    // ß has no capital, so Char[3] always shows code 223. The other three subtract 32 for
    // capitals, for example 228 (ä) becomes 196 (Ä).
    Char[3]->setText(cp1252::toChar(static_cast<unsigned char>(CharTags[3])));
    for (int k = 0; k < 3; ++k)
        Char[k]->setText(cp1252::toChar(static_cast<unsigned char>(CharTags[size_t(k)] - (capitals ? 32 : 0))));
}

void Jigsaw::reset()
{
    // Every timer is disarmed, so no pending tick can carry on a game after the reset.
    for (ui::Timer* t : {Timer1, TimerShowPicture, TimerEndGame, Timer2})
        t->disarm();
    Command3->hide();
    AcceptingInput = false;
    MyScore->clear();
    MyScore->hide();
    Label1->hide();
    Picture1->hide();
    Label3->clear();
    ui::clearPicture(PictureBox);
    ui::moveTo(Picture2, 0, 0);
    JigsawOutline->hide();
    // All pieces are covered again, and showPieces then shows every cover and hides every outline.
    rules_.coverAll();
    showPieces();
    TextBox->clear();
    TextBox->setEnabled(false);
    Picture3->hide();
    GermanChars->hide();
    showWaitingBar();
    SetKeyCaptions();
    Command1->setFocus();
}

void Jigsaw::drawPieces()
{
    const double f = ui::scaleOf(this);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        Cover[k]->setPixmap(jigsaw::coverImage(k, f));
        Piece[k]->setPixmap(jigsaw::outlineImage(k, f));
        // Where the images were cut, which at another size is not quite the rounded twips.
        for (QLabel* l : {Cover[k], Piece[k]}) {
            const QRect r = jigsaw::pieceRectTwips(k);
            // At factor 1 the labels go back to their twips. At any other factor they take the
            // exact rectangle the images were cut at.
            if (f == 1.0)
                ui::place(l, r.left(), r.top(), r.width(), r.height());
            else
                l->setGeometry(jigsaw::pieceRect(k, f));
        }
    }
    JigsawOutline->setPixmap(jigsaw::jigsawImage(f));
}

void Jigsaw::placeTitle()
{
    // A little room at both ends: every title of fewer than 26 characters fits one line, and
    // the two longer ones ("das Haus (Utensilien)") wrap onto a second.
    Label3->setGeometry(Picture1->rect().adjusted(ui::twips(this, 105), 0, -ui::twips(this, 105), 0));
}

void Jigsaw::beginnen()
{
    showPlayingBar();
    rules_.newGame();
    MyScore->setText(QStringLiteral("0"));
    MyScore->show();
    Label1->show();
    Background->setFocus();
    NewPicture();
}

void Jigsaw::NewPicture()
{
    AppState& s = appState();
    rules_.nextPicture();
    JigsawOutline->hide();
    ui::moveTo(Picture2, 0, 0);
    showPieces();
    // QLineEdit cuts the text it is given to its maximum length, so the previous word's limit is
    // lifted before the new field text is set.
    TextBox->setMaxLength(32767);

    // When no topic can be picked, the screen is reset and the game ends there.
    if (!PickRandomTopic(true, LastTopicIndex)) {
        // The loader has said what is missing; an empty set is never played.
        reset();
        return;
    }
    const int w = RandomWordIndex();
    // The word is taken in capitals when the keyboard shows capitals, so the answer has the same
    // case as the keys.
    rules_.newWord(w, s.CapitalKeyboard ? s.WordsUpper[size_t(w)] : s.Words[size_t(w)]);
    ui::loadPicture(PictureBox, media::wordPicturePath(w), ui::Fit::Keep);
    PictureBox->show();

    s.TopicTitle = ShortTopicTitle(s.TopicTitle, true);
    Label3->setText(QStringLiteral("Thema: ") + s.TopicTitle);
    // "Thema: " is 7 characters, so titles of 19 characters or more give 26 or more. Those get the
    // taller panel, from 480 to 1635 twips instead of 840 to 1455, with room for two lines.
    if (Label3->text().size() < 26)
        ui::place(Picture1, 4680, 840, 4575, 615);
    else
        ui::place(Picture1, 4680, 480, 4575, 1155);
    // The label is fitted again because the panel may have just changed its size.
    placeTitle();
    Picture1->show();

    field_.open(rules_.Answer);
    showField();

    rules_.liftStartingPieces();
    showPieces();

    TimerShowPicture->arm();
    // The curtain's steps are counted from the clock, starting one interval from now. A late timer
    // tick therefore catches up instead of slowing the curtain.
    curtain_.start(TimerShowPicture->interval(), ui::Clock::current().now() + TimerShowPicture->interval());
    // The field's maximum length becomes the answer's length, so typing can never make it longer
    // than the answer.
    TextBox->setMaxLength(int(rules_.Answer.size()));
    TextBox->setCursorPosition(field_.cursor); // a new maximum length puts the cursor at the end
}

void Jigsaw::showPictureTick()
{
    // steps is 0 when the tick comes before a whole interval has passed. For example, 40 ms since
    // the last step gives 2 steps, which is 60 twips.
    const int steps = curtain_.take();
    if (steps == 0)
        return;
    // Counted in the twips it was placed at, so that no rounding to the window's pixels slows it.
    const int top = ui::roundHalfEven(ui::rememberedGeometry(Picture2).y() * 15) + CurtainStep * steps;
    ui::moveTo(Picture2, 0, top);
    if (top <= CurtainGone)
        return;
    TimerShowPicture->disarm();
    // Input opens only once the curtain has gone: the field, the German keys, OK, and the keyboard
    // if the option shows it.
    TextBox->setEnabled(true);
    GermanChars->show();
    if (appState().ShowKeyboard)
        Picture3->show();
    TextBox->setFocus();
    AcceptingInput = true;
    Command3->show();
}

void Jigsaw::submit()
{
    // Enter and OK both end up here, so a second press after an attempt has been taken is ignored.
    if (!AcceptingInput)
        return;
    TextBox->setEnabled(false);
    // Never on a button that Enter would press while the next piece comes.
    Background->setFocus();
    AcceptingInput = false;
    Command3->hide();
    CheckAnswer();
}

void Jigsaw::CheckAnswer()
{
    const JigsawRules::Verdict verdict = rules_.check(TextBox->text());
    // Only a named picture or the last failed attempt is recorded; a wrong attempt in between is
    // not.
    if (verdict != JigsawRules::Verdict::Wrong)
        wordEvents::jigsawPicture(rules_.WordIndex, rules_.Attempt, verdict == JigsawRules::Verdict::Failed);
    switch (verdict) {
    case JigsawRules::Verdict::Named:
        EndPicture();
        break;
    case JigsawRules::Verdict::Wrong:
        // The rules' hint works on the text just typed, and showField puts its result back on the
        // screen.
        field_.text = TextBox->text();
        field_.hint();
        showField();
        PlayEffect(QStringLiteral("error.wav"));
        // Timer2 lifts one more piece 800 ms later and opens the field again.
        Timer2->arm();
        break;
    case JigsawRules::Verdict::Failed:
        // When the picture is failed, the field shows the answer itself.
        TextBox->setText(rules_.Answer);
        EndPicture();
        break;
    }
}

void Jigsaw::liftTick()
{
    // Disarmed first, so each wrong attempt lifts exactly one piece.
    Timer2->disarm();
    rules_.liftOneMore();
    showPieces();
    TextBox->setEnabled(true);
    // The cursor goes to the first '?' if there is one; otherwise it stays where the field left
    // it.
    const int blank = int(TextBox->text().indexOf(u'?'));
    if (blank >= 0)
        TextBox->setCursorPosition(blank);
    AcceptingInput = true;
    TextBox->setFocus();
    Command3->show();
}

void Jigsaw::EndPicture()
{
    // At the end of a picture, the whole jigsaw outline replaces every cover and every lifted
    // piece's outline.
    JigsawOutline->show();
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        Cover[k]->hide();
        Piece[k]->hide();
    }
    Picture3->hide();
    GermanChars->hide();
    // The word is spoken while TimerEndGame waits 1700 ms before the result appears.
    media::playWord(rules_.WordIndex);
    TimerEndGame->arm();
}

QString Jigsaw::attemptMessage(int a)
{
    static const char* const nth[LastAttempt] = {"ersten", "zweiten", "dritten", "vierten", "fünften",
                                                 "sechsten", "siebten", "achten", "neunten", "zehnten"};
    // a runs from 1 to 10 and indexes from 0; attempt 3 gives "Du hast es beim dritten Versuch
    // geschafft."
    return QStringLiteral("Du hast es beim %1 Versuch geschafft.").arg(QString::fromUtf8(nth[a - 1]));
}

QString Jigsaw::attemptTip(int a)
{
    if (a == 1)
        return QStringLiteral(" You got it first time! ");
    static const char* const count[LastAttempt] = {"one", "two", "three", "four", "five",
                                                   "six", "seven", "eight", "nine", "ten"};
    // Attempt 2, for example, gives " You got it in two! ".
    return QStringLiteral(" You got it in %1! ").arg(QLatin1String(count[a - 1]));
}

void Jigsaw::endGameTick()
{
    TimerEndGame->disarm();
    // last decides both whether the total score is reported and whether the game ends after the
    // dialog.
    const bool last = rules_.lastPicture();
    rules_.scorePicture();
    const int score = rules_.Score;
    WinnerNews news;
    if (last) {
        news.result = QStringLiteral("Du hast %1 Punkte erreicht.").arg(score);
        news.resultTip = QStringLiteral(" You scored %1 points. ").arg(score);
    }
    if (rules_.Solved) {
        MyScore->setText(QString::number(score));
        if (rules_.fantastic()) {
            news.heading = QStringLiteral("Fantastisch !");
            news.headingTip = QStringLiteral(" Fantastic! ");
        } else {
            news.heading = QStringLiteral("Gut !");
            news.headingTip = QStringLiteral(" Good! ");
        }
        if (last) {
            news.sound = QStringLiteral("success.wav");
        } else {
            // A picture named before the last shows its attempt message instead of a total.
            news.result = attemptMessage(rules_.Attempt);
            news.resultTip = attemptTip(rules_.Attempt);
            news.sound = QStringLiteral("dingdong.wav");
        }
    } else {
        news.heading = QStringLiteral("Schade !");
        news.headingTip = QStringLiteral(" Too bad ! ");
        news.sound = QStringLiteral("uhu.wav");
        if (!last) {
            news.result = QStringLiteral("Versuche das nächste !");
            news.resultTip = QStringLiteral(" Try the next one. ");
        }
    }
    // Stop is hidden while the result is announced and shown again afterwards.
    Command2->hide();
    announceResult(news, 7200, 6480, 12);
    Command2->show();
    if (last) {
        // After the tenth picture the screen is reset, which ends the game.
        reset();
        return;
    }
    Background->setFocus();
    NewPicture();
}

// The key captions follow the keyboard's case as the options now set it.
void Jigsaw::afterOptions() { SetKeyCaptions(); }

void Jigsaw::beforeMenu() { Command3->hide(); }

void Jigsaw::showPieces()
{
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        // Each piece shows exactly one of the two: its green cover, or, once lifted, its outline.
        Cover[k]->setVisible(!rules_.lifted(k));
        Piece[k]->setVisible(rules_.lifted(k));
    }
}

void Jigsaw::showField()
{
    TextBox->setText(field_.text);
    TextBox->setCursorPosition(field_.cursor);
}

// The field's rules have already edited field_; showField writes the result to the screen, and a
// refused edit beeps.
void Jigsaw::applyRule(bool refused)
{
    showField();
    if (refused)
        ui::beep();
}

void Jigsaw::letterClicked(int c)
{
    // A letter goes into the field only while the field is enabled. The focus goes back to the
    // field in either case, so the cursor stays visible.
    if (TextBox->isEnabled()) {
        field_.text = TextBox->text();
        field_.cursor = TextBox->cursorPosition();
        applyRule(field_.onScreenLetter(c));
    }
    TextBox->setFocus();
}

void Jigsaw::charClicked(int k)
{
    if (AcceptingInput) {
        field_.text = TextBox->text();
        field_.cursor = TextBox->cursorPosition();
        // The tag holds the small letter's code, for example 228 for ä, whichever case the key
        // shows.
        applyRule(field_.germanLetter(Char[k]->property("tag").toInt()));
    }
    TextBox->setFocus();
}

bool Jigsaw::answerKey(QKeyEvent* e)
{
    using K = jigsaw::AnswerField::Key;
    // The text and the cursor are copied from the screen before every key, so the rules always
    // work on what is shown.
    field_.text = TextBox->text();
    field_.cursor = TextBox->cursorPosition();
    bool refused = false;
    switch (e->key()) {
    case Qt::Key_Home: refused = field_.key(K::Home); break;
    case Qt::Key_End: refused = field_.key(K::End); break;
    case Qt::Key_Left:
    // Up and Down move the cursor like Left and Right.
    case Qt::Key_Up: refused = field_.key(K::Left); break;
    case Qt::Key_Right:
    case Qt::Key_Down: refused = field_.key(K::Right); break;
    case Qt::Key_Delete: refused = field_.key(K::Delete); break;
    // Backspace is typed as '\b' through the same rule as the letters, not handled as a cursor
    // key.
    case Qt::Key_Backspace: refused = field_.typed(u'\b'); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false; // the focus moves on as usual
    default:
        // Control characters and DEL are skipped. typed(c) is called before the ||, so every
        // character of the text is tried even after one has been refused.
        for (QChar c : e->text())
            if (c.unicode() >= 32 && c.unicode() != 127)
                refused = field_.typed(c) || refused;
        break;
    }
    applyRule(refused);
    // Returning true means QLineEdit never handles the key itself.
    return true;
}

bool Jigsaw::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter is caught on every watched widget, whichever one has the focus.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!AcceptingInput)
                return false; // to the focused button
            submit();
            return true;
        }
        if (watched == TextBox)
            return !TextBox->isEnabled() || answerKey(key);
    }
    if (watched == TextBox) {
        if (event->type() == QEvent::InputMethod) {
            // Letters composed by the system's input method (dead keys) follow the same rules.
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!im->commitString().isEmpty()) {
                field_.text = TextBox->text();
                field_.cursor = TextBox->cursorPosition();
                bool refused = false;
                for (QChar c : im->commitString())
                    refused = field_.typed(c) || refused;
                applyRule(refused);
            }
            // Every input method event on the field is consumed, including those with nothing to
            // commit.
            return true;
        }
        // The middle button would paste the selection on X11.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return true;
        }
    }
    // All other events go on to GameScreen.
    return GameScreen::eventFilter(watched, event);
}
