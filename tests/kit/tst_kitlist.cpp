// SPDX-License-Identifier: GPL-3.0-or-later
// The word list that the kit made (tests/kit/test_kit.py make) is opened through "Andere" and
// played in Snap: its umlauts, its pictures and its recordings arrive in the game.
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>

#include "../userwords/AndereSupport.h"
#include "ui/Pictures.h"

class TestKitList : public QObject {
    Q_OBJECT
private slots:
    void opensThroughAndereAndPlaysInSnap();
};

void TestKitList::opensThroughAndereAndPlaysInSnap()
{
    const QString dir = QStringLiteral(LEXI_KIT_MADE "/Tiere-Lexikatz/");
    const QString path = dir + QStringLiteral("Tiere.txt");
    if (!QFile::exists(path))
        QSKIP("the kit made no list here: its tools (ImageMagick, espeak-ng, sox) are not installed");

    TestRig rig;
    Results results;
    results.install(rig);
    for (int k = 0; k < 9; ++k) // the nine words in the order of the list
        rig.random.push(k / 9.0 + 0.01);
    chooseThroughAndere(rig, path);

    AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    QVERIFY(s.UserFileInUse);
    const QSet<QString> expected{QStringLiteral("der Bär"),   QStringLiteral("die Möwe"),
                                 QStringLiteral("das Eichhörnchen"), QStringLiteral("der Löwe"),
                                 QStringLiteral("die Kuh"),  QStringLiteral("der Fuchs"),
                                 QStringLiteral("die Maus"), QStringLiteral("der Igel"),
                                 QStringLiteral("das Schaf")};
    QSet<QString> drawn;
    for (int i = 0; i < 9; ++i)
        drawn.insert(s.Words[i]);
    QCOMPARE(drawn, expected);
    QCOMPARE(s.WordsUpper[0], s.Words[0].toUpper());

    Snap& snap = beginSnap(rig);
    const int n = s.PictureNumber[0];
    QCOMPARE(snap.WordBox[0]->text(), s.Words[0]);
    QCOMPARE(ui::picturePath(snap.Image1[0]), dir + QStringLiteral("Tiere%1.jpg").arg(n));
    QCOMPARE(QImage(ui::picturePath(snap.Image1[0])).size(), QSize(250, 180));
    rig.advance(20); // the word is spoken
    QCOMPARE(rig.sound.names(), QStringList{QStringLiteral("Tiere%1.wav").arg(n)});
}

QTEST_MAIN(TestKitList)
#include "tst_kitlist.moc"
