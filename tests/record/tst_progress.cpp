// SPDX-License-Identifier: GPL-3.0-or-later
// What the record shows: the progress window (counts, the words to practise first, the topic bars,
// the CSV and "Neu anfangen"), the menu's learner and button, the learner's choice, and the
// chooser's star for a topic known completely.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "app/Menu.h"
#include "app/Progress.h"
#include "games/alltopic/Millionaire.h"
#include "players/Options.h"
#include "players/ChooseLearner.h"
#include "state/AppState.h"
#include "state/Record.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "wordsets/GetWords.h"
#include "wordsets/TopicCatalogue.h"

namespace {
const QString Zoo = QStringLiteral("der Zoo (1)");
const QString Birds = QStringLiteral("Vögel");

void answer(const QString& learner, const QString& set, const QString& word, const QString& answers,
            const QDateTime& at = QDateTime::currentDateTimeUtc())
{
    for (QChar c : answers)
        record::add(learner, 4, set, word, QString(),
                    c == u'R' ? record::Outcome::Right : c == u'W' ? record::Outcome::Wrong : record::Outcome::Seen, at);
}

struct Fixture {
    QTemporaryDir dir;
    TestRig rig{fixtureDir()};
    Fixture()
    {
        record::open(dir.path() + QStringLiteral("/record.sqlite"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Löwe"), QStringLiteral("RRR"), now.addDays(-2));
        answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Tiger"), QStringLiteral("RRW"), now.addDays(-1));
        answer(QStringLiteral("Anna"), Zoo, QStringLiteral("der Affe"), QStringLiteral("W"), now.addDays(-3));
        answer(QStringLiteral("Anna"), Birds, QStringLiteral("die Ente"), QStringLiteral("R"), now);
        answer(QStringLiteral("Anna"), Birds, QStringLiteral("die Eule"), QStringLiteral("S"), now);
        answer(QStringLiteral("Ben"), Zoo, QStringLiteral("der Löwe"), QStringLiteral("W"), now);
        appState().CurrentLearner = QStringLiteral("anna");
    }
    ~Fixture()
    {
        ui::destroyScreens();
        record::close();
    }
    Progress& open()
    {
        Progress& p = ui::screen<Progress>();
        p.Timer1->arm();
        rig.advance(20);
        return p;
    }
};

QStringList column(const QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, c)->text();
    return out;
}
} // namespace

class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void showsEachLearnersWords();
    void csvAndStartAgain();
    void menuLearnerAndButton();
    void chooserStarsTopicsKnownCompletely();
    void firstOnePlayerGameAsksOnce();
    void practiceChoiceInTheOnePlayerGamesOnly();
};

void TestProgress::showsEachLearnersWords()
{
    Fixture f;
    Progress& p = f.open();
    QCOMPARE(p.Learner->currentText(), QStringLiteral("Anna"));
    QCOMPARE(p.KnownCount->text(), QStringLiteral("Gewusst: 1"));
    QCOMPARE(p.LearningCount->text(), QStringLiteral("Am Lernen: 2"));
    QCOMPARE(p.PractiseCount->text(), QStringLiteral("Zum Üben: 2"));
    // To practise first (the longest unseen first), then learning, then known.
    QCOMPARE(column(p.WordTable, 1),
             (QStringList{"der Affe", "der Tiger", "die Ente", "die Eule", "der Löwe"}));
    QCOMPARE(column(p.WordTable, 3), (QStringList{"üben", "üben", "lernen", "lernen", "gewusst"}));
    QCOMPARE(column(p.WordTable, 2), (QStringList{Zoo, Zoo, Birds, Birds, Zoo}));
    QCOMPARE(p.WordTable->item(4, 4)->text(),
             QDateTime::currentDateTime().addDays(-2).toString(QStringLiteral("dd.MM.yyyy")));
    QVERIFY(p.WordTable->item(2, 4)->text().startsWith(QStringLiteral("heute ")));
    // A bar a topic: known, learning, and the rest of its nine words not yet seen.
    const QList<TopicBars::Bar> bars = p.Bars->bars(); // by title
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[0].topic, Birds);
    QCOMPARE((QList<int>{bars[0].known, bars[0].learning, bars[0].notSeen}), (QList<int>{0, 2, 7}));
    QCOMPARE(bars[1].topic, Zoo);
    QCOMPARE((QList<int>{bars[1].known, bars[1].learning, bars[1].notSeen}), (QList<int>{1, 2, 6}));

    // Another learner from the list.
    p.Learner->setCurrentIndex(1);
    emit p.Learner->activated(1);
    QCOMPARE(column(p.WordTable, 1), QStringList{"der Löwe"});
    QCOMPARE(p.PractiseCount->text(), QStringLiteral("Zum Üben: 1"));
}

void TestProgress::csvAndStartAgain()
{
    Fixture f;
    Progress& p = f.open();
    const QString out = f.dir.path() + QStringLiteral("/anna.csv");
    f.rig.fileDialogAnswers.push_back(out);
    p.Command1->click();
    QVERIFY(f.rig.fileDialogs.last().endsWith(QStringLiteral("/Anna - Fortschritt.csv")));
    QFile csv(out);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count('\n'), 6); // the header and five words

    // "Nein" keeps everything; "Ja" deletes Anna's record, and Ben's stays.
    f.rig.answers = {false, true};
    p.Command2->click();
    QCOMPARE(f.rig.questions.size(), 1);
    QVERIFY(f.rig.questions[0].contains(QStringLiteral("Anna")));
    QCOMPARE(p.WordTable->rowCount(), 5);
    p.Command2->click();
    QCOMPARE(p.WordTable->rowCount(), 0);
    QCOMPARE(p.KnownCount->text(), QStringLiteral("Gewusst: 0"));
    QVERIFY(!p.Command1->isEnabled() && !p.Command2->isEnabled());
    QCOMPARE(record::learners(), QStringList{"Ben"});
    QVERIFY(f.rig.messages.isEmpty());
}

void TestProgress::menuLearnerAndButton()
{
    Fixture f;
    Menu& m = ui::screen<Menu>();
    QCOMPARE(m.Command10->text(), QStringLiteral("Fortschritt"));
    QCOMPARE(m.Command10->toolTip(), QStringLiteral(" Progress "));
    QCOMPARE(m.Command10->y(), m.Command4->y());
    QCOMPARE(m.Command10->height(), m.Command4->height());
    QCOMPARE(m.LearnerLabel->text(), QStringLiteral("Spieler: anna"));
    QCOMPARE(m.LearnerLabel->textFormat(), Qt::PlainText);

    bool shown = false;
    f.rig.onModal<Progress>([&](Progress& p) {
        f.rig.advance(20);
        shown = p.PractiseCount->text() == QStringLiteral("Zum Üben: 2");
        p.Command3->click();
    });
    m.Command10->click();
    QVERIFY(shown);

    // The learner's choice: a known name in any case is that learner; a new one is added.
    QStringList offered;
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
    QCOMPARE(offered, (QStringList{"Anna", "Ben"}));
    QCOMPARE(appState().CurrentLearner, QStringLiteral("Ben"));
    QCOMPARE(m.LearnerLabel->text(), QStringLiteral("Spieler: Ben"));
    type = QStringLiteral("Clara");
    QTest::mouseClick(m.LearnerLabel, Qt::LeftButton);
    QCOMPARE(m.LearnerLabel->text(), QStringLiteral("Spieler: Clara"));
    QCOMPARE(record::learners(), (QStringList{"Anna", "Ben", "Clara"}));
}

void TestProgress::chooserStarsTopicsKnownCompletely()
{
    Fixture f;
    const QStringList zoo = {"der Löwe",  "der Tiger",   "der Elefant",  "die Giraffe", "das Zebra",
                             "der Affe", "das Nashorn", "das Nilpferd", "der Bär"};
    for (const QString& w : zoo)
        answer(QStringLiteral("Clara"), Zoo, w, QStringLiteral("RRR"));
    answer(QStringLiteral("Clara"), Birds, QStringLiteral("die Ente"), QStringLiteral("RRR"));
    appState().CurrentLearner = QStringLiteral("Clara");
    GetWords& g = ui::screen<GetWords>();
    g.Timer1->arm();
    f.rig.advance(20);
    for (int i = 0; i < TopicCatalogue::TopicCount; ++i) {
        const QString title = TopicCatalogue::title(i);
        QCOMPARE(g.FileTitle[i]->text(), title == Zoo ? title + QStringLiteral(" \u2605") : title);
    }
    // Anna knows one word of it, Ben eight of the nine: no star.
    for (const QString& w : zoo.mid(0, 8))
        answer(QStringLiteral("Ben"), Zoo, w, QStringLiteral("RRR"));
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
    appState().CurrentLearner.clear();
    int asked = 0;
    f.rig.onModal<ChooseLearner>([&](ChooseLearner& d) {
        ++asked;
        f.rig.advance(20);
        d.Command2->click(); // the child would rather just play
    });
    auto& m = static_cast<Millionaire&>(enterGame(5));
    m.startKick()->arm();
    m.show();
    f.rig.advance(20);
    for (const QString& topic : {Zoo, Birds}) {
        f.rig.random.push((TopicCatalogue::indexOf(topic) + 0.5) / 78);
        for (int n = 0; n < 4; ++n)
            f.rig.random.push((n + 0.5) / 9);
        for (int n = 0; n < 4; ++n)
            f.rig.random.push((n + 0.5) / 4);
        m.Command1->click();
        QVERIFY(!m.Command2->isHidden()); // the game runs, recorded or not
        m.Command2->click();
    }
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
        QVERIFY(o.Check4->isHidden());
    }
    open(6);
    QVERIFY(!o.Check4->isHidden());
    QCOMPARE(o.Check4->text(), QStringLiteral(" Verpasste Wörter öfter"));
    QCOMPARE(o.Check4->toolTip(), QStringLiteral(" Missed words more often "));
    QVERIFY(o.Check4->isEnabled() && !o.Check4->isChecked()); // off unless switched on
    o.Check4->setChecked(true);
    o.Command1->click();
    QVERIFY(record::practice(QStringLiteral("Anna")));
    // Kept for Anna alone.
    appState().CurrentLearner = QStringLiteral("Ben");
    open(7);
    QVERIFY(!o.Check4->isChecked());
    appState().CurrentLearner = QStringLiteral("ANNA");
    open(5);
    QVERIFY(o.Check4->isChecked());
    // Without a learner there is nothing to favour.
    appState().CurrentLearner.clear();
    open(5);
    QVERIFY(!o.Check4->isEnabled() && !o.Check4->isChecked());
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
