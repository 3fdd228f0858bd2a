// SPDX-License-Identifier: GPL-3.0-or-later
// Words and player names that look like HTML are shown as they are, in every game and dialog:
// an <img> of a device rendered as rich text would hang the program or eat its memory.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "GameTestSupport.h"
#include "app/Menu.h"
#include "frame/GameScreen.h"
#include "games/topic/TopicGame.h"
#include "players/GetNames.h"
#include "players/Options.h"
#include "ui/Label.h"
#include "ui/Random.h"
#include "ui/Screens.h"
#include "wordsets/Cp1252.h"
#include "wordsets/GetWords.h"
#include "wordsets/TopicCatalogue.h"

namespace {

const QStringList Words = {
    QStringLiteral("<img src=/dev/zero>"), QStringLiteral("<font size=72>Riesig</font>"),
    QStringLiteral("<b>Fett</b>"),        QStringLiteral("<img src=x.jpg>"),
    QStringLiteral("<i>kursiv</i>"),      QStringLiteral("<h1>Gross</h1>"),
    QStringLiteral("a<br>b"),             QStringLiteral("<u>unten</u>"),
    QStringLiteral("&lt;Amp&gt;"),
};
const QString NameA = QStringLiteral("<img src=/dev/zero>");
const QString NameB = QStringLiteral("<b>Fett</b>");

// A program folder whose every topic holds the words above with the zoo's pictures, so that the
// one-player games meet them whichever topic they draw.
void writeProgram(const QString& dir)
{
    const QString from = fixtureDir();
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString to = dir + '/' + QDir(from).relativeFilePath(f);
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(f, to);
    }
    QString text;
    for (int t = 0; t < TopicCatalogue::TopicCount; ++t)
        text += TopicCatalogue::title(t) + QStringLiteral(",zoo1,") + Words.join(',') + QStringLiteral("\r\n");
    QFile file(dir + QStringLiteral("/words_d.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cp1252::encode(text));
}

// Every label of every window is plain text, and its tool tip is shown escaped where Qt would
// take it for rich text. A failure here only leaves this helper: the caller stops on
// QTest::currentTestFailed() before anything paints.
void checkAllPlain(const QString& where)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* l = qobject_cast<QLabel*>(w))
            QVERIFY2(l->textFormat() == Qt::PlainText,
                     qPrintable(where + ": rich label " + l->objectName() + " \"" + l->text() + '"'));
        if (Qt::mightBeRichText(w->toolTip()))
            QVERIFY2(ui::toolTipShown(w).contains(w->toolTip().toHtmlEscaped()),
                     qPrintable(where + ": tool tip shown as rich text: " + w->toolTip()));
    }
}

// Labels that show the text as it is: some label of the window holds the text literally.
bool showsLiterally(QWidget* window, const QString& text)
{
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->isHidden() && l->text().contains(text))
            return true;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->text() == text)
            return true;
    return false;
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT
private slots:
    void everyGameShowsWordsAndNamesAsTheyAre_data();
    void everyGameShowsWordsAndNamesAsTheyAre();
    void playerSetUpShowsNamesAsTheyAre();
    void messageAndToolTipStayPlain();
};

void TestPlainText::everyGameShowsWordsAndNamesAsTheyAre_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<bool>("showsWords"); // at the start of a round
    QTest::addColumn<bool>("showsNames");
    QTest::newRow("Snap") << 1 << true << true;
    QTest::newRow("Memory") << 2 << false << true; // the words lie under the boxes
    QTest::newRow("Ticktacktoe") << 3 << true << true;
    QTest::newRow("Rate mal") << 4 << true << true;
    QTest::newRow("Millionaer") << 5 << true << false;
    QTest::newRow("Galgen") << 6 << false << false; // the word is to be guessed
    QTest::newRow("Puzzlespiel") << 7 << false << false;
}

void TestPlainText::everyGameShowsWordsAndNamesAsTheyAre()
{
    QFETCH(int, game);
    QFETCH(bool, showsWords);
    QFETCH(bool, showsNames);
    QTemporaryDir dir;
    writeProgram(dir.path());
    TestRig rig(dir.path() + '/');
    ui::ClockRandom random; // the program's own draws: every topic holds the same words
    ui::installRandom(&random);
    Results results;
    results.install(rig);
    setPlayers(true);
    AppState& s = appState();
    s.PlayerNameA = NameA;
    s.PlayerNameB = NameB;
    s.NamesConfirmed = s.KeysConfirmed = true;
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
    QCOMPARE(s.Words[0], Words[0]);

    GameScreen& screen = enterGame(game);
    // Checked before anything is shown: a rich label would render the device on its first
    // layout and fill the memory instead of failing.
    checkAllPlain(QStringLiteral("before showing"));
    if (QTest::currentTestFailed())
        return;
    screen.show();
    screen.startKick()->arm();
    rig.advance(1000);
    checkAllPlain(QStringLiteral("at the bar"));
    if (QTest::currentTestFailed())
        return;
    if (auto* topic = dynamic_cast<TopicGame*>(&screen)) {
        topic->Command1->click();
    } else {
        auto* begin = screen.findChild<QPushButton*>();
        for (QPushButton* b : screen.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Beginnen"))
                begin = b;
        begin->click();
    }
    // Long enough for the words to be dealt, changed, shown and spoken.
    bool wordSeen = false;
    for (int step = 0; step < 40 && !wordSeen; ++step) {
        rig.advance(250);
        for (const QString& w : Words)
            wordSeen = wordSeen || showsLiterally(&screen, w);
    }
    if (showsWords)
        QVERIFY2(wordSeen, "no word shown as it is");
    if (showsNames)
        QVERIFY(showsLiterally(&screen, NameA) || showsLiterally(&screen, NameB));
    checkAllPlain(QStringLiteral("playing"));
    if (QTest::currentTestFailed())
        return;
    // Painting renders every label: rich text would load the device here.
    QVERIFY(!screen.grab().isNull());
}

void TestPlainText::playerSetUpShowsNamesAsTheyAre()
{
    TestRig rig;
    setPlayers(true);
    appState().PlayerNameA = NameA;
    appState().PlayerNameB = NameB;
    appState().CurrentGame = 1;
    GetNames& names = ui::screen<GetNames>();
    checkAllPlain(QStringLiteral("before showing"));
    if (QTest::currentTestFailed())
        return;
    names.show();
    // Opened a second time, as after a game: the first opening chooses two players afresh.
    for (int opening = 0; opening < 2; ++opening) {
        names.Timer2->arm();
        rig.advance(100);
        appState().PlayerNameB = NameB;
    }
    QVERIFY(showsLiterally(&names, NameA));
    QVERIFY2(showsLiterally(&names, NameB), qPrintable(names.TextBox[1]->text()));
    ui::screen<Options>();
    ui::screen<GetWords>();
    ui::screen<Menu>();
    checkAllPlain(QStringLiteral("dialogs"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!names.grab().isNull());
}

void TestPlainText::messageAndToolTipStayPlain()
{
    TestRig rig;
    // A tip with a name that looks like HTML is shown escaped, on one line with its blanks.
    ui::Label l(QStringLiteral("x"));
    l.setToolTip(QStringLiteral(" ") + NameA + QStringLiteral(" wins! "));
    QCOMPARE(ui::toolTipShown(&l),
             QStringLiteral("<p style='white-space:pre'> &lt;img src=/dev/zero&gt; wins! </p>"));
    // The program's plain tips are left alone.
    l.setToolTip(QStringLiteral(" Change Words "));
    QCOMPARE(ui::toolTipShown(&l), QStringLiteral(" Change Words "));
    QCOMPARE(l.textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestPlainText)
#include "tst_plain_text.moc"
