// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "TestSupport.h"
#include "UserFiles.h"
#include "state/AppState.h"
#include "state/Settings.h"
#include "ui/Modal.h"
#include "ui/Screens.h"
#include "ui/Twips.h"
#include "wordsets/GetWords.h"
#include "wordsets/WordSet.h"

namespace {
// Opens the chooser as the topic games do: arm its start timer, then show it modally.
void openChooser(TestRig& rig, std::function<void(GetWords&)> handler)
{
    // The handler is registered before showModal so that it is in place when the chooser opens;
    // every caller's checks after openChooser rely on that handler having closed the chooser.
    rig.onModal<GetWords>(std::move(handler));
    GetWords& d = ui::screen<GetWords>();
    // Timer1 is armed before the chooser is shown, and every handler below starts with
    // rig.advance(20) before it looks at the dialog.
    d.Timer1->arm();
    ui::showModal(&d);
}

// Collects the indexes of the 79 titles drawn in the colour counted as highlighted. A title in
// neither that colour nor the plain one is added as -1000 - i (title 5 gives -1005), so any stray
// colour makes the QList comparison fail and names the title.
QList<int> highlighted(const GetWords& d)
{
    QList<int> out;
    // Indexes 0 to 78 cover every title; 78 is "Andere", the entry that opens a file dialog
    // instead of a built-in topic.
    for (int i = 0; i < 79; ++i) {
        const QColor c = d.FileTitle[i]->palette().color(QPalette::WindowText);
        if (c == ui::bgr(0x00C00000))
            out.append(i);
        else if (c != ui::bgr(0x00000000))
            out.append(-1000 - i); // neither colour: shows up in the comparison
    }
    return out;
}

// Title shown for entry 76; the tests check it against FileTitle text, TopicTitle and the loaded
// words.
const QString Zoo = QStringLiteral("der Zoo (1)");
constexpr int ZooIndex = 76;
} // namespace

// Each slot opens its own TestRig. Opening the chooser runs the handler, and the checks that
// follow look at appState() once the chooser has closed.
class TestChooser : public QObject {
    Q_OBJECT
private slots:
    void labels();
    void firstOpening();
    void reopeningAfterLoad();
    void clicksAndArrows();
    void arrows_data();
    void arrows();
    void highlightFollowsArrows_data();
    void highlightFollowsArrows();
    void andere_data();
    void andere();
    void andereCancelledKeepsChooserOpen();
    void enterLoadsOnce();
};

// Checks the static layout only: nothing is opened, so no handler or timer is involved.
void TestChooser::labels()
{
    TestRig rig;
    GetWords& d = ui::screen<GetWords>();
    QCOMPARE(d.windowTitle(), QStringLiteral("Themen"));
    QCOMPARE(d.FileTitle[ZooIndex]->text(), Zoo);
    QCOMPARE(d.FileTitle[ZooIndex]->toolTip(), QStringLiteral(" Zoo (1) "));
    QCOMPARE(d.FileTitle[78]->text(), QStringLiteral("Andere"));
    // Five columns, rows 360 twips apart from 120.
    QCOMPARE(d.FileTitle[0]->pos(), QPoint(ui::twips(120), ui::twips(120)));        // column 1, row 1
    // Rows start at 120 twips and lie 360 apart, so row 9 sits at 120 + 8 × 360 = 3000.
    QCOMPARE(d.FileTitle[ZooIndex]->pos(), QPoint(ui::twips(9960), ui::twips(3000))); // column 5, row 9
    QCOMPARE(d.FileTitle[25]->pos(), QPoint(ui::twips(2400), ui::twips(3000)));       // column 2, row 9
    QCOMPARE(d.FileTitle[35]->height(), ui::twips(495));
    // Each label must be at least as wide as its size hint, so no title is clipped; a failure
    // names the label's text.
    for (const QLabel* l : d.FileTitle)
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
    QCOMPARE(d.Command1->text(), QStringLiteral("OK"));
    QCOMPARE(d.Command2->text(), QStringLiteral("Cancel"));
}

// With TopicIndex at its default, the chooser opens with no entry chosen (SelectedIndex -1), OK
// disabled and no highlight.
void TestChooser::firstOpening()
{
    TestRig rig;
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        QCOMPARE(highlighted(d), QList<int>());
        QVERIFY(!d.Command1->isEnabled());
        QCOMPARE(d.SelectedIndex, int16_t(-1));
        // Enter does OK, so the focus frame is never on Cancel: with nothing chosen it is on no
        // button at all, and Cancel never takes it.
        QCOMPARE(d.focusWidget(), &d);
        // NoFocus on Cancel keeps Return from ever reaching it, so Return only ever means OK.
        QCOMPARE(d.Command2->focusPolicy(), Qt::NoFocus);
        // Enter with nothing selected does nothing.
        QTest::keyClick(&d, Qt::Key_Return);
        QVERIFY(!d.isHidden());
        // Return with nothing chosen neither closes the chooser nor counts as a cancel.
        QVERIFY(!appState().TopicCancelled);
        // Down chooses entry 0 and shows it; Enter loads it.
        QTest::keyClick(&d, Qt::Key_Down);
        QCOMPARE(d.SelectedIndex, int16_t(0));
        QCOMPARE(highlighted(d), QList<int>{0});
        QVERIFY(d.Command1->isEnabled());
        QCOMPARE(d.focusWidget(), d.Command1);
        // Return goes to the focused OK button, which loads entry 0 and closes the chooser.
        QTest::keyClick(d.Command1, Qt::Key_Return);
        QVERIFY(d.isHidden());
    });
    // The loaded topic is read back from the shared state after the modal has returned.
    const AppState& s = appState();
    QVERIFY(!s.TopicCancelled);
    QCOMPARE(s.TopicIndex, int16_t(0));
    QCOMPARE(s.TopicTitle, QStringLiteral("Adjektive (1)"));
    QCOMPARE(s.TopicFolder, QStringLiteral("adj1"));
    QVERIFY(!s.Words[0].isEmpty());
}

// A double click on a title loads it at once, without OK.
void TestChooser::reopeningAfterLoad()
{
    TestRig rig;
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        QTest::mouseDClick(d.FileTitle[ZooIndex], Qt::LeftButton);
        QVERIFY(d.isHidden());
    });
    QCOMPARE(appState().TopicIndex, int16_t(ZooIndex));
    QCOMPARE(appState().Words[0], QString::fromUtf8("der Löwe"));

    // Opened again: the loaded topic is shown selected, and Enter loads it again.
    appState().Words.fill(QString());
    // Set beforehand so that the check after the reload shows that loading clears it.
    appState().PlayersChanged = true;
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        QCOMPARE(highlighted(d), QList<int>{ZooIndex});
        QVERIFY(d.Command1->isEnabled());
        QTest::keyClick(&d, Qt::Key_Return);
        QVERIFY(d.isHidden());
    });
    QCOMPARE(appState().Words[0], QString::fromUtf8("der Löwe"));
    QVERIFY(!appState().PlayersChanged);

    // Cancel changes nothing but TopicCancelled, and the next opening looks the same.
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        // Cancel must leave TopicIndex and Words as they were and set only TopicCancelled.
        d.Command2->click();
    });
    QVERIFY(appState().TopicCancelled);
    QCOMPARE(appState().TopicIndex, int16_t(ZooIndex));
    QCOMPARE(appState().Words[0], QString::fromUtf8("der Löwe"));
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        QCOMPARE(highlighted(d), QList<int>{ZooIndex});
        d.Command2->click();
    });
    // Four openings, four modals recorded: no opening shows a second dialog.
    QCOMPARE(rig.modalsShown.size(), 4);
}

void TestChooser::clicksAndArrows()
{
    TestRig rig;
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        // A single click chooses and highlights a title and enables OK, but unlike a double click
        // it does not close the chooser.
        QTest::mouseClick(d.FileTitle[73], Qt::LeftButton);
        QCOMPARE(highlighted(d), QList<int>{73});
        QVERIFY(d.Command1->isEnabled());
        QTest::mouseClick(d.FileTitle[75], Qt::LeftButton);
        QCOMPARE(highlighted(d), QList<int>{75});
        QVERIFY(!d.isHidden());
        // The highlight follows the arrows, and OK loads where they led.
        QTest::keyClick(&d, Qt::Key_Down);
        QCOMPARE(d.SelectedIndex, int16_t(ZooIndex));
        QCOMPARE(highlighted(d), QList<int>{ZooIndex});
        d.Command1->click();
        QVERIFY(d.isHidden());
    });
    QCOMPARE(appState().TopicTitle, Zoo);
}

// Table for GetWords::arrowMove: key, index before (-1 for none) and index after. Down and Up wrap
// between 0 and 78; from none, Down gives 0, Up 77, Right 15 and Left 63.
void TestChooser::arrows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    struct Row {
        const char* name;
        int key, before, after;
    };
    const Row rows[] = {
        {"Down from none", Qt::Key_Down, -1, 0},   {"Down from 78", Qt::Key_Down, 78, 0},
        {"Down from 0", Qt::Key_Down, 0, 1},       {"Down from 77", Qt::Key_Down, 77, 78},
        {"Up from 0", Qt::Key_Up, 0, 78},          {"Up from 78", Qt::Key_Up, 78, 77},
        {"Up from 16", Qt::Key_Up, 16, 15},        {"Up from none", Qt::Key_Up, -1, 77},
        {"Right from 78", Qt::Key_Right, 78, 15},  {"Right from 64", Qt::Key_Right, 64, 0},
        {"Right from 77", Qt::Key_Right, 77, 13},  {"Right from 0", Qt::Key_Right, 0, 16},
        {"Right from 61", Qt::Key_Right, 61, 77},  {"Right from 62", Qt::Key_Right, 62, 14},
        {"Right from 63", Qt::Key_Right, 63, 78},  {"Right from none", Qt::Key_Right, -1, 15},
        {"Left from none", Qt::Key_Left, -1, 63},  {"Left from 0", Qt::Key_Left, 0, 64},
        {"Left from 13", Qt::Key_Left, 13, 77},    {"Left from 14", Qt::Key_Left, 14, 62},
        {"Left from 15", Qt::Key_Left, 15, 78},    {"Left from 16", Qt::Key_Left, 16, 0},
        {"Left from 77", Qt::Key_Left, 77, 61},    {"Left from 78", Qt::Key_Left, 78, 63},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.key << r.before << r.after;
}

// arrowMove is called statically, so the movement rule is checked without opening a dialog.
void TestChooser::arrows()
{
    QFETCH(int, key);
    QFETCH(int, before);
    QFETCH(int, after);
    QCOMPARE(GetWords::arrowMove(key, before), after);
}

// Each row gives the TopicIndex at opening, a run of keys and the single highlighted index
// expected after each key.
void TestChooser::highlightFollowsArrows_data()
{
    QTest::addColumn<int>("topic"); // TopicIndex at the opening
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("shown"); // the highlight after each key
    // Down from none gives 0, Down again 1, then Right from 1 gives 17, one step past "Right from
    // 0" giving 16.
    QTest::newRow("from none, down and right") << -1 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}
                                             << QList<int>{0, 1, 17};
    QTest::newRow("from none, up") << -1 << QList<int>{Qt::Key_Up} << QList<int>{77};
    QTest::newRow("from none, left") << -1 << QList<int>{Qt::Key_Left} << QList<int>{63};
    QTest::newRow("from 63 right to Andere and on") << 63 << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}
                                                   << QList<int>{78, 15, 78};
    QTest::newRow("from 0 up to Andere, down to 0") << 0 << QList<int>{Qt::Key_Up, Qt::Key_Down}
                                                   << QList<int>{78, 0};
}

// TopicIndex is set before opening, so the first key moves from the loaded topic. Escape at the
// end must leave TopicIndex as it was: the arrows only move the selection.
void TestChooser::highlightFollowsArrows()
{
    // The child sees at each key which topic Enter will load: one highlight, OK enabled and
    // holding the focus frame.
    QFETCH(int, topic);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, shown);
    TestRig rig;
    appState().TopicIndex = int16_t(topic);
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        for (int k = 0; k < keys.size(); ++k) {
            // On a first opening the focus may be on no child (firstOpening finds the dialog
            // itself focused), so the key then goes to the dialog.
            QWidget* focus = d.focusWidget() ? d.focusWidget() : &d;
            QTest::keyClick(focus, Qt::Key(keys[k]));
            QCOMPARE(highlighted(d), QList<int>{shown[k]});
            QCOMPARE(int(d.SelectedIndex), shown[k]);
            QVERIFY(d.Command1->isEnabled());
            QCOMPARE(d.focusWidget(), d.Command1);
        }
        // Escape on the focused OK button closes the chooser as a cancel, which TopicCancelled
        // shows below.
        QTest::keyClick(d.Command1, Qt::Key_Escape);
        QVERIFY(d.isHidden());
    });
    QVERIFY(appState().TopicCancelled);
    QCOMPARE(int(appState().TopicIndex), topic);
}

void TestChooser::andere_data()
{
    // true writes a real nine-word list; false passes a path in the same folder to a file that is
    // never written.
    QTest::addColumn<bool>("usable");
    QTest::newRow("a file that loads") << true;
    QTest::newRow("a file that does not exist") << false;
}

void TestChooser::andere()
{
    QFETCH(bool, usable);
    TestRig rig;
    UserFiles files;
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The nine words are written together with the draw order 0 to 8, the same order scriptDraws
    // queues below.
    const QString path = usable ? files.write(QStringLiteral("Tiere.txt"), UserFiles::words(9), all)
                                : files.dir() + QStringLiteral("Tippfehler.txt");
    scriptDraws(rig.random, 9, all);
    AppState& s = appState();
    s.TopicTitle = QStringLiteral("der Zoo (1)");
    // The zoo is loaded first so that there is a set that must survive when the user file fails.
    LoadTopic();
    // Set after LoadTopic so that the chooser opens with the zoo chosen.
    s.TopicIndex = ZooIndex;
    const QString zooFile = s.WordFilePath;
    // Queued answer for the one file dialog that double-clicking "Andere" opens.
    rig.fileDialogAnswers.push_back(path);
    const QString startFolder = wordListStartFolder();

    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        QTest::mouseDClick(d.FileTitle[78], Qt::LeftButton);
        QVERIFY(d.isHidden());
    });

    // The first list is looked for in the user's own folders, never in the program's.
    QCOMPARE(rig.fileDialogs, QStringList{QStringLiteral("Open|Text Files (*.txt);;KVTML Files (*.kvtml);;Tabellen (*.csv *.tsv)|") + startFolder});
    QVERIFY(!rig.fileDialogs[0].endsWith(s.AppDir));
    QVERIFY(!s.TopicCancelled);
    QCOMPARE(s.UserFileInUse, usable);
    if (usable) {
        QCOMPARE(rig.messages, QStringList());
        QCOMPARE(s.WordFilePath, path);
        // A user list is not a built-in topic, so TopicIndex becomes -1.
        QCOMPARE(s.TopicIndex, int16_t(-1));
        QCOMPARE(s.Words[0], QStringLiteral("w0"));
    } else {
        // The zoo stays loaded and chosen.
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY(rig.messages[0].startsWith(QStringLiteral("  Invalid file ! \nThe file does not exist: ")));
        // The failed user file leaves the zoo's file, index and folder untouched.
        QCOMPARE(s.WordFilePath, zooFile);
        QCOMPARE(s.TopicIndex, int16_t(ZooIndex));
        QCOMPARE(s.TopicFolder, QStringLiteral("zoo1"));
        QVERIFY(!s.Words[0].isEmpty());
    }
}

void TestChooser::andereCancelledKeepsChooserOpen()
{
    TestRig rig;
    appState().TopicIndex = ZooIndex;
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        // With "Andere" chosen, OK opens the file dialog; no answer is queued, so the dialog comes
        // back cancelled.
        QTest::mouseClick(d.FileTitle[78], Qt::LeftButton);
        d.Command1->click(); // the file dialog is cancelled
        // A cancelled file dialog keeps the chooser up, so the child can pick again.
        QVERIFY(!d.isHidden());
        QCOMPARE(rig.fileDialogs.size(), 1);
        d.Command2->click();
    });
    // The topic that still plays stays chosen, and the next opening shows it selected.
    QCOMPARE(appState().TopicIndex, int16_t(ZooIndex));
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        QCOMPARE(highlighted(d), QList<int>{ZooIndex});
        QVERIFY(d.Command1->isEnabled());
        d.Command2->click();
    });
}

void TestChooser::enterLoadsOnce()
{
    TestRig rig;
    openChooser(rig, [&](GetWords& d) {
        rig.advance(20);
        // "Andere" reached by the arrows: Enter opens the file dialog, and when that is
        // cancelled the chooser is still up and not cancelled.
        QTest::keyClick(&d, Qt::Key_Left);
        QTest::keyClick(d.Command1, Qt::Key_Right);
        QCOMPARE(d.SelectedIndex, int16_t(78));
        // Return on OK with "Andere" chosen opens one file dialog; its cancel leaves the chooser
        // open and not cancelled.
        QTest::keyClick(d.Command1, Qt::Key_Return);
        QCOMPARE(rig.fileDialogs.size(), 1);
        QVERIFY(!d.isHidden());
        QVERIFY(!appState().TopicCancelled);
        // Enter on the focused OK button loads once, not once for the key and once for the button.
        QTest::mouseClick(d.FileTitle[78], Qt::LeftButton);
        d.Command1->setFocus();
        // If Return were handled both as a key and as a button press, two dialogs would open and
        // the count below would be 3.
        QTest::keyClick(d.Command1, Qt::Key_Return);
        QCOMPARE(rig.fileDialogs.size(), 2);
        d.Command2->click();
    });
}

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
