// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Help.h"

#include <QApplication>
#include <QDir>
#include <QUrl>
#include <QVBoxLayout>

#include "state/AppState.h"
#include "state/Settings.h"
#include "ui/DialogFrame.h"
#include "ui/System.h"
#include "ui/Scale.h"
#include "ui/Twips.h"
#include "ui/Label.h"

namespace {

// The pages, written line by line: the window prints them as they are and never wraps a line.
const char* const Pages[Help::PageCount] = {
    // 0: general
    R"P(Lexikatz has seven games for learning German words.

"Schnipp Schnapp", "Ticktacktoe", "Gedächtnisspiel" and
"Rate mal!" are played with a word set: a topic with nine
words, each with its picture and its spoken word. There are
78 sets to choose from, and you can make your own
(see "Creating files" in the Help Topics menu).
Two people can play against each other, or one person can
play against the computer at three levels.

"Millionär", "Galgen" and "Puzzlespiel" are for one player.
They take topics and words at random from all 78 sets.)P",

    // 1: Snap
    R"P(Schnipp Schnapp  (Snap)

Each player chooses a letter key. Both players start with
25 points. Two pictures change in turn, and each change puts
one point into the pot "Zu gewinnen" (to be won).
When both pictures are the same, be the first to press your
key: you win the pot. Press when they are not the same, and
the pot goes to the other player!
The player who holds all 50 points wins the game.

"Optionen" (Options) makes the pictures change faster or
slower.)P",

    // 2: Memory
    R"P(Gedächtnisspiel  (Matching pairs)

Eighteen boxes hide nine pairs of pictures.
Open two boxes on each turn. If they show the same picture,
you have found a pair: you win both boxes and have another go.
If not, they close again and it is the other player's turn.
Try to remember where each picture is hiding!

The player with the most boxes at the end wins.)P",

    // 3: Noughts and crosses
    R"P(Ticktacktoe  (Noughts and Crosses)

Nine pictures stand in three rows of three.
To take a square, click the right German word for its picture
in the list below. The square turns to your colour.
Three squares in a row, across, down or corner to corner,
in your colour win the game.

Normally a word disappears from the list once it is used.
"Optionen" (Options) can keep all the words in the list.)P",

    // 4: Guessing
    R"P(Rate mal !  (Guessing / memory game)

The nine pictures are put in a secret random order.
The players take turns to type the German word for the
picture that comes next. A right guess scores one point and
takes that picture out of the game.
The player with the most points at the end wins.

"Optionen" (Options) can hide the list of words, which
makes the game harder.)P",

    // 5: Millionaire
    R"P(Millionär  (Millionaire)

Each question shows a picture from one of the 78 topics and
four German words. Click the word that names the picture.
Every right answer wins more money, and fifteen right
answers win a pretend million euros! One wrong answer ends
the game, and you keep the money of the last step you reached.

Sorry, there is no audience to ask and no friend to phone.)P",

    // 6: Hangman
    R"P(Galgen  (Hangman)

Guess the German word one letter at a time, before the
hangman is finished. The words come from all 78 topics,
and the topic is shown as a clue.
Click a letter or type it on the keyboard. Each letter is
spoken when you choose it.

"Optionen" (Options) chooses capital or small letters.)P",

    // 7: Jigsaw
    R"P(Puzzlespiel  (Jigsaw)

A picture is hidden under twelve jigsaw pieces, and two of
them are lifted at the start. Type the German word for the
picture, with its article (der, die or das).
Each wrong try lifts one more piece and keeps the letters
you got right. The fewer pieces you need, the more points
you score. The words come from all 78 topics.)P",

    // 8: Sound effects (its first line is empty)
    R"P(
Sound Effects

The games play little sounds when you win, lose or find
a pair. To switch them off, open the "Sound Effects" menu
above and click "Sound Effects" so that its tick goes away.
Click it again to switch them back on.

The spoken words and the music of the main menu are not
sound effects: they always play. The "Musik" button on the
main menu switches the music on and off.)P",

    // 9: Creating files (1)
    R"P(Creating your own user files:

You can play the four word-set games with your own words.
Keep them in a folder of your own, such as Documents.

Write a plain text file with a text editor: at least nine
German words, one on each line ("der Hund", "die Katze" ...).
Save it as "Western (Windows-1252)" text, so that ä, ö, ü
and ß come out right, with the ending ".txt": Tiere.txt.
It may hold up to 101 words; a game takes nine at random.
The name of the file also names its pictures and sounds.
In ...)P",

    // 10: Creating files (2)
    R"P(In the same folder as your word file, put one picture for
each word: a JPEG file of 250 x 180 pixels. Each picture is
named after the word file and the word's place in the list,
counting from 0. For Tiere.txt:
   the 1st word's picture is Tiere0.jpg,
   the 2nd word's picture is Tiere1.jpg, and so on.
Every word needs its picture, or the set cannot be used.
No picture editor? The word-list kit lexikatz-make-word-list
makes the pictures and recordings for you (see about.html).

Sound files ....)P",

    // 11: Creating files (3)
    R"P(Sound files (optional) go in the same folder, too: WAV
recordings named in the same way, Tiere0.wav, Tiere1.wav
and so on. A word without a recording is just not spoken.

You may also reuse the program's own pictures and sounds:
copy them from the "Pictures" and "Sounds" folders of
Lexikatz and rename them to match your list.

To play, choose "Andere" at the end of the list of topics
and open your word file.)P",

    // 12: About
    R"P(Lexikatz Version 3.1

Seven picture games for children who are learning German.

Program: C++ with the Qt 6 toolkit (LGPL 3).
Pictures: Noto Color Emoji (Apache 2.0) and our own drawings.


Voices: eSpeak NG. Music: "Alle meine Entchen", FluidR3_GM.)P",
};

// The caption of the About page's link; the label is shown only while page 12 is open.
const char* const LinkText = "More about Lexikatz (about.html)";

} // namespace

// Builds the two menus, the page label that carries Back, Next, Close and the link, and two 20 ms
// timers: Timer1's tick runs opening(), which picks the first page, and Timer2's tick runs
// openLink().
Help::Help()
{
    // Close is the only way out, and the window manager's close and Escape are that Close.
    ui::makeDialog(this, [this] { closeHelp(); });
    // An empty title leaves the menu bar and the page as the only text.
    setWindowTitle(QString());
    ui::setBackColor(this, ui::bgr(0x00FFFFFF));

    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);
    // Its own font, so that it grows and shrinks with the page.
    MenuBar->setFont(QApplication::font(MenuBar));
    mnuTopics = MenuBar->addMenu(QStringLiteral("Help Topics"));
    // Each topic action captures its own page number, so a click jumps straight to it. Page 8 is
    // reached only through the Sound Effects menu, and pages 10 and 11 only by Next from page 9.
    auto item = [this](const char* caption, int page) {
        QAction* a = mnuTopics->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, [this, page] { goToPage(page); });
        return a;
    };
    MnuGeneral = item("General", 0);
    mnuDash1 = mnuTopics->addSeparator();
    mnuFastfinger = item("Schnipp Schnapp", 1);
    mnuMatchmaker = item("Gedächtnisspiel", 2);
    mnuThree = item("Ticktacktoe", 3);
    mnuGuess = item("Rate mal!", 4);
    mnuDash2 = mnuTopics->addSeparator();
    mnuMillionaire = item("Millionär", 5);
    mnuHangman = item("Galgen", 6);
    mnuJigsaw = item("Puzzlespiel", 7);
    mnuDash3 = mnuTopics->addSeparator();
    mnuCreating = item("Creating files", 9);
    Dash4 = mnuTopics->addSeparator();
    mnuAbout = item("About Lexikatz", 12);
    // Opening this menu also turns the help to page 8, so the explanation stands beside the
    // switch.
    mnuSound = MenuBar->addMenu(QStringLiteral("Sound Effects"));
    connect(mnuSound, &QMenu::aboutToShow, this, &Help::soundMenuOpened);
    mnuEffects = mnuSound->addAction(QStringLiteral("Sound Effects"));
    mnuEffects->setCheckable(true);
    // The check starts from the stored flag, not from the action's default.
    mnuEffects->setChecked(appState().SoundEffectsOn);
    // The check mark follows the flag, so the action must not flip itself.
    connect(mnuEffects, &QAction::triggered, this, &Help::toggleEffects);

    // The page area is fixed at 7725 x 5415 twips; the page label at 120, 120 with 7485 x 5175
    // leaves a 120-twip margin on every side (120 + 7485 + 120 = 7725).
    auto* area = new QWidget(this);
    area->setFixedSize(ui::twips(7725), ui::twips(5415));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // As the layout's menu bar the bar sits above the area, so the window's height is the area's
    // plus the bar's.
    layout->setMenuBar(MenuBar);
    layout->addWidget(area);

    const QFont font = ui::screenFont(QStringLiteral("Comic Sans MS"), 12);
    Picture1 = new ui::Label(area);
    Picture1->setFont(font);
    Picture1->setTextFormat(Qt::PlainText);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setWordWrap(false);
    ui::setBackColor(Picture1, ui::bgr(0x00FFFFFF));
    ui::setForeColor(Picture1, Qt::black);
    ui::place(Picture1, 120, 120, 7485, 5175);

    // The buttons are children of the page, so their places are inside it: 1455 twips wide at 840,
    // 3000 and 5160, each 2160 apart, the last ending at 6615.
    ComBack = new ui::Button(Picture1, QStringLiteral("Back"), QString(), 0x00C0C000, 12, 840, 4080, 1455, 615);
    ComNext = new ui::Button(Picture1, QStringLiteral("Next"), QString(), 0x00C0C000, 12, 3000, 4080, 1455, 615);
    ComClose = new ui::Button(Picture1, QStringLiteral("Close"), QString(), 0x00C0C000, 12, 5160, 4080, 1455, 615);
    // Only Back and Next are ever disabled, at the first and last pages, so only they need the
    // grey look; Close is always available.
    ComBack->greyWhenDisabled();
    ComNext->greyWhenDisabled();
    connect(ComBack, &QPushButton::clicked, this, &Help::back);
    connect(ComNext, &QPushButton::clicked, this, &Help::next);
    connect(ComClose, &QPushButton::clicked, this, &Help::closeHelp);

    // Hidden until page 12 is shown; ShowHelpPage hides it again on every other page.
    HyperLabel = new ui::ClickLabel(QString::fromUtf8(LinkText), Picture1);
    QFont linkFont = font;
    linkFont.setUnderline(true);
    HyperLabel->setFont(linkFont);
    ui::setForeColor(HyperLabel, ui::bgr(0x00FF0000));
    HyperLabel->setCursor(Qt::PointingHandCursor);
    // Top 3360 plus height 495 ends at 3855, clear of the buttons' row at 4080.
    ui::place(HyperLabel, 0, 3360, 4455, 495);
    HyperLabel->hide();
    connect(HyperLabel, &ui::ClickLabel::clicked, this, &Help::linkClicked);

    Timer1 = new ui::Timer(this, 20);
    connect(Timer1, &ui::Timer::tick, this, &Help::opening);
    Timer2 = new ui::Timer(this, 20);
    connect(Timer2, &ui::Timer::tick, this, &Help::openLink);

    // The layout is run before sizing, so the menu bar and the area have their places when the
    // window's size is fixed.
    layout->activate();
    // The height in twips is the page's 5415 plus the menu bar's hinted height converted to twips.
    ui::sizeAndCentre(this, 7725, 5415 + ui::toTwips(MenuBar->sizeHint().height()));
    // Fixing the size stops the player resizing the window; only the scale hook below changes it.
    setFixedSize(size());
    // The page grows with the window that opened the help, and the menu bar's letters with it.
    ui::whenScaled(this, [this, area, layout] {
        // The centre is taken before resizing and the window is moved by how far it shifted, so it
        // grows about its centre: 100 px wider shifts the centre 50 px right, and the move takes
        // it 50 px back.
        const QPoint centre = geometry().center();
        area->setFixedSize(ui::twips(this, 7725), ui::twips(this, 5415));
        // The area now has its scaled pixel size, so the window's size is computed in pixels, not
        // twips.
        setFixedSize(area->width(), area->height() + MenuBar->sizeHint().height());
        // Laid out at once, shown or not.
        layout->invalidate();
        layout->activate();
        move(pos() + centre - geometry().center());
    });
}

// Out-of-range pages give an empty string, so a page number outside 0..12 shows a blank page
// rather than reading past the table.
QString Help::pageText(int page)
{
    if (page < 0 || page >= PageCount)
        return {};
    return QString::fromUtf8(Pages[page]);
}

// No separator is added between AppDir and the file name, so AppDir must already end in one.
QString Help::linkAddress()
{
    return QUrl::fromLocalFile(appState().AppDir + QStringLiteral("about.html")).toString();
}

void Help::opening()
{
    // Disarmed first, so each arming opens the help exactly once.
    Timer1->disarm();
    // CurrentGame is used as the page number as it stands: game n opens page n, and 0 (the menu)
    // opens the general page.
    HelpPage = appState().CurrentGame;
    // For a page outside 0..12, ShowHelpPage changes neither button, so these settings stay in
    // force.
    ComBack->setEnabled(HelpPage != 0);
    ComNext->setEnabled(true);
    // Next has the focus, so Enter or Space turns the page.
    ComNext->setFocus();
    ShowHelpPage();
}

// Back is off on page 0 and Next off on page 12, so the buttons alone can never step outside
// 0..12; the link is hidden first and shown again only on page 12.
void Help::ShowHelpPage()
{
    Picture1->clear();
    HyperLabel->hide();
    if (HelpPage == 0) {
        ComNext->setEnabled(true);
        ComBack->setEnabled(false);
    } else if (HelpPage >= 1 && HelpPage <= 11) {
        ComNext->setEnabled(true);
        ComBack->setEnabled(true);
    } else if (HelpPage == 12) {
        ComNext->setEnabled(false);
        ComBack->setEnabled(true);
        HyperLabel->show();
    }
    Picture1->setText(pageText(HelpPage));
}

void Help::goToPage(int page)
{
    // No range check here: pageText and ShowHelpPage deal with any number.
    HelpPage = int16_t(page);
    ShowHelpPage();
}

// From page 1 this reaches page 0, where ShowHelpPage disables Back.
void Help::back() { goToPage(HelpPage - 1); }

void Help::next() { goToPage(HelpPage + 1); }

void Help::closeHelp() { hide(); }

// This runs each time the menu opens, whatever page was shown.
void Help::soundMenuOpened() { goToPage(8); }

// The flag is flipped in AppState, the check mark is set from it, and the settings are saved at
// once, so the choice outlasts this run.
void Help::toggleEffects()
{
    AppState& s = appState();
    s.SoundEffectsOn = !s.SoundEffectsOn;
    mnuEffects->setChecked(s.SoundEffectsOn);
    saveSettings();
}

// The new colour and wait cursors mark the click; opening is left to Timer2's tick, so the event
// loop can paint these changes before the browser is started.
void Help::linkClicked()
{
    ui::setForeColor(HyperLabel, ui::bgr(0x00008080));
    setCursor(Qt::WaitCursor);
    HyperLabel->setCursor(Qt::WaitCursor);
    Timer2->arm();
}

void Help::openLink()
{
    // Disarmed first, so one click opens the page once.
    Timer2->disarm();
    // Without a web browser the player learns where the page is, to open it some other way.
    const QString page = QDir::toNativeSeparators(QUrl(linkAddress()).toLocalFile());
    ui::openUrl(linkAddress(), [page] {
        ui::warn(QStringLiteral("No web browser could be found to show this page.\nYou will find it at:\n") + page);
    });
    // The cursors are restored whether the page opened or not.
    unsetCursor();
    HyperLabel->setCursor(Qt::PointingHandCursor);
}
