#include <QTest>

#include "TestSupport.h"
#include "UserFiles.h"
#include "app/AppState.h"
#include "wordsets/UserWordFile.h"
#include "wordsets/WordSet.h"

namespace {
const QString Invalid = QStringLiteral("  Invalid file ! ");
const QString NoPictures = QStringLiteral("  Picture(s) not found ! ");

// A built-in set to start from, so that a test can see what a failure leaves of it.
void loadZoo()
{
    appState().TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
    QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
}

void loadUserFile(const QString& path)
{
    appState().WordFilePath = path;
    LoadUserWordFile();
}
} // namespace

class TestUserWords : public QObject {
    Q_OBJECT
private slots:
    void nineFieldsAllUsed();
    void positionsNamePictures();
    void hundredAndOneFieldsLoad();
    void failures_data();
    void failures();
    void pictureFailureKeepsNewSet();
    void sameNameOtherFolder();
    void mediaPrefix_data();
    void mediaPrefix();
};

void TestUserWords::nineFieldsAllUsed()
{
    TestRig rig;
    UserFiles files;
    // Quoted field with a comma, an empty line (a field too), code 146 and umlauts.
    const QByteArray list = "der L\xf6we\r\n\"Hund, gro\xdf\"\r\n\r\nd\x92" "Artagnan\r\ndie Katze,das Pferd\r\n  die Maus  \r\nder Igel\r\nder Fuchs";
    const QString path = files.write(QStringLiteral("Tiere.txt"), list, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // The second and third draws hit a position already drawn and are drawn again.
    scriptDraws(rig.random, 9, {8, 8, 8, 3, 0, 2, 1, 4, 7, 6, 5});

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.beeps, 0);
    QCOMPARE(rig.random.seedings, 1);
    QCOMPARE(s.UserFileLineCount, int16_t(9));
    const std::array<int16_t, 9> drawn{8, 3, 0, 2, 1, 4, 7, 6, 5};
    QCOMPARE(s.PictureNumber, drawn);
    QCOMPARE(s.SoundNumber, drawn);
    const QStringList shown{"der Fuchs", "d'Artagnan", QString::fromUtf8("der Löwe"), "", QString::fromUtf8("Hund, groß"),
                            "die Katze", "der Igel", "die Maus", "das Pferd"};
    const QStringList upper{"DER FUCHS", "D'ARTAGNAN", QString::fromUtf8("DER LÖWE"), "", QString::fromUtf8("HUND, GROß"),
                            "DIE KATZE", "DER IGEL", "DIE MAUS", "DAS PFERD"};
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(s.Words[i], shown[i]);
        QCOMPARE(s.WordsUpper[i], upper[i]);
    }
    QVERIFY(s.UserFileInUse);
    QCOMPARE(s.WordCount, int16_t(9));
    QCOMPARE(s.UserFileDir, files.dir());
    QCOMPARE(s.TopicFolder, QStringLiteral("Tiere"));
}

void TestUserWords::positionsNamePictures()
{
    // Word 12 of a one-word-per-line list (position 11) is pictured by Name11.jpg wherever it
    // lands in the set; the list's name in capitals ".TXT" is cut off all the same.
    TestRig rig;
    UserFiles files;
    const QList<int> drawn{11, 0, 1, 2, 3, 4, 5, 6, 7};
    const QString path = files.write(QStringLiteral("Essen.TXT"), UserFiles::words(12), drawn);
    scriptDraws(rig.random, 12, drawn);

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(s.TopicFolder, QStringLiteral("Essen"));
    QCOMPARE(s.Words[0], QStringLiteral("w11"));
    // The last picture tested is the one the set's last word has.
    QCOMPARE(s.MediaPath, files.dir() + QStringLiteral("Essen7.jpg"));
    QCOMPARE(media::wordPicturePath(0), files.dir() + QStringLiteral("Essen11.jpg"));
    QCOMPARE(media::userSoundPath(0), files.dir() + QStringLiteral("Essen11.wav"));
}

void TestUserWords::hundredAndOneFieldsLoad()
{
    TestRig rig;
    UserFiles files;
    const QList<int> drawn{100, 0, 50, 99, 1, 77, 33, 2, 64};
    // Two fields on some lines: the fields count, not the lines.
    QByteArray list;
    for (int k = 0; k < 101; ++k)
        list += "w" + QByteArray::number(k) + (k % 2 ? "\n" : ",");
    const QString path = files.write(QStringLiteral("Viele.txt"), list, drawn);
    scriptDraws(rig.random, 101, drawn);

    loadUserFile(path);

    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().UserFileLineCount, int16_t(101));
    QCOMPARE(appState().Words[0], QStringLiteral("w100"));
    QCOMPARE(appState().Words[8], QStringLiteral("w64"));
}

void TestUserWords::failures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("eight fields") << "Acht.txt" << UserFiles::words(8) << 8 << "w7";
    QTest::newRow("102 fields") << "Lang.txt" << UserFiles::words(102) << 101 << "w100";
    QTest::newRow("missing file") << "Fehlt.txt" << QByteArray() << 0 << "";
    QTest::newRow("empty file") << "Leer.txt" << QByteArray("") << 0 << "";
    QTest::newRow("a folder") << "Ordner.txt/" << QByteArray() << 0 << "";
    QByteArray noise;
    for (int k = 0; k < 200000; ++k)
        noise += char((k * 7919) % 251);
    QTest::newRow("binary file") << "Bild.txt" << noise << 101 << "";
}

void TestUserWords::failures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lineCount);
    QFETCH(QString, lastLine);
    TestRig rig;
    UserFiles files;
    loadZoo();
    const AppState before = appState();
    QString path = files.dir() + name;
    if (name.endsWith(u'/'))
        QDir().mkpath(path);
    else if (!bytes.isNull())
        path = files.write(name, bytes, {0, 1, 2, 3, 4, 5, 6, 7, 8});

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList{Invalid});
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 0);
    QCOMPARE(s.Words[0], QString());
    // The rest of the set and where its media are stay as they were.
    for (int i = 1; i < 9; ++i) {
        QCOMPARE(s.Words[i], before.Words[i]);
        QCOMPARE(s.WordsUpper[i], before.WordsUpper[i]);
    }
    QCOMPARE(s.PictureNumber, before.PictureNumber);
    QVERIFY(!s.UserFileInUse);
    QCOMPARE(s.TopicFolder, QStringLiteral("zoo1"));
    QCOMPARE(s.UserFileDir, QString());
    QCOMPARE(int(s.UserFileLineCount), lineCount);
    if (!lastLine.isEmpty())
        QCOMPARE(s.UserFileLines[lineCount - 1], lastLine);
}

void TestUserWords::pictureFailureKeepsNewSet()
{
    TestRig rig;
    UserFiles files;
    loadZoo();
    // Position 5 has no picture; it is drawn last.
    const QString path = files.write(QStringLiteral("Obst.txt"), UserFiles::words(10), {0, 1, 2, 3, 4, 6, 7, 8, 9});
    scriptDraws(rig.random, 10, {0, 1, 2, 3, 4, 6, 7, 8, 5});

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList{NoPictures});
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(s.Words[0], QString());
    QCOMPARE(s.Words[8], QStringLiteral("w5"));
    QCOMPARE(s.PictureNumber[8], int16_t(5));
    QVERIFY(s.UserFileInUse);
    QCOMPARE(s.TopicFolder, QStringLiteral("Obst"));
    QCOMPARE(s.UserFileDir, files.dir());
    QCOMPARE(s.UserFileLineCount, int16_t(10));

    // The next built-in set is a built-in one again.
    loadZoo();
    QVERIFY(!appState().UserFileInUse);
    QVERIFY(!appState().Words[0].isEmpty());
}

void TestUserWords::sameNameOtherFolder()
{
    TestRig rig;
    UserFiles files;
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const QString withPictures = files.write(QStringLiteral("Tiere.txt"), UserFiles::words(9), all, QString(), QStringLiteral("a"));
    const QString without = files.write(QStringLiteral("Tiere.txt"), UserFiles::words(9), {}, QString(), QStringLiteral("b"));
    scriptDraws(rig.random, 9, all + all);

    loadUserFile(withPictures);
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().UserFileDir, files.dir() + QStringLiteral("a/"));

    loadUserFile(without);
    QCOMPARE(rig.messages, QStringList{NoPictures});
    QCOMPARE(appState().UserFileDir, files.dir() + QStringLiteral("b/"));
}

void TestUserWords::mediaPrefix_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("txt") << "Tiere.txt" << "Tiere";
    QTest::newRow("TXT") << "Tiere.TXT" << "Tiere";
    QTest::newRow("other four-character extension") << "Tiere.lst" << "Tiere";
    QTest::newRow("dots in the name") << "Tiere.neu.txt" << "Tiere.neu";
    QTest::newRow("longer extension") << "Tiere.text" << "Tiere";
    QTest::newRow("short extension") << "Tiere.md" << "Tiere";
    QTest::newRow("no extension") << "Tiere" << "Tiere";
    QTest::newRow("no extension, short") << "Zoo" << "Zoo";
    QTest::newRow("only an extension") << ".txt" << "";
}

void TestUserWords::mediaPrefix()
{
    QFETCH(QString, fileName);
    QFETCH(QString, prefix);
    QCOMPARE(userFileMediaPrefix(fileName), prefix);
}

QTEST_MAIN(TestUserWords)
#include "tst_userwords.moc"
