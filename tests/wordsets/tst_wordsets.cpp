// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "state/AppState.h"
#include "wordsets/Cp1252.h"
#include "wordsets/FieldReader.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/WordSet.h"

class TestWordSets : public QObject {
    Q_OBJECT
private slots:
    void fieldReader_data();
    void fieldReader();
    void hugeFieldIsCut();
    void capitals_data();
    void capitals();
    void catalogue();
    void loadsFirstAndLastRecord_data();
    void loadsFirstAndLastRecord();
    void loadFailures_data();
    void loadFailures();
    void mediaPaths();
};

void TestWordSets::fieldReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    // The same four fields, written in each layout below.
    const QStringList record{"der Zoo (1)", "zoo1", "a", "b"};
    QTest::newRow("one line") << QByteArray("der Zoo (1),zoo1,a,b\n") << record;
    QTest::newRow("one field per line, CRLF") << QByteArray("der Zoo (1)\r\nzoo1\r\na\r\nb\r\n") << record;
    // CR alone ends a line, and the last field needs no line break.
    QTest::newRow("CR alone") << QByteArray("der Zoo (1)\rzoo1\ra\rb") << record;
    // Blanks and tabs around an unquoted field are cut.
    QTest::newRow("blanks around") << QByteArray("  der Zoo (1)  ,\tzoo1 , a,b   \n") << record;
    QTest::newRow("quoted with comma") << QByteArray("\"a, b\",c\n") << QStringList{"a, b", "c"};
    // Text after the closing quote is dropped up to the next comma. The blank before "more" is
    // then trimmed.
    QTest::newRow("text after closing quote skipped")
        << QByteArray("\"a\" junk, more,c\n") << QStringList{"a", "more", "c"};
    QTest::newRow("quoted keeps blanks") << QByteArray("\"  a  \"\n") << QStringList{"  a  "};
    // Traced: "a", "" and "b" from the first line, one "" for the empty line, "c", then two "" for
    // the line holding only a comma.
    QTest::newRow("empty fields") << QByteArray("a,,b\n\nc\n,\n") << QStringList{"a", "", "b", "", "c", "", ""};
    QTest::newRow("no final line break") << QByteArray("a,b") << QStringList{"a", "b"};
    QTest::newRow("code 146 and umlauts")
        << QByteArray("Peter\x92s,\xe4\xf6\xfc\xdf\n") << QStringList{QString::fromUtf8("Peter’s"), QString::fromUtf8("äöüß")};
}

void TestWordSets::fieldReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QCOMPARE(readAllFields(bytes), fields);
}

void TestWordSets::hugeFieldIsCut()
{
    // A field over the limit is cut to `MaxFieldLength`. The rest is skipped up to the comma, so
    // "y" still comes out as the second field.
    const QStringList f = readAllFields(QByteArray(100000, 'x') + ",y");
    QCOMPARE(f.size(), 2);
    QCOMPARE(f[0].size(), FieldReader::MaxFieldLength);
    QCOMPARE(f[1], QStringLiteral("y"));
}

void TestWordSets::capitals_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("upper");
    QTest::newRow("umlaut") << QString::fromUtf8("das Mädchen") << QString::fromUtf8("das Mädchen") << QString::fromUtf8("DAS MÄDCHEN");
    // "ß" has no single-letter capital, so it stays.
    QTest::newRow("sharp s stays") << QString::fromUtf8("die Straße") << QString::fromUtf8("die Straße") << QString::fromUtf8("DIE STRAßE");
    QTest::newRow("y diaeresis and division") << QString::fromUtf8("ÿ÷") << QString::fromUtf8("ÿ÷") << QString::fromUtf8("ß×");
    // The curly apostrophe is shown and capitalised as a plain one.
    QTest::newRow("apostrophe 146") << QString::fromUtf8("Peter’s") << QStringLiteral("Peter's") << QStringLiteral("PETER'S");
    QTest::newRow("others unchanged") << QStringLiteral("ABC 12-x") << QStringLiteral("ABC 12-x") << QStringLiteral("ABC 12-X");
}

void TestWordSets::capitals()
{
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    QFETCH(QString, upper);
    QCOMPARE(wordAsShown(raw), shown);
    QCOMPARE(wordInCapitals(raw), upper);
}

void TestWordSets::catalogue()
{
    QCOMPARE(TopicCatalogue::title(73), QString::fromUtf8("Vögel"));
    QCOMPARE(TopicCatalogue::tip(73), QStringLiteral(" Birds "));
    QCOMPARE(TopicCatalogue::tip(9), QStringLiteral("Weather "));
    QCOMPARE(TopicCatalogue::title(78), QStringLiteral("Andere"));
    QCOMPARE(TopicCatalogue::indexOf(QString::fromUtf8("das Haus (draußen)")), 35);
    // Every place in the chooser's grid is taken once, and row 11 of column 5 stays empty.
    QSet<int> places;
    // Every entry must lie in columns 1 to 5 and rows 1 to 17.
    for (int i = 0; i < TopicCatalogue::EntryCount; ++i) {
        const auto& e = TopicCatalogue::entry(i);
        QVERIFY(e.column >= 1 && e.column <= 5 && e.row >= 1 && e.row <= 17);
        // Rows stay below 100, so column × 100 + row is unique; 511 is column 5, row 11.
        places.insert(e.column * 100 + e.row);
    }
    // Equal sizes mean no two entries share a place.
    QCOMPARE(places.size(), TopicCatalogue::EntryCount);
    QVERIFY(!places.contains(511));
}

void TestWordSets::loadsFirstAndLastRecord_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstUpper");
    QTest::addColumn<QString>("last");
    QTest::newRow("first record") << "der Zoo (1)" << "zoo1" << QString::fromUtf8("der Löwe") << QString::fromUtf8("DER LÖWE") << QString::fromUtf8("der Bär");
    QTest::newRow("one per line, CRLF, quoted") << QString::fromUtf8("Vögel") << "birds" << "die Amsel" << "DIE AMSEL" << "der Pinguin, klein";
    QTest::newRow("code 146, split lines") << "der Tisch" << "table" << "der Teller's Rand" << "DER TELLER'S RAND" << "die Kanne";
    QTest::newRow("last record") << "Adjektive (1)" << "adj1" << QString::fromUtf8("groß") << QString::fromUtf8("GROß") << "lang";
}

void TestWordSets::loadsFirstAndLastRecord()
{
    QFETCH(QString, title);
    QFETCH(QString, folder);
    QFETCH(QString, first);
    QFETCH(QString, firstUpper);
    QFETCH(QString, last);
    TestRig rig;
    AppState& s = appState();
    // Both flags are set first, so the checks below show that `LoadTopic` clears them.
    s.UserFileInUse = true;
    s.PlayersChanged = true;
    s.TopicTitle = title;
    LoadTopic();
    QCOMPARE(s.TopicFolder, folder);
    QCOMPARE(s.Words[0], first);
    QCOMPARE(s.WordsUpper[0], firstUpper);
    QCOMPARE(s.Words[8], last);
    QCOMPARE(s.WordCount, int16_t(9));
    QVERIFY(!s.UserFileInUse);
    QVERIFY(!s.PlayersChanged);
    QCOMPARE(s.WordFilePath, fixtureDir() + "words_d.txt");
    // After loading, `MediaPath` is the picture of the ninth word, at index 8.
    QCOMPARE(s.MediaPath, fixtureDir() + "Pictures/" + folder + "/" + folder + "8.jpg");
    QCOMPARE(rig.beeps, 0);
    QVERIFY(rig.messages.isEmpty());
}

void TestWordSets::loadFailures_data()
{
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("messagePart");
    QTest::addColumn<QByteArray>("wordFile"); // a word file of its own beside the fixture's pictures
    // The program folder does not exist, so `words_d.txt` cannot be found.
    QTest::newRow("no word file") << QDir::tempPath() + "/lexi-no-such-folder/" << "der Zoo (1)" << "words_d.txt" << QByteArray();
    QTest::newRow("title not in file") << QString() << "der Zoo (2)" << "der Zoo (2)" << QByteArray();
    QTest::newRow("picture missing") << QString() << "die Farben" << "colours3.jpg" << QByteArray();
    QTest::newRow("an empty first word") << QString() << "der Zoo (1)" << "empty word"
                                         << QByteArray("der Zoo (1),zoo1,,b,c,d,e,f,g,h,i\n");
    QTest::newRow("an empty word later") << QString() << "der Zoo (1)" << "empty word"
                                         << QByteArray("der Zoo (1),zoo1,a,b,c,d,,f,g,h,i\n");
}

void TestWordSets::loadFailures()
{
    QFETCH(QString, programDir);
    QFETCH(QString, title);
    QFETCH(QString, messagePart);
    QFETCH(QByteArray, wordFile);
    QTemporaryDir own;
    // With bytes given, the test builds a program folder of its own, holding that word file.
    if (!wordFile.isEmpty()) {
        programDir = own.path() + '/';
        QFile f(programDir + "words_d.txt");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(wordFile) == wordFile.size());
        // The nine zoo1 pictures are copied, so only the empty word can make the load fail.
        QDir().mkpath(programDir + "Pictures/zoo1");
        for (int n = 0; n < 9; ++n)
            QVERIFY(QFile::copy(fixtureDir() + QString("Pictures/zoo1/zoo1%1.jpg").arg(n),
                                programDir + QString("Pictures/zoo1/zoo1%1.jpg").arg(n)));
    }
    TestRig rig(programDir);
    AppState& s = appState();
    // A word set beforehand, so its clearing shows.
    s.Words[0] = "old";
    s.TopicTitle = title;
    LoadTopic();
    // A failed built-in load empties the words, unlike a refused user list, which keeps the set
    // before it.
    QCOMPARE(s.Words[0], QString());
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].contains(messagePart), qPrintable(rig.messages[0]));
}

void TestWordSets::mediaPaths()
{
    TestRig rig;
    AppState& s = appState();
    s.TopicTitle = "der Zoo (1)";
    LoadTopic();
    QCOMPARE(media::wordPicturePath(3), fixtureDir() + "Pictures/zoo1/zoo13.jpg");
    // Word 0 has a second picture "zoo10a.jpg". For word 1 the call gives the main picture.
    QCOMPARE(media::wordSecondPicturePath(0), fixtureDir() + "Pictures/zoo1/zoo10a.jpg");
    QCOMPARE(media::wordSecondPicturePath(1), fixtureDir() + "Pictures/zoo1/zoo11.jpg");
    media::playWord(2);
    // For a built-in set, `MediaPath` holds the recording relative to the sounds folder.
    QCOMPARE(s.MediaPath, QStringLiteral("zoo1/zoo12.wav"));
    QCOMPARE(rig.sound.last(), fixtureDir() + "Sounds/zoo1/zoo12.wav");

    // A user's set numbers its files by the word's place in the user's file.
    s.UserFileInUse = true;
    s.UserFileDir = "/lists/";
    s.TopicFolder = "Tiere";
    // Slot 4 leads to position 11 of the user's file.
    s.PictureNumber[4] = 11;
    s.SoundNumber[4] = 11;
    QCOMPARE(media::wordPicturePath(4), QStringLiteral("/lists/Tiere11.jpg"));
    QCOMPARE(s.MediaPath, QStringLiteral("/lists/Tiere11.jpg"));
    QCOMPARE(media::wordSecondPicturePath(4), QStringLiteral("/lists/Tiere11.jpg"));
    QCOMPARE(media::userSoundPath(4), QStringLiteral("/lists/Tiere11.wav"));

    // Names are matched whatever their case, as a camera or Windows may have written them.
    QTemporaryDir dir;
    // File names in other cases than the one built from prefix and position.
    QFile(fixtureDir() + "Pictures/zoo1/zoo10.jpg").copy(dir.filePath("tiere11.JPG"));
    QFile(fixtureDir() + "Sounds/zoo1/zoo10.wav").copy(dir.filePath("TIERE11.Wav"));
    s.UserFileDir = dir.path() + "/";
    QCOMPARE(media::wordPicturePath(4), dir.filePath("tiere11.JPG"));
    media::playWord(4);
    QCOMPARE(rig.sound.last(), dir.filePath("TIERE11.Wav"));
    // When no file matches in any case, the plain built name is returned.
    QCOMPARE(media::userPicturePath(5), dir.path() + "/Tiere0.jpg"); // missing: the plain name
}

QTEST_MAIN(TestWordSets)
#include "tst_wordsets.moc"
