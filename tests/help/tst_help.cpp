// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTest>
#include <QUrl>

#include "TestSupport.h"
#include "state/AppState.h"
#include "games/alltopic/Hangman.h"
#include "games/alltopic/Jigsaw.h"
#include "games/alltopic/Millionaire.h"
#include "help/Help.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {

// Opens the help window as its callers do and hands it to `inside` while it is up.
void openHelp(TestRig& rig, const std::function<void(Help&)>& inside)
{
    // The handler is registered before the window is shown, because showModal only returns once
    // the handler has closed the window with its Close button. The 20 ms advance gives the timer
    // armed below time to run before `inside` inspects the window.
    rig.onModal<Help>([&](Help& help) {
        rig.advance(20);
        inside(help);
        help.ComClose->click();
    });
    Help& help = ui::screen<Help>();
    // Arming Timer1 before showing is needed because `inside` expects the window on the caller's
    // page when its checks run.
    help.Timer1->arm();
    ui::showModal(&help);
}

} // namespace

// Each slot builds its own TestRig, so program state set by one test does not carry into the next.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void window();
    void opensOnTheGamesPage_data();
    void opensOnTheGamesPage();
    void notizenOfTheOnePlayerGames_data();
    void notizenOfTheOnePlayerGames();
    void nextAndBackThroughEveryPage();
    void menuItems();
    void soundEffectsSwitch();
    void pagesFitTheWindow();
    void userFilePagesTellWhereTheFilesGo();
    void link();
    void linkWithoutBrowser();
    void cannotStayMinimised();
};

// Sizes and positions are given in twips and turned into pixels through ui::twips. The comparisons
// therefore hold whatever pixel scale the rig uses.
void TestHelp::window()
{
    TestRig rig;
    Help& help = ui::screen<Help>();
    QVERIFY(help.windowTitle().isEmpty());
    QVERIFY(!(help.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(help.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(help.Picture1->geometry().size(), QSize(ui::twips(7485), ui::twips(5175)));
    QCOMPARE(help.ComNext->pos(), QPoint(ui::twips(3000), ui::twips(4080)));
    QCOMPARE(help.ComClose->text(), QStringLiteral("Close"));
    QVERIFY(help.HyperLabel->isHidden());
    QVERIFY(help.mnuEffects->isChecked());
    QCOMPARE(help.mnuTopics->title(), QStringLiteral("Help Topics"));
    QCOMPARE(help.mnuSound->title(), QStringLiteral("Sound Effects"));
}

void TestHelp::opensOnTheGamesPage_data()
{
    // Row values are CurrentGame numbers, and each is expected to equal the page Help opens on.
    // The menu row, 0, is the only one that should start with Back disabled.
    QTest::addColumn<int>("game");
    QTest::newRow("menu") << 0;
    QTest::newRow("Memory") << 2;
    QTest::newRow("Jigsaw") << 7;
}

void TestHelp::opensOnTheGamesPage()
{
    QFETCH(int, game);
    TestRig rig;
    // The window keeps its page between openings, but each opening starts on the caller's page.
    openHelp(rig, [](Help& help) { help.goToPage(11); });
    // CurrentGame is set between the two openings, so the second opening must leave page 11
    // behind. For the Jigsaw row it must land on page 7.
    appState().CurrentGame = int16_t(game);
    openHelp(rig, [&](Help& help) {
        QCOMPARE(int(help.HelpPage), game);
        QCOMPARE(help.Picture1->text(), Help::pageText(game));
        QCOMPARE(help.ComBack->isEnabled(), game != 0);
        QVERIFY(help.ComNext->isEnabled());
        QCOMPARE(help.focusWidget(), help.ComNext);
        QVERIFY(help.HyperLabel->isHidden());
    });
    QVERIFY(ui::screen<Help>().isHidden());
    // Both openings go through the rig's modal hook. That hook records each window by its class
    // name.
    QCOMPARE(rig.modalsShown, QStringList({"Help", "Help"}));
}

void TestHelp::notizenOfTheOnePlayerGames_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("Millionär") << 5;
    QTest::newRow("Galgen") << 6;
    QTest::newRow("Puzzlespiel") << 7;
}

void TestHelp::notizenOfTheOnePlayerGames()
{
    QFETCH(int, game);
    TestRig rig;
    // The help page follows CurrentGame, not the screen that is shown. So the state is set first,
    // and then the matching screen is picked: 5, 6, or any other value for Jigsaw.
    appState().CurrentGame = int16_t(game);
    QPushButton* notizen = nullptr;
    QPushButton* beginnen = nullptr;
    GameScreen* screen = nullptr;
    if (game == 5) {
        auto& s = ui::screen<Millionaire>();
        screen = &s, notizen = s.Command7, beginnen = s.Command1;
    } else if (game == 6) {
        auto& s = ui::screen<Hangman>();
        screen = &s, notizen = s.Command7, beginnen = s.Command1;
    } else {
        auto& s = ui::screen<Jigsaw>();
        screen = &s, notizen = s.Command7, beginnen = s.Command1;
    }
    // Showing the screen and letting its start kick fire within 20 ms resets the screen first.
    // Only then is Command7 pressed, as a player would press it.
    screen->show();
    screen->startKick()->arm();
    rig.advance(20);
    int page = -1;
    rig.onModal<Help>([&](Help& help) {
        rig.advance(20);
        page = help.HelpPage;
        help.ComClose->click();
    });
    // The click returns only after the modal handler has closed Help. So `page` has been filled by
    // the next line, and focus must be back on Command1.
    notizen->click();
    QCOMPARE(page, game);
    QCOMPARE(screen->focusWidget(), beginnen);
}

void TestHelp::nextAndBackThroughEveryPage()
{
    TestRig rig;
    openHelp(rig, [](Help& help) {
        // The walk uses Next alone. Back is enabled everywhere but page 0, and Next everywhere but
        // page 12, the About page. That is also the only page that shows HyperLabel.
        for (int page = 0; page < Help::PageCount; ++page) {
            QCOMPARE(int(help.HelpPage), page);
            QCOMPARE(help.Picture1->text(), Help::pageText(page));
            QVERIFY(!help.Picture1->text().isEmpty());
            QCOMPARE(help.ComBack->isEnabled(), page > 0);
            QCOMPARE(help.ComNext->isEnabled(), page < 12);
            QCOMPARE(help.HyperLabel->isHidden(), page != 12);
            if (page < 12)
                help.ComNext->click();
        }
        // Clicking a disabled button does nothing, so the page must stay at 12.
        help.ComNext->click(); // disabled on the last page
        QCOMPARE(int(help.HelpPage), 12);
        help.ComBack->click();
        QCOMPARE(int(help.HelpPage), 11);
        QVERIFY(help.HyperLabel->isHidden());
        QVERIFY(help.ComNext->isEnabled());
        // Clicking Back until it is disabled must stop exactly on page 0.
        while (help.ComBack->isEnabled())
            help.ComBack->click();
        QCOMPARE(int(help.HelpPage), 0);
        QTest::keyClick(&help, Qt::Key_Escape);
        QVERIFY(help.isHidden());
    });
    // Pages that the content asks for, by their first lines.
    QVERIFY(Help::pageText(1).startsWith("Schnipp Schnapp"));
    QVERIFY(Help::pageText(4).startsWith("Rate mal !"));
    QVERIFY(Help::pageText(8).startsWith("\nSound Effects"));
    QVERIFY(Help::pageText(9).startsWith("Creating your own user files:"));
    QVERIFY(Help::pageText(9).endsWith("In ..."));
    QVERIFY(Help::pageText(10).endsWith("Sound files ...."));
    QVERIFY(Help::pageText(11).startsWith("Sound files (optional)"));
    QVERIFY(Help::pageText(11).contains("\"Andere\""));
    // Pages outside the range, one past the end or negative, give an empty string rather than
    // failing.
    QCOMPARE(Help::pageText(13), QString());
    QCOMPARE(Help::pageText(-1), QString());

    const QStringList about = Help::pageText(12).split('\n');
    QVERIFY(about.size() >= 9);
    QCOMPARE(about[0], QStringLiteral("Lexikatz Version 3.1"));
    for (int line : {2, 4, 7, 8}) // the 2nd, 4th, 7th and 8th lines are empty
        QVERIFY2(about[line - 1].isEmpty(), qPrintable(QString::number(line)));
    for (int line : {3, 5, 6, 9}) // the credit lines
        QVERIFY2(!about[line - 1].isEmpty(), qPrintable(QString::number(line)));
}

void TestHelp::menuItems()
{
    TestRig rig;
    openHelp(rig, [](Help& help) {
        // Page 8 is missing here because it is reached through the Sound menu. Pages 10 and 11
        // have no item of their own.
        const std::pair<QAction*, int> items[] = {
            {help.mnuAbout, 12},     {help.MnuGeneral, 0},   {help.mnuFastfinger, 1}, {help.mnuMatchmaker, 2},
            {help.mnuThree, 3},      {help.mnuGuess, 4},     {help.mnuMillionaire, 5}, {help.mnuHangman, 6},
            {help.mnuJigsaw, 7},     {help.mnuCreating, 9},
        };
        for (auto [action, page] : items) {
            action->trigger();
            QCOMPARE(int(help.HelpPage), page);
            QCOMPARE(help.Picture1->text(), Help::pageText(page));
            QCOMPARE(help.HyperLabel->isHidden(), page != 12);
            // Next is disabled only on About, whichever item leads there.
            QCOMPARE(help.ComNext->isEnabled(), page != 12);
        }
        QCOMPARE(help.mnuGuess->text(), QStringLiteral("Rate mal!"));
        QCOMPARE(help.mnuMatchmaker->text(), QStringLiteral("Gedächtnisspiel"));
        QVERIFY(help.mnuDash1->isSeparator() && help.mnuDash2->isSeparator() && help.mnuDash3->isSeparator()
                && help.Dash4->isSeparator());
        // The 10 page items plus the four separators make the 14 actions counted in the Topics
        // menu.
        QCOMPARE(help.mnuTopics->actions().size(), 14);
    });
}

void TestHelp::soundEffectsSwitch()
{
    TestRig rig;
    openHelp(rig, [](Help& help) {
        // Opening the menu is itself a choice: the sound page.
        emit help.mnuSound->aboutToShow();
        QCOMPARE(int(help.HelpPage), 8);
        // Three triggers switch the sound off, on and off again, so the window closes with effects
        // off.
        help.mnuEffects->trigger();
        QVERIFY(!appState().SoundEffectsOn);
        QVERIFY(!help.mnuEffects->isChecked());
        help.mnuEffects->trigger();
        QVERIFY(appState().SoundEffectsOn);
        QVERIFY(help.mnuEffects->isChecked());
        help.mnuEffects->trigger();
    });
    // The switch lasts after the window closes, and the tick is still off when it opens again.
    QVERIFY(!appState().SoundEffectsOn);
    // The tick is read from appState when the window opens again, not kept from the last opening.
    openHelp(rig, [](Help& help) { QVERIFY(!help.mnuEffects->isChecked()); });
}

void TestHelp::pagesFitTheWindow()
{
    TestRig rig;
    Help& help = ui::screen<Help>();
    const QFontMetrics fm(help.Picture1->font());
    for (int page = 0; page < Help::PageCount; ++page) {
        const QStringList lines = Help::pageText(page).split('\n');
        for (const QString& line : lines)
            QVERIFY2(fm.horizontalAdvance(line) <= help.Picture1->width(),
                     qPrintable(QString("page %1: %2").arg(page).arg(line)));
        // The text ends above the buttons, and the About page's above its link.
        const int bottom = lines.size() * fm.lineSpacing();
        const int limit = page == 12 ? help.HyperLabel->y() : help.ComBack->y();
        QVERIFY2(bottom <= limit, qPrintable(QString("page %1 is %2 px high").arg(page).arg(bottom)));
    }
    QVERIFY(QFontMetrics(help.HyperLabel->font()).horizontalAdvance(help.HyperLabel->text())
            <= help.HyperLabel->width());
}

void TestHelp::userFilePagesTellWhereTheFilesGo()
{
    TestRig rig;
    // A user's list Tiere.txt: the word at place 0 of the file, drawn as the set's third word.
    AppState& s = appState();
    s.UserFileInUse = true;
    s.UserFileDir = QStringLiteral("/home/anna/Lists/");
    s.TopicFolder = QStringLiteral("Tiere");
    s.PictureNumber[2] = 0;
    s.SoundNumber[2] = 0;
    s.PictureNumber[5] = 1;
    s.SoundNumber[5] = 1;
    const QString pages = Help::pageText(9) + Help::pageText(10) + Help::pageText(11);
    for (const QString& path : {media::userPicturePath(2), media::userPicturePath(5), media::userSoundPath(2),
                                media::userSoundPath(5)}) {
        QVERIFY2(path.startsWith(s.UserFileDir), qPrintable(path));
        // The folder prefix is cut off with mid(), so only the part that the help text names is
        // searched for.
        QVERIFY2(pages.contains(path.mid(s.UserFileDir.size())), qPrintable(path));
    }
    QVERIFY(Help::pageText(9).contains("Tiere.txt"));
    QVERIFY(Help::pageText(10).contains("same folder as your word file"));
    QVERIFY(Help::pageText(10).contains("250 x 180"));
}

void TestHelp::link()
{
    TestRig rig;
    openHelp(rig, [&](Help& help) {
        help.mnuAbout->trigger();
        QVERIFY(!help.HyperLabel->isHidden());
        // The link's colour is checked before and after the click; the click itself changes it.
        QCOMPARE(help.HyperLabel->palette().color(QPalette::WindowText), ui::bgr(0x00FF0000));
        QVERIFY(help.HyperLabel->font().underline());
        QCOMPARE(help.HyperLabel->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
        QCOMPARE(help.HyperLabel->palette().color(QPalette::WindowText), ui::bgr(0x00008080));
        // The wait cursor holds until the rig advances. Opening the URL is deferred rather than
        // done inside the click.
        QCOMPARE(help.cursor().shape(), Qt::WaitCursor);
        QVERIFY(rig.openedUrls.isEmpty());
        rig.advance(20);
        // After 20 ms exactly one URL is opened. A further 1000 ms must not open it again.
        QCOMPARE(rig.openedUrls.size(), 1);
        QCOMPARE(help.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(help.HyperLabel->cursor().shape(), Qt::PointingHandCursor);
        rig.advance(1000);
        QCOMPARE(rig.openedUrls.size(), 1);
    });
    const QUrl url(rig.openedUrls.value(0));
    QVERIFY(url.isLocalFile());
    // The link points at about.html in AppDir, as a local file URL.
    QCOMPARE(url.toLocalFile(), appState().AppDir + "about.html");
    // The build puts the page where the link looks for it, beside the program.
    QVERIFY(QFile::exists(QStringLiteral(LEXI_PROGRAM_DIR) + "about.html"));
}

void TestHelp::linkWithoutBrowser()
{
    // Where nothing can open the page, the player learns where it is.
    TestRig rig;
    // With noBrowser set, opening the URL is still recorded but counts as failed. Help then names
    // the file's native path in a message and beeps once.
    rig.noBrowser = true;
    openHelp(rig, [&](Help& help) {
        help.mnuAbout->trigger();
        QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
        rig.advance(20);
        QCOMPARE(rig.openedUrls.size(), 1);
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY(rig.messages[0].contains(QDir::toNativeSeparators(appState().AppDir + "about.html")));
        QVERIFY(rig.messages[0].startsWith(QStringLiteral("No web browser")));
        QCOMPARE(rig.beeps, 1);
        QCOMPARE(help.cursor().shape(), Qt::ArrowCursor);
    });
    // With a browser nothing is said.
    rig.noBrowser = false;
    openHelp(rig, [&](Help& help) {
        help.mnuAbout->trigger();
        QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
        rig.advance(20);
        // The rig is shared across both openings, so its counts add up. There are two opened URLs
        // but still the one message from the browserless run.
        QCOMPARE(rig.openedUrls.size(), 2);
        QCOMPARE(rig.messages.size(), 1);
    });
}

void TestHelp::cannotStayMinimised()
{
    // A window manager that minimises the window despite its missing button would leave the
    // program waiting behind a window nobody sees: it comes straight back, still on its page.
    TestRig rig;
    openHelp(rig, [](Help& help) {
        help.goToPage(3);
        // processEvents lets the window handle the minimise before its state is read back. The
        // page set just before must survive the restore.
        help.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QVERIFY(!(help.windowState() & Qt::WindowMinimized));
        QVERIFY(!help.isHidden());
        QCOMPARE(int(help.HelpPage), 3);
    });
    // After the handler's Close the window is hidden, not just restored.
    QVERIFY(ui::screen<Help>().isHidden());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
