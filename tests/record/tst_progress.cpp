// SPDX-License-Identifier: GPL-3.0-or-later
// What the record shows: the progress window (counts, the words to practise first, the topic bars,
// the row pictures, the answers per day and this week, the CSV, "Neu anfangen" and its
// "Rückgängig", the window without a record, its scaling), the menu's learner and button, the
// learner's choice, and the chooser's star for a topic known completely.
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "TestSupport.h"
#include "app/Menu.h"
#include "app/Progress.h"
#include "games/alltopic/Millionaire.h"
#include "players/Options.h"
#include "players/ChooseLearner.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "state/RecordReport.h"
#include "ui/Modal.h"
#include "ui/Scale.h"
#include "ui/Twips.h"
#include "ui/Screens.h"
#include "wordsets/GetWords.h"
#include "wordsets/TopicCatalogue.h"

namespace {
// Qt Test cases that drive the real screens against a throwaway SQLite record and check what each
// window shows and writes. Fixture opens a fresh record in a temporary folder, seeds answers for
// Anna and Ben, and sets the current learner; each slot builds its own Fixture, so no test sees
// another's data. Screens come from ui::screen, and their Timer1 is armed and the rig advanced
// before anything is read, so the window has filled itself. The rig stands in for the user: it
// returns queued file-dialog paths, yes/no answers and random draws, and it runs callbacks when a
// modal window opens.
const QString Zoo = QStringLiteral("der Zoo (1)");
// Topic titles as the record stores them; the bar test counts nine words for each topic.
const QString Birds = QStringLiteral("Vögel");

// Records one answer for each character of answers: 'R' right, 'W' wrong, anything else seen. All
// of them get the same time, game and picture, so "RRW" writes three rows with equal timestamps.
void answer(const QString& learner, const QString& set, const QString& word, const QString& answers,
            const QDateTime& at = QDateTime::currentDateTimeUtc(), int game = 4, const QString& picture = QString())
{
    // An empty string records nothing. The "known this week" row of newlyKnownThisWeek relies on
    // this to leave the time before the week blank.
    for (QChar c : answers)
        record::add(learner, game, set, word, picture,
                    c == u'R' ? record::Outcome::Right : c == u'W' ? record::Outcome::Wrong : record::Outcome::Seen, at);
}

// A PNG of w x h in one colour: small on disk whatever its size.
QString png(const QString& file, int w, int h)
{
    // Indexed with a single palette entry, so the PNG compresses to almost nothing even at 5000 x
    // 4 or 1200 x 900.
    QImage image(w, h, QImage::Format_Indexed8);
    image.setColorCount(1);
    image.setColor(0, qRgb(40, 120, 200));
    // Sets every pixel to palette index 0, the one colour defined.
    image.fill(0);
    // The result of save is not checked; the path is returned either way, so a failed write shows
    // up later as a missing picture.
    image.save(file, "PNG");
    return file;
}

// Seeds Anna with der Löwe RRR two days ago (known), der Tiger RRW yesterday and der Affe W three
// days ago (both to practise), and die Ente R and die Eule S today (learning); Ben has one wrong
// der Löwe. The destructor body runs before the members are destroyed, so the record is closed
// while the temporary folder that holds it still exists.
struct Fixture {
    QTemporaryDir dir;
    TestRig rig{fixtureDir()};
    Fixture()
    {
        // A new file in a new temporary folder, so every test starts from an empty record.
        record::open(dir.path() + QStringLiteral("/record.sqlite"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Löwe"), QStringLiteral("RRR"), now.addDays(-2));
        answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Tiger"), QStringLiteral("RRW"), now.addDays(-1));
        answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Affe"), QStringLiteral("W"), now.addDays(-3));
        answer(QStringLiteral("Anna"), Birds, QStringLiteral("die Ente"), QStringLiteral("R"), now);
        answer(QStringLiteral("Anna"), Birds, QStringLiteral("die Eule"), QStringLiteral("S"), now);
        answer(QStringLiteral("Ben"), Zoo, QStringLiteral("der Löwe"), QStringLiteral("W"), now);
        // Lower case on purpose: the window still picks "Anna" from the record, while the menu
        // label shows the name as typed.
        appState().CurrentLearner = QStringLiteral("anna");
    }
    ~Fixture()
    {
        // Screens are dropped first, so the next test's ui::screen calls build new windows that
        // read the new record.
        ui::destroyScreens();
        record::close();
    }
    Progress& open()
    {
        // The window fills itself from its timer: arming it and advancing the rig by 20 lets it
        // fire before the test looks.
        Progress& p = ui::screen<Progress>();
        p.Timer1->arm();
        rig.advance(20);
        return p;
    }
    // Opened and drawn, as a parent sees it, with every picture in view read.
    Progress& show()
    {
        Progress& p = open();
        p.show();
        // A window that is not exposed only warns. The test goes on, and its later checks fail if
        // nothing was drawn.
        if (!QTest::qWaitForWindowExposed(&p))
            qWarning("the progress window was not drawn");
        settle(p);
        return p;
    }
    static void settle(Progress& p)
    {
        // Events first, so the view's layout and scrolling are done before the thumbnail readers
        // are checked. The wait then allows up to ten seconds for pictures in view to finish
        // loading.
        QApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!p.readingThumbnails(), 10000);
    }
};

// Texts of one column, top to bottom. In these tests column 1 holds the word, 2 the topic, 3 the
// standing and 4 the last time seen.
QStringList column(const QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, c)->text();
    return out;
}
} // namespace

// Slots come in pairs where a _data slot feeds rows to the slot of the same name.
// csvOfOneOrAllLearners sets up its rig and record by hand and skips the Fixture's seeded answers.
class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void showsEachLearnersWords();
    void csvAndStartAgain();
    void menuLearnerAndButton();
    void chooserStarsTopicsKnownCompletely();
    void firstOnePlayerGameAsksOnce();
    void practiceChoiceInTheOnePlayerGamesOnly();
    void rowPicturesAreSmallAndInViewOnly();
    void rowPictureThatCannotBeShown_data();
    void rowPictureThatCannotBeShown();
    void eachLearnerStartsAtTheTop();
    void withoutARecordSaysSo_data();
    void withoutARecordSaysSo();
    void csvOfOneOrAllLearners();
    void startAgainCanBeUndone();
    void whenAndWhere();
    void newlyKnownThisWeek_data();
    void newlyKnownThisWeek();
    void followsTheWindowsFactor();
};

void TestProgress::showsEachLearnersWords()
{
    Fixture f;
    Progress& p = f.open();
    QCOMPARE(p.Learner->currentText(), QStringLiteral("Anna"));
    // One known word, der Löwe. Learning is die Ente and die Eule; to practise is der Affe and der
    // Tiger, since each has a wrong answer among its last.
    QCOMPARE(p.KnownCount->text(), QStringLiteral("Gewusst: 1"));
    QCOMPARE(p.LearningCount->text(), QStringLiteral("Am Lernen: 2"));
    QCOMPARE(p.PractiseCount->text(), QStringLiteral("Zum Üben: 2"));
    // To practise first (the longest unseen first), then learning, then known.
    QCOMPARE(column(p.WordTable, 1),
             (QStringList{"der Affe", "der Tiger", "die Ente", "die Eule", "der Löwe"}));
    // Inside "üben", der Affe (last seen three days ago) comes before der Tiger (yesterday),
    // because the one longest unseen comes first.
    QCOMPARE(column(p.WordTable, 3), (QStringList{"üben", "üben", "lernen", "lernen", "gewusst"}));
    QCOMPARE(column(p.WordTable, 2), (QStringList{Zoo, Zoo, Birds, Birds, Zoo}));
    // Last seen is shown as a local date. Today's answers show "heute " followed by a time
    // instead, as row 2 (die Ente) does.
    QCOMPARE(p.WordTable->item(4, 4)->text(),
             QDateTime::currentDateTime().addDays(-2).toString(QStringLiteral("dd.MM.yyyy")));
    QVERIFY(p.WordTable->item(2, 4)->text().startsWith(QStringLiteral("heute ")));
    // A bar a topic: known, learning, and the rest of its nine words not yet seen.
    const QList<TopicBars::Bar> bars = p.Bars->bars(); // by title
    // The words to practise have their own part, as the red count says.
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[0].topic, Birds);
    // Vögel: nothing known, two learning, none to practise, and 9 - 2 = 7 not seen.
    QCOMPARE((QList<int>{bars[0].known, bars[0].learning, bars[0].practise, bars[0].notSeen}), (QList<int>{0, 2, 0, 7}));
    QCOMPARE(bars[1].topic, Zoo);
    // der Zoo (1): one known, none learning, two to practise, and 9 - 3 = 6 not seen.
    QCOMPARE((QList<int>{bars[1].known, bars[1].learning, bars[1].practise, bars[1].notSeen}), (QList<int>{1, 0, 2, 6}));

    // Another learner from the list.
    p.Learner->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it by hand, as a user's pick
    // would. Index 1 is Ben, after Anna.
    emit p.Learner->activated(1);
    QCOMPARE(column(p.WordTable, 1), QStringList{"der Löwe"});
    // Ben's single wrong der Löwe makes one word to practise.
    QCOMPARE(p.PractiseCount->text(), QStringLiteral("Zum Üben: 1"));
}

void TestProgress::csvAndStartAgain()
{
    Fixture f;
    Progress& p = f.open();
    const QString out = f.dir.path() + QStringLiteral("/anna.csv");
    // The next save dialog returns this path; the dialog's suggested name is recorded in
    // fileDialogs.
    f.rig.fileDialogAnswers.push_back(out);
    p.Command1->click();
    QVERIFY(f.rig.fileDialogs.last().endsWith(QStringLiteral("/Anna - Fortschritt.csv")));
    QFile csv(out);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Six line ends: one header line and one line for each of Anna's five words.
    QCOMPARE(csv.readAll().count('\n'), 6); // the header and five words
    QCOMPARE(f.rig.messages, QStringList{QStringLiteral("Gespeichert (saved):\n") + out}); // told where

    // "Nein" keeps everything; "Ja" deletes Anna's record, and Ben's stays.
    f.rig.answers = {false, true};
    p.Command2->click();
    // Only the first click has asked so far, and the question names the learner whose record is at
    // stake.
    QCOMPARE(f.rig.questions.size(), 1);
    QVERIFY(f.rig.questions[0].contains(QStringLiteral("Anna")));
    QCOMPARE(p.WordTable->rowCount(), 5);
    p.Command2->click();
    QCOMPARE(p.WordTable->rowCount(), 0);
    QCOMPARE(p.KnownCount->text(), QStringLiteral("Gewusst: 0"));
    // With nothing left for Anna, there is nothing to save or delete, so both buttons go grey.
    QVERIFY(!p.Command1->isEnabled() && !p.Command2->isEnabled());
    QCOMPARE(record::learners(), QStringList{"Ben"});
    QCOMPARE(f.rig.messages.size(), 1); // no message beyond the saving's
}

void TestProgress::menuLearnerAndButton()
{
    Fixture f;
    Menu& m = ui::screen<Menu>();
    QCOMPARE(m.Command10->text(), QStringLiteral("Fortschritt"));
    QCOMPARE(m.Command10->toolTip(), QStringLiteral(" Progress "));
    // The progress button sits on the same row as Command4 and has the same height.
    QCOMPARE(m.Command10->y(), m.Command4->y());
    QCOMPARE(m.Command10->height(), m.Command4->height());
    QCOMPARE(m.LearnerLabel->text(), QStringLiteral("Spieler: anna"));
    // Plain text, so a learner's name is shown as typed and never read as markup.
    QCOMPARE(m.LearnerLabel->textFormat(), Qt::PlainText);

    bool shown = false;
    // Runs when the progress window opens modally. It lets the window fill, reads a count, then
    // closes it with Command3 so the click below returns.
    f.rig.onModal<Progress>([&](Progress& p) {
        f.rig.advance(20);
        shown = p.PractiseCount->text() == QStringLiteral("Zum Üben: 2");
        p.Command3->click();
    });
    m.Command10->click();
    QVERIFY(shown);

    // The learner's choice: a known name in any case is that learner; a new one is added.
    QStringList offered;
    // Spaces and capitals around a known name: the choice trims them and matches "Ben" without
    // regard to case.
    QString type = QStringLiteral("  BEN ");
    f.rig.onModal<ChooseLearner>([&](ChooseLearner& d) {
        f.rig.advance(20);
        offered.clear();
        for (int i = 0; i < d.NameBox->count(); ++i)
            offered << d.NameBox->itemText(i);
        d.NameBox->setEditText(type);
        d.Command1->click();
    });
    QTest::mouseClick(m.LearnerLabel, Qt::LeftButton);
    // The names offered are the learners found in the record, in order.
    QCOMPARE(offered, (QStringList{"Anna", "Ben"}));
    QCOMPARE(appState().CurrentLearner, QStringLiteral("Ben"));
    QCOMPARE(m.LearnerLabel->text(), QStringLiteral("Spieler: Ben"));
    type = QStringLiteral("Clara");
    QTest::mouseClick(m.LearnerLabel, Qt::LeftButton);
    QCOMPARE(m.LearnerLabel->text(), QStringLiteral("Spieler: Clara"));
    // Clara has no answers yet, but choosing her puts her into the record's list of learners.
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben", "Clara"}));
}

void TestProgress::chooserStarsTopicsKnownCompletely()
{
    Fixture f;
    const QStringList zoo = {"der Löwe",  "der Tiger",   "der Elefant",  "die Giraffe", "das Zebra",
                             "der Affe", "das Nashorn", "das Nilpferd", "der Bär"};
    // Clara answers all nine words of the topic right three times over, so every one of them is
    // known.
    for (const QString& w : zoo)
        answer(QStringLiteral("Clara"), Zoo, w, QStringLiteral("RRR"));
    answer(QStringLiteral("Clara"), Birds, QStringLiteral("die Ente"), QStringLiteral("RRR"));
    appState().CurrentLearner = QStringLiteral("Clara");
    GetWords& g = ui::screen<GetWords>();
    g.Timer1->arm();
    f.rig.advance(20);
    for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
        const QString title = TopicCatalogue::title(i);
        // Only the completely known topic gets a space and a star after its title. Vögel, where
        // Clara knows one word, stays plain.
        QCOMPARE(g.FileTitle[i]->text(), title == Zoo ? title + QStringLiteral(" \u2605") : title);
    }
    // Anna knows one word of it, Ben eight of the nine: no star.
    for (const QString& w : zoo.mid(0, 8))
        answer(QStringLiteral("Ben"), Zoo, w, QStringLiteral("RRR"));
    // The chooser is refilled for each learner: Anna knows one word of the topic and Ben eight, so
    // neither gets a star.
    for (const char* learner : {"Anna", "Ben"}) {
        appState().CurrentLearner = QString::fromLatin1(learner);
        g.Timer1->arm();
        f.rig.advance(20);
        for (int i = 0; i < TopicCatalogue::TopicCount; ++i)
            QVERIFY2(!g.FileTitle[i]->text().contains(u'\u2605'), learner);
    }
}

void TestProgress::firstOnePlayerGameAsksOnce()
{
    Fixture f;
    // With no learner set, the first one-player game asks who is playing.
    appState().CurrentLearner.clear();
    int asked = 0;
    f.rig.onModal<ChooseLearner>([&](ChooseLearner& d) {
        ++asked;
        f.rig.advance(20);
        // Command2 declines the choice, and the game goes on without a learner.
        d.Command2->click(); // the child would rather just play
    });
    auto& m = static_cast<Millionaire&>(enterGame(5));
    m.startKick()->arm();
    m.show();
    f.rig.advance(20);
    for (const QString& topic : {Zoo, Birds}) {
        // Draws are queued in the order the game takes them: one value picks the topic, then two
        // runs of four follow. Each value sits mid-slot as (n + 0.5) / k, for example 0.5 / 9 for
        // n = 0.
        f.rig.random.push((TopicCatalogue::indexOf(topic) + 0.5) / 78);
        for (int n = 0; n < 4; ++n)
            f.rig.random.push((n + 0.5) / 9);
        for (int n = 0; n < 4; ++n)
            f.rig.random.push((n + 0.5) / 4);
        m.Command1->click();
        QVERIFY(!m.Command2->isHidden()); // the game runs, recorded or not
        m.Command2->click();
    }
    // Two rounds but one question: declining is not asked again, and the learner stays empty.
    QCOMPARE(asked, 1);
    QVERIFY(appState().CurrentLearner.isEmpty());
}

void TestProgress::practiceChoiceInTheOnePlayerGamesOnly()
{
    Fixture f;
    Options& o = ui::screen<Options>();
    auto open = [&](int game) {
        enterGame(game);
        o.Timer1->arm();
        f.rig.advance(20);
    };
    for (int game = 1; game <= 4; ++game) {
        open(game);
        // Games 1 to 4 hide the choice to favour missed words.
        QVERIFY(o.Check4->isHidden());
    }
    open(6);
    QVERIFY(!o.Check4->isHidden());
    QCOMPARE(o.Check4->text(), QStringLiteral(" Verpasste Wörter öfter"));
    QCOMPARE(o.Check4->toolTip(), QStringLiteral(" Missed words more often "));
    // Shown in game 6 with the Fixture's learner, enabled, and off by default.
    QVERIFY(o.Check4->isEnabled() && !o.Check4->isChecked()); // off unless switched on
    o.Check4->setChecked(true);
    o.Command1->click();
    // Confirming with Command1 stores the setting in the record under the current learner.
    QVERIFY(record::practice(QStringLiteral("Anna")));
    // Kept for Anna alone.
    appState().CurrentLearner = QStringLiteral("Ben");
    open(7);
    // Ben has his own setting, still off.
    QVERIFY(!o.Check4->isChecked());
    appState().CurrentLearner = QStringLiteral("ANNA");
    open(5);
    // "ANNA" finds Anna's stored setting: learner names match without regard to case.
    QVERIFY(o.Check4->isChecked());
    // Without a learner there is nothing to favour.
    appState().CurrentLearner.clear();
    open(5);
    // No learner means no record of misses to favour, so the box is shown but disabled and
    // unchecked.
    QVERIFY(!o.Check4->isEnabled() && !o.Check4->isChecked());
}

void TestProgress::rowPicturesAreSmallAndInViewOnly()
{
    Fixture f;
    // Forty words, each with a picture of its own, larger than the rows show them.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Forty words, each one second apart so their order is fixed, each with its own 1200 x 900
    // picture recorded in game 4.
    for (int i = 0; i < 40; ++i)
        answer(QStringLiteral("Tom"), Zoo, QStringLiteral("Wort %1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("R"),
               now.addSecs(i), 4, png(f.dir.filePath(QStringLiteral("p%1.png").arg(i)), 1200, 900));
    appState().CurrentLearner = QStringLiteral("Tom");
    Progress& p = f.show();
    QCOMPARE(p.WordTable->rowCount(), 40);
    const QSize box = p.WordTable->iconSize();
    // The row under the last pixel line of the viewport, plus one, gives how many rows are at
    // least partly in view.
    const int inView = p.WordTable->rowAt(p.WordTable->viewport()->height() - 1) + 1;
    QVERIFY(inView > 2 && inView < 20);
    for (int row = 0; row < inView; ++row) {
        const QPixmap t = p.thumbnail(row);
        QVERIFY2(!t.isNull(), qPrintable(QString::number(row)));
        // Read at the size it is shown: 1200 x 900 fits the row's box keeping its shape.
        QCOMPARE(t.size(), QSize(1200, 900).scaled(box, Qt::KeepAspectRatio));
    }
    // The rows out of view are not read until they come into view.
    QVERIFY(p.thumbnailsHeld() <= inView + 1);
    QVERIFY(p.thumbnail(39).isNull());
    p.WordTable->scrollToBottom();
    Fixture::settle(p);
    // Scrolling brings the last row into view, and settling lets its picture load.
    QVERIFY(!p.thumbnail(39).isNull());
    // Closing the window lets them go.
    p.Command3->click();
    QCOMPARE(p.thumbnailsHeld(), 0);
}

void TestProgress::rowPictureThatCannotBeShown_data()
{
    QTest::addColumn<QString>("kind");
    // Six kinds of picture path that cannot give an image; "missing" names a path that is never
    // created.
    for (const char* kind : {"pipe", "missing", "folder", "no picture", "too large", "device"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestProgress::rowPictureThatCannotBeShown()
{
    QFETCH(QString, kind);
    Fixture f;
    QString path = f.dir.filePath(QStringLiteral("picture"));
    if (kind == QLatin1String("pipe")) {
        // A FIFO with no writer would block any plain open. The test passing shows the window
        // never waits on it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); // opening it would wait for ever
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("no picture")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("der Löwe\n");
    } else if (kind == QLatin1String("too large")) {
        // Wide but only four rows high, so the file stays small on disk while its width is over
        // the limit.
        path = png(path + QStringLiteral(".png"), 5000, 4); // larger than the program takes anywhere
    } else if (kind == QLatin1String("device")) {
        // A device that never ends, so reading it to the end would never finish.
        path = QStringLiteral("/dev/zero");
    }
    const QString good = png(f.dir.filePath(QStringLiteral("good.png")), 250, 180);
    answer(QStringLiteral("Tom"), Zoo, QStringLiteral("der Bär"), QStringLiteral("W"), QDateTime::currentDateTimeUtc(),
           4, path);
    answer(QStringLiteral("Tom"), Zoo, QStringLiteral("das Zebra"), QStringLiteral("R"), QDateTime::currentDateTimeUtc(),
           4, good);
    appState().CurrentLearner = QStringLiteral("Tom");
    Progress& p = f.show(); // and settles: nothing waits on the picture
    // der Bär, answered wrong, is to practise and comes first; das Zebra, learning, comes second.
    QCOMPARE(column(p.WordTable, 1), (QStringList{"der Bär", "das Zebra"}));
    QVERIFY(p.thumbnail(0).isNull()); // a blank
    // The good picture still loads, so one bad file does not stop the others.
    QVERIFY(!p.thumbnail(1).isNull());
}

void TestProgress::eachLearnerStartsAtTheTop()
{
    Fixture f;
    for (const QString& name : {QStringLiteral("Clara"), QStringLiteral("Dora")})
        for (int i = 0; i < 30; ++i)
            answer(name, Zoo, QStringLiteral("Wort %1").arg(i), QStringLiteral("W"));
    appState().CurrentLearner = QStringLiteral("Clara");
    Progress& p = f.show();
    QScrollBar* bar = p.WordTable->verticalScrollBar();
    p.WordTable->scrollToBottom();
    // The scroll bar has moved down for Clara before the switch.
    QVERIFY(bar->value() > 0);
    const int dora = p.Learner->findText(QStringLiteral("Dora"));
    p.Learner->setCurrentIndex(dora);
    // Emitted by hand, as the user's choice of Dora would be; her list must open scrolled to the
    // top.
    emit p.Learner->activated(dora);
    QCOMPARE(p.WordTable->rowCount(), 30);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(p.WordTable->rowAt(0), 0);
}

void TestProgress::withoutARecordSaysSo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // 5 where the file can still be read, 0 where it cannot be opened as a record.
    QTest::addColumn<int>("rows"); // Anna's words as read from the file
    // "closed" has no branch of its own below: the record is only closed, and the file stays
    // intact and readable.
    QTest::newRow("file cannot be written") << "closed" << "Die Datei kann gerade nicht beschrieben werden." << 5;
    QTest::newRow("newer program") << "newer" << "Die Datei stammt von einem neueren Lexikatz." << 5;
    QTest::newRow("folder in the way") << "folder" << "An der Stelle der Datei steht ein Ordner." << 0;
    QTest::newRow("not a record") << "other" << "Die Datei ist kein Fortschritt von Lexikatz." << 0;
    QTest::newRow("damaged") << "damaged" << "Die Datei ist beschädigt." << 0;
}

void TestProgress::withoutARecordSaysSo()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(int, rows);
    Fixture f;
    const QString file = record::path();
    if (kind == QLatin1String("newer")) {
        // A user_version above what this program writes marks the file as from a newer version of
        // the program.
        record::withWriterConnection([](QSqlDatabase& d) { QSqlQuery(d).exec(QStringLiteral("PRAGMA user_version = 99")); });
    }
    // The program keeps no record from here on; the file stays as it is.
    record::close();
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("other") || kind == QLatin1String("damaged")) {
        QVERIFY(QFile::remove(file));
        if (kind == QLatin1String("other")) {
            // A valid SQLite file under its own connection name, holding only a table the program
            // does not use.
            auto d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            d.setDatabaseName(file);
            QVERIFY(d.open());
            QSqlQuery(d).exec(QStringLiteral("CREATE TABLE notes (x)"));
            d.close();
        } else {
            QFile bad(file);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            // The SQLite header text followed by 4096 filler bytes, so the file looks like a
            // database but cannot be read as one.
            bad.write(QByteArray("SQLite format 3") + QByteArray(4096, '\x7f'));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    QByteArray before;
    // Snapshot of the file's bytes. When a folder stands in the way, opening fails and the closing
    // comparison is skipped.
    if (QFile in(file); in.open(QIODevice::ReadOnly))
        before = in.readAll();
    Progress& p = f.show();
    QVERIFY(!p.NoRecord->isHidden());
    QCOMPARE(p.NoRecord->text(), QStringLiteral("Kein Fortschritt gespeichert: ") + reason);
    QVERIFY(p.NoRecord->toolTip().contains(QStringLiteral("No progress is being saved")));
    QCOMPARE(p.WordTable->rowCount(), rows);
    QVERIFY(!p.Command2->isEnabled()); // nothing can be deleted from a record not kept
    if (rows > 0) {
        QCOMPARE(p.Learner->currentText(), QStringLiteral("Anna"));
        QCOMPARE(p.PractiseCount->text(), QStringLiteral("Zum Üben: 2"));
        QVERIFY(p.Command1->isEnabled()); // what can be read can be saved
    } else {
        // When nothing could be read there are no counts, so no learner is shown as knowing
        // nothing.
        QVERIFY(p.KnownCount->isHidden() && p.PractiseCount->isHidden()); // no child who knows nothing
    }
    p.Command3->click();
    if (QFile in(file); in.open(QIODevice::ReadOnly))
        QCOMPARE(in.readAll(), before); // read, never written
}

void TestProgress::csvOfOneOrAllLearners()
{
    TestRig rig{fixtureDir()};
    QTemporaryDir dir;
    // A record of its own without the Fixture, so the CSV holds only the four entries below.
    record::open(dir.filePath(QStringLiteral("record.sqlite")));
    // A fixed local time, so the first and last seen columns have known text.
    const QDateTime at(QDate(2026, 3, 1), QTime(9, 30), Qt::LocalTime);
    const QString list = QStringLiteral("/home/a/Wörter/Meine Liste.txt");
    answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Löwe"), QStringLiteral("RR"), at.toUTC(), 1);
    answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Löwe"), QStringLiteral("R"), at.addDays(1).toUTC(), 6);
    // Word lists from a file go under their file's name, so the CSV's topic is the file name
    // without its folder.
    answer(QStringLiteral("Anna"), list, QStringLiteral("der Hut"), QStringLiteral("W"), at.toUTC(), 3);
    answer(QStringLiteral("Ben"), Zoo, QStringLiteral("der Affe"), QStringLiteral("RS"), at.toUTC(), 7);
    appState().CurrentLearner = QStringLiteral("Anna");
    Progress& p = ui::screen<Progress>();
    p.Timer1->arm();
    rig.advance(20);
    auto save = [&](ui::Button* button, const QString& name) {
        const QString out = dir.filePath(name);
        rig.fileDialogAnswers.push_back(out);
        button->click();
        QFile in(out);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    // A byte-order mark first and CRLF line ends, for spreadsheets that need them.
    const QString header = QStringLiteral("\uFEFFlearner,topic,word,standing,right,wrong,seen,first seen,last seen,games\r\n");
    // der Löwe: two rights in game 1 and one in game 6 give right 3 and known. Last seen is one
    // day after first seen, and the games are listed with their answer counts.
    const QString anna = QStringLiteral("Anna,der Zoo (1),der Löwe,known,3,0,0,2026-03-01 09:30,2026-03-02 09:30,"
                                        "Schnipp Schnapp (2); Galgen (1)\r\n"
                                        "Anna,Meine Liste.txt,der Hut,to practise,0,1,0,2026-03-01 09:30,"
                                        "2026-03-01 09:30,Ticktacktoe (1)\r\n");
    QCOMPARE(save(p.Command1, QStringLiteral("anna.csv")), (header + anna).toUtf8());
    QVERIFY(rig.fileDialogs.last().endsWith(QStringLiteral("/Anna - Fortschritt.csv")));
    // Command5 saves every learner. Ben's RS gives right 1 and seen 1, so the word is still
    // learning.
    QCOMPARE(save(p.Command5, QStringLiteral("all.csv")),
             (header + anna
              + QStringLiteral("Ben,der Zoo (1),der Affe,learning,1,0,1,2026-03-01 09:30,2026-03-01 09:30,"
                                  "Puzzlespiel (2)\r\n"))
                 .toUtf8());
    QVERIFY(rig.fileDialogs.last().endsWith(QStringLiteral("/Alle - Fortschritt.csv")));
    QCOMPARE(rig.messages, (QStringList{QStringLiteral("Gespeichert (saved):\n") + dir.filePath(QStringLiteral("anna.csv")),
                                        QStringLiteral("Gespeichert (saved):\n") + dir.filePath(QStringLiteral("all.csv"))}));
    // The same teardown the Fixture's destructor does.
    ui::destroyScreens();
    record::close();
}

void TestProgress::startAgainCanBeUndone()
{
    Fixture f;
    Progress& p = f.show();
    const QStringList words = column(p.WordTable, 1);
    const QString tip = p.WordTable->item(0, 1)->toolTip();
    const QDate today = QDate::currentDate();
    // Answers per day for the last seven days, taken before the deletion to compare with after the
    // undo.
    const QList<int> perDay = record::answersPerDay(QStringLiteral("Anna"), today, 7);
    // Command4, the undo, is hidden until something has been deleted.
    QVERIFY(p.Command4->isHidden());
    f.rig.answers = {true};
    p.Command2->click();
    QCOMPARE(p.WordTable->rowCount(), 0);
    QVERIFY(!p.Command4->isHidden());
    // Anna stays in the list after her record is deleted, so she can be picked again to undo.
    QCOMPARE(p.Learner->currentText(), QStringLiteral("Anna"));
    // Another learner and back: Anna can still be chosen, and brought back.
    p.showLearner(QStringLiteral("Ben"));
    // The undo is offered only while the deleted learner is shown.
    QVERIFY(p.Command4->isHidden());
    p.showLearner(QStringLiteral("Anna"));
    QVERIFY(!p.Command4->isHidden());
    p.Command4->click();
    QVERIFY(p.Command4->isHidden());
    QCOMPARE(column(p.WordTable, 1), words);
    QCOMPARE(p.WordTable->item(0, 1)->toolTip(), tip);
    // Words, tooltips and daily counts all come back as they were, so the deleted answers were
    // kept whole.
    QCOMPARE(record::answersPerDay(QStringLiteral("Anna"), today, 7), perDay);
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben"}));
    // Not over answers kept since (another copy of the program): the two would not add up.
    f.rig.answers = {true};
    p.Command2->click();
    // An answer written straight to the record, as another running copy would write it after the
    // deletion.
    answer(QStringLiteral("Anna"), Birds, QStringLiteral("die Eule"), QStringLiteral("R"));
    p.Command4->click();
    QCOMPARE(f.rig.messages.size(), 1);
    QVERIFY(f.rig.messages[0].startsWith(QStringLiteral("The progress could not be brought back")));
    // The refused undo leaves the record alone, and the table shows its one new word.
    QCOMPARE(column(p.WordTable, 1), QStringList{"die Eule"}); // as the record stands
    f.rig.messages.clear();
    // Taken back only until the window closes.
    f.rig.answers = {true};
    p.Command2->click();
    // Closing the window drops what the undo kept; the reopened window offers none, and Anna is
    // gone for good.
    p.Command3->click();
    Progress& again = f.show();
    QVERIFY(again.Command4->isHidden());
    QCOMPARE(record::learners(), QStringList{"Ben"});
    QCOMPARE(f.rig.messages, QStringList());
}

void TestProgress::whenAndWhere()
{
    Fixture f;
    const QDate today = QDate::currentDate();
    // Local time on a day this many days back, stored as UTC as the record holds it.
    auto day = [&](int back, int hour) { return QDateTime(today.addDays(-back), QTime(hour, 0)).toUTC(); };
    answer(QStringLiteral("Eva"), Zoo, QStringLiteral("der Bär"), QStringLiteral("W"), day(20, 10), 6);
    answer(QStringLiteral("Eva"), Zoo, QStringLiteral("der Bär"), QStringLiteral("RR"), day(2, 9), 2);
    answer(QStringLiteral("Eva"), Zoo, QStringLiteral("der Bär"), QStringLiteral("R"), day(0, 0), 2);
    answer(QStringLiteral("Eva"), Zoo, QStringLiteral("das Zebra"), QStringLiteral("S"), day(40, 12), 7);
    // Twenty-eight days, oldest first, with today at index 27. Twenty days back is index 7 with
    // one answer, two days back is index 25 with two, and today has one. The answer forty days
    // back falls outside.
    QCOMPARE(record::answersPerDay(QStringLiteral("Eva"), today, 28),
             [] {
                 QList<int> d(28, 0);
                 d[27 - 20] = 1;
                 d[27 - 2] = 2;
                 d[27] = 1;
                 return d;
             }());
    appState().CurrentLearner = QStringLiteral("Eva");
    Progress& p = f.show();
    // The chart shows the same counts as record::answersPerDay over its own DayChart::Days span,
    // ending today.
    QCOMPARE(p.Chart->counts(), record::answersPerDay(QStringLiteral("Eva"), today, DayChart::Days));
    QCOMPARE(p.Chart->lastDay(), today);
    const int bear = column(p.WordTable, 1).indexOf(QStringLiteral("der Bär"));
    const QString tip = p.WordTable->item(bear, 1)->toolTip();
    // Three rights (two days back and today) against the one wrong twenty days back.
    QVERIFY2(tip.contains(QStringLiteral("right 3, wrong 1, seen 0")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("first seen ") + day(20, 10).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
             qPrintable(tip));
    // Game 2 with three answers, then game 6 with one.
    QVERIFY2(tip.contains(QStringLiteral("games: Gedächtnisspiel (3), Galgen (1)")), qPrintable(tip));
    QCOMPARE(p.WordTable->item(bear, 3)->toolTip(), QStringLiteral(" known: the last three answers were right "));
    // Monday's count of words met, and the bear newly known unless all its rights fall before Monday.
    const record::Week week = record::weekSummary(QStringLiteral("Eva"), today.addDays(1 - today.dayOfWeek()).startOfDay());
    QCOMPARE(p.WeekLine->text(), QStringLiteral("Diese Woche: %1 %2 gespielt, %3 neu gewusst")
                                     .arg(week.met)
                                     .arg(week.met == 1 ? QStringLiteral("Wort") : QStringLiteral("Wörter"))
                                     .arg(week.newlyKnown));
    QCOMPARE(week.newlyKnown, 1); // today's right answer made it known
}

void TestProgress::newlyKnownThisWeek_data()
{
    // Answers before the week began | answers since; whether the word is known now and was not then.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("since");
    QTest::addColumn<int>("met");
    QTest::addColumn<int>("newlyKnown");
    QTest::newRow("known this week") << "" << "RRR" << 1 << 1;
    QTest::newRow("known before") << "RRR" << "" << 0 << 0;
    QTest::newRow("known before, answered again") << "RRR" << "R" << 1 << 0;
    // WRR alone is not known; one more R makes the last three right after the start, so the word
    // turns known this week.
    QTest::newRow("two before, the third since") << "WRR" << "R" << 1 << 1;
    // Known at the start, lost by the W, and known again by three rights: turning known inside the
    // week counts even for a word known before.
    QTest::newRow("known, missed, known again") << "RRR" << "WRRR" << 1 << 1;
    // The miss leaves it not known now, so there is nothing newly known.
    QTest::newRow("known before, then missed") << "RRR" << "W" << 1 << 0;
    QTest::newRow("seen only") << "" << "SS" << 1 << 0;
}

void TestProgress::newlyKnownThisWeek()
{
    QFETCH(QString, before);
    QFETCH(QString, since);
    QFETCH(int, met);
    QFETCH(int, newlyKnown);
    Fixture f;
    // The week is taken to start three days ago. "before" answers fall a day earlier and "since"
    // answers one minute after.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
    answer(QStringLiteral("Eva"), Zoo, QStringLiteral("der Bär"), before, start.addDays(-1));
    answer(QStringLiteral("Eva"), Zoo, QStringLiteral("der Bär"), since, start.addSecs(60));
    // Nine days before the start: known long ago and not met this week, so it must not count in
    // either number.
    answer(QStringLiteral("Eva"), Birds, QStringLiteral("die Ente"), QStringLiteral("RRR"), start.addDays(-9));
    const record::Week week = record::weekSummary(QStringLiteral("Eva"), start);
    QCOMPARE(week.met, met);
    QCOMPARE(week.newlyKnown, newlyKnown);
}

void TestProgress::followsTheWindowsFactor()
{
    Fixture f;
    Progress& p = f.show();
    const QSize icon = p.WordTable->iconSize();
    const QHeaderView* header = p.WordTable->horizontalHeader();
    auto columnsFit = [&] {
        // Every column is there to be seen: within the table, or reached by its scroll bar.
        return header->length() <= p.WordTable->viewport()->width() || p.WordTable->horizontalScrollBar()->maximum() > 0;
    };
    // 0.68 sits between the smaller and the usual factor, where rounding of the column widths is
    // tightest.
    for (double factor : {0.6, 0.68, 1.0, 1.5}) {
        ui::setScale(&p, factor);
        Fixture::settle(p);
        QVERIFY2(columnsFit(), qPrintable(QString::number(factor)));
        // One pixel of slack for rounding when the scaled widths are added up.
        QVERIFY2(header->length() <= p.WordTable->viewport()->width() + 1,
                 qPrintable(QStringLiteral("%1: %2 > %3 (%4 %5 %6 %7 %8; min %9)").arg(factor).arg(header->length()).arg(p.WordTable->viewport()->width()).arg(header->sectionSize(0)).arg(header->sectionSize(1)).arg(header->sectionSize(2)).arg(header->sectionSize(3)).arg(header->sectionSize(4)).arg(header->minimumSectionSize())));
        // The icon box scales with the factor to within a pixel; at 0.68, a 32-pixel side becomes
        // 21.76, so 21 or 22 passes.
        QVERIFY(std::abs(p.WordTable->iconSize().width() - icon.width() * factor) <= 1);
        QVERIFY(std::abs(p.WordTable->iconSize().height() - icon.height() * factor) <= 1);
        // Rows stay taller than the icons, so a picture is never cut off.
        QVERIFY(p.WordTable->verticalHeader()->defaultSectionSize() > p.WordTable->iconSize().height());
        // "lernen" and "gewusst" stand whole in their column.
        const QFontMetrics metrics(p.WordTable->font());
        QVERIFY2(header->sectionSize(3) > metrics.horizontalAdvance(QStringLiteral("gewusst")),
                 qPrintable(QString::number(factor)));
        QVERIFY(header->sectionSize(4) > metrics.horizontalAdvance(QStringLiteral("00.00.0000")));
        // The bars' height in twips scales with the window: 120 plus two times 1200, so 2520 twips
        // converted for p.
        QCOMPARE(p.Bars->sizeHint().height(), ui::twips(&p, 120 + 2 * 1200));
    }
}

// Creates the QApplication the widgets need and runs each private slot, with its _data rows, in
// turn.
QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
