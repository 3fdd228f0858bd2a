// SPDX-License-Identifier: GPL-3.0-or-later
// Names: where one is typed the limit is said; a learner of the record is chosen whatever the
// length of the name; and wherever a name is shown it is shown whole, in a smaller font when long.
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "games/alltopic/OnePlayerGame.h"
#include "games/topic/Guessing.h"
#include "players/ChooseLearner.h"
#include "players/GetNames.h"
#include "players/ResultDialogs.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "ui/Scale.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/WordSet.h"

namespace {
// Opens a record database in a fresh temporary directory for the length of one test, so learners
// added in one data row never reach another.
struct Recorded {
    QTemporaryDir dir;
    Recorded() { record::open(dir.path() + QStringLiteral("/record.sqlite")); }
    // Screens are destroyed while the record is still open; the member directory is removed only
    // after this body has run.
    ~Recorded()
    {
        ui::destroyScreens();
        record::close();
    }
};

// Longer than the 25-letter limit on typing, so only a record written elsewhere can hold it; it
// serves both as a known learner and as a name to show.
const QString Long40 = QStringLiteral("Maximilian-Alexander von Hohenberg-Lang");

// The text fits the label's width as drawn, every line of it.
bool fitsWhole(const QLabel* l, const QString& text)
{
    // A label showing any other text, an elided or cut name for example, fails here before any
    // width is measured.
    if (l->text() != text)
        return false;
    // Widths come from the label's own font, so a font made smaller for a long name is the one
    // measured; each line of a wrapped text must fit by itself.
    const QFontMetricsF m(l->font());
    for (const QString& line : text.split(u'\n'))
        if (m.horizontalAdvance(line) > l->width())
            return false;
    return true;
}
} // namespace

// Each test builds its own TestRig; the data-driven slots run once for each row of their _data
// function.
class TestNames : public QObject {
    Q_OBJECT
private slots:
    void limitIsSaidWhereANameIsTyped();
    void choosingALearner_data();
    void choosingALearner();
    void namesAreShownWhole_data();
    void namesAreShownWhole();
};

// Both screens where a name is typed state the limit in a label with a tooltip, and the two name
// boxes of GetNames cap input at that same 25.
void TestNames::limitIsSaidWhereANameIsTyped()
{
    TestRig rig;
    ChooseLearner& c = ui::screen<ChooseLearner>();
    QCOMPARE(c.Label2->text(), QStringLiteral("(höchstens 25 Buchstaben)"));
    QVERIFY(!c.Label2->toolTip().isEmpty());
    GetNames& g = ui::screen<GetNames>();
    QCOMPARE(g.Label5->text(), QStringLiteral("(höchstens 25 Buchstaben)"));
    QVERIFY(!g.Label5->toolTip().isEmpty());
    QVERIFY(!g.Label5->isHidden());
    // Only boxes 0 and 1 hold names; 2 and 3 hold one key each.
    for (int box : {0, 1})
        QCOMPARE(g.TextBox[box]->maxLength(), 25);
}

// Each row pairs the learners already in the record with what is typed into ChooseLearner's name
// box, the learner current after OK, and how many learners the record then holds.
void TestNames::choosingALearner_data()
{
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("learner"); // "" when refused
    QTest::addColumn<int>("learners");    // known afterwards
    QTest::newRow("a known long name picks that learner") << QStringList{"Anna", Long40} << Long40 << Long40 << 2;
    // The upper-case text still picks the stored learner and adds none, so the match ignores case.
    QTest::newRow("the long name in other letters") << QStringList{"Anna", Long40} << Long40.toUpper() << Long40 << 2;
    QTest::newRow("a new name of 25 letters") << QStringList{"Anna"} << "Maximilian-Alexander Maxi" << "Maximilian-Alexander Maxi"
                                              << 2;
    // Of the 28 characters sent, the box keeps the first 25, so the learner stored is
    // "Maximilian-Alexander Maxi".
    QTest::newRow("typing stops at 25 letters") << QStringList{"Anna"} << "Maximilian-Alexander Maximus"
                                                << "Maximilian-Alexander Maxi" << 2;
    // The same typed text that the row before accepts is refused while the record holds only
    // Long40: the learner stays Anna, the count stays 1 and one beep sounds.
    QTest::newRow("beside a long learner, a new long name is refused")
        << QStringList{Long40} << "Maximilian-Alexander Maximus" << "" << 1;
}

void TestNames::choosingALearner()
{
    QFETCH(QStringList, known);
    QFETCH(QString, typed);
    QFETCH(QString, learner);
    QFETCH(int, learners);
    TestRig rig;
    Recorded rec;
    for (const QString& name : known)
        record::addLearner(name);
    // Anna is current before the choice, so a refused row can be told from an accepted one.
    appState().CurrentLearner = QStringLiteral("Anna");
    ChooseLearner& c = ui::screen<ChooseLearner>();
    // The screen's Timer1 runs first, by advancing the rig, so whatever it puts in the box is
    // cleared before the typing.
    c.Timer1->arm();
    rig.advance(20);
    c.NameBox->lineEdit()->clear();
    QTest::keyClicks(c.NameBox->lineEdit(), typed);
    c.okClicked();
    // An empty expected learner marks a refusal; only then must the rig have counted exactly one
    // beep.
    QCOMPARE(appState().CurrentLearner, learner.isEmpty() ? QStringLiteral("Anna") : learner);
    QCOMPARE(record::learners().size(), learners);
    QCOMPARE(rig.beeps, learner.isEmpty() ? 1 : 0);
    // Refused for its length: the hint turns red to say why.
    QCOMPARE(c.Label2->palette().color(QPalette::WindowText) == QColor(Qt::red), learner.isEmpty());
}

// Rows run from a short name to one over the typing limit; the row of W tests width rather than
// count.
void TestNames::namesAreShownWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << "Ben";
    QTest::newRow("23 letters") << "O'Neil; DROP TABLE X;--";
    QTest::newRow("25 letters") << "Maximilian-Alexander Maxi";
    // Twenty-five capital W test the width of a name that stays within the count.
    QTest::newRow("25 wide letters") << "WWWWWWWWWWWWWWWWWWWWWWWWW";
    QTest::newRow("40 letters, from an old record") << Long40;
}

// Each place that shows a name gets the same name and must show all of it within its own width.
void TestNames::namesAreShownWhole()
{
    QFETCH(QString, name);
    TestRig rig(fixtureDir());
    Recorded rec;
    AppState& s = appState();
    // The menu's and the one-player games' "Spieler:" label, on the narrowest place it has.
    s.CurrentLearner = name;
    // The cast requires game 6 to be a one-player game; its Learner label carries "Spieler: " and
    // the current learner.
    auto& galgen = static_cast<OnePlayerGame&>(enterGame(6));
    galgen.show();
    QVERIFY2(fitsWhole(galgen.Learner, QStringLiteral("Spieler: ") + name), qPrintable(galgen.Learner->text()));
    galgen.hide();
    // Gedächtnisspiel's "… spielt!" after a miss.
    MemMatch& match = ui::screen<MemMatch>();
    // The test sets this label's text itself, so what is checked is that the shown label keeps
    // such a text whole.
    match.Label2->setText(name + QStringLiteral(" spielt!"));
    match.show();
    QVERIFY2(fitsWhole(match.Label2, name + QStringLiteral(" spielt!")), qPrintable(match.Label2->text()));
    match.hide();
    // Rate mal !'s score labels.
    s.TwoPlayers = true;
    s.PlayerNameA = name;
    s.PlayerNameB = QStringLiteral("Ben");
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    // The two-player state and topic are set before the start-up, which reads them; 4 is the game
    // number the players tests also use for Guessing.
    LoadTopic();
    s.CurrentGame = 4;
    Guessing& g = ui::screen<Guessing>();
    g.show();
    g.startUp();
    // A fixed twips position converted for this widget; PlayA's right side must not pass it,
    // however wide the name.
    const int edge = ui::twips(&g, 14010);
    QVERIFY2(fitsWhole(g.PlayA, name), qPrintable(g.PlayA->text()));
    QVERIFY2(g.PlayA->x() + g.PlayA->width() <= edge, qPrintable(QString::number(g.PlayA->width())));
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
