// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>
#include <sys/stat.h>

#include "TestSupport.h"
#include "UserFiles.h"
#include "state/AppState.h"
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
    void fortyLettersLoad();
    void failures_data();
    void failures();
    void pictureMissingFailsWhateverTheDraw();
    void sameNameOtherFolder();
    void encodings_data();
    void encodings();
    void mediaPrefix_data();
    void mediaPrefix();
};

void TestUserWords::nineFieldsAllUsed()
{
    TestRig rig;
    UserFiles files;
    // Quoted field with a comma, an empty line (numbered, never drawn), code 146 and umlauts.
    const QByteArray list = "der L\xf6we\r\n\"Hund, gro\xdf\"\r\n\r\nd\x92" "Artagnan\r\ndie Katze,das Pferd\r\n  die Maus  \r\nder Igel\r\nder Fuchs\r\nder B\xe4r";
    const QString path = files.write(QStringLiteral("Tiere.txt"), list, {0, 1, 3, 4, 5, 6, 7, 8, 9});
    // Draws among the nine words; the second and third hit a word already drawn and draw again.
    scriptDraws(rig.random, 9, {8, 8, 8, 3, 0, 2, 1, 4, 7, 6, 5});

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.beeps, 0);
    QCOMPARE(rig.random.seedings, 1);
    QCOMPARE(s.UserFileLineCount, int16_t(10));
    const std::array<int16_t, 9> drawn{9, 4, 0, 3, 1, 5, 8, 7, 6};
    QCOMPARE(s.PictureNumber, drawn);
    QCOMPARE(s.SoundNumber, drawn);
    const QStringList shown{QString::fromUtf8("der Bär"), "die Katze", QString::fromUtf8("der Löwe"), "d'Artagnan",
                            QString::fromUtf8("Hund, groß"), "das Pferd", "der Fuchs", "der Igel", "die Maus"};
    const QStringList upper{QString::fromUtf8("DER BÄR"), "DIE KATZE", QString::fromUtf8("DER LÖWE"), "D'ARTAGNAN",
                            QString::fromUtf8("HUND, GROß"), "DAS PFERD", "DER FUCHS", "DER IGEL", "DIE MAUS"};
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
    const QString path = files.write(QStringLiteral("Essen.TXT"), UserFiles::words(12), drawn + QList<int>{8, 9, 10});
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
    QList<int> all;
    for (int k = 0; k < 101; ++k)
        all << k;
    const QString path = files.write(QStringLiteral("Viele.txt"), list, all);
    scriptDraws(rig.random, 101, drawn);

    loadUserFile(path);

    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().UserFileLineCount, int16_t(101));
    QCOMPARE(appState().Words[0], QStringLiteral("w100"));
    QCOMPARE(appState().Words[8], QStringLiteral("w64"));
}

void TestUserWords::fortyLettersLoad()
{
    TestRig rig;
    UserFiles files;
    const QByteArray longest = "das Donaudampfschifffahrtsgesellschaften"; // 40 letters
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    scriptDraws(rig.random, 9, all);
    loadUserFile(files.write(QStringLiteral("Lang.txt"), longest + "\n" + UserFiles::words(8), all));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().Words[0], QString::fromLatin1(longest));
}

void TestUserWords::failures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: made by the test itself
    QTest::addColumn<QString>("reason");

    QTest::newRow("eight words") << "Acht.txt" << UserFiles::words(8) << "The file holds 8 words; a word list needs at least 9.";
    QTest::newRow("eight words and empty lines") << "Luecken.txt" << QByteArray("a\n\nb\nc\n\n\nd\ne\nf\ng\nh\n\n")
                                                 << "The file holds 8 words; a word list needs at least 9.";
    QTest::newRow("102 fields") << "Lang.txt" << UserFiles::words(102)
                                << "The file holds more than 101 words and empty lines; a word list has 9 to 101 words.";
    QTest::newRow("empty file") << "Leer.txt" << QByteArray("") << "The file holds 0 words; a word list needs at least 9.";
    QTest::newRow("missing file") << "Fehlt.txt" << QByteArray() << "The file does not exist: ";
    QTest::newRow("a folder") << "Ordner.txt/" << QByteArray() << "This is not an ordinary file: ";
    QTest::newRow("a device") << "/dev/zero" << QByteArray() << "This is not an ordinary file: ";
    QTest::newRow("a pipe") << "Rohr.txt|" << QByteArray() << "This is not an ordinary file: ";
    QTest::newRow("2 MiB of words") << "Riesig.txt" << UserFiles::words(1).repeated(512 * 1024)
                                    << "The file is too large for a word list (more than 1 MB).";
    QByteArray noise;
    for (int k = 0; k < 200000; ++k)
        noise += char((k * 7919) % 251);
    QTest::newRow("binary file") << "Bild.txt" << noise << "This is not a text file.";
    QByteArray jpeg;
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
    }
    QTest::newRow("a JPEG renamed .txt") << "Foto.txt" << jpeg << "This is not a text file.";
    // Words no child can read: the line of the word is named.
    QTest::newRow("a 500-letter word") << "Lang2.txt" << QByteArray("a\nb\n" + QByteArray(500, 'W') + "\n" + UserFiles::words(9))
                                       << "Line 3: the word \"WWWWWWWWWWWWWWWWWWWW\u2026\" has more than 40 letters";
    QTest::newRow("a long word after CR line ends") << "Mac.txt" << QByteArray("a\rb\r" + QByteArray(41, 'M') + "\r" + UserFiles::words(9))
                                                    << "Line 3: the word \"MMMMMMMMMMMMMMMMMMMM\u2026\" has more than 40 letters";
    QTest::newRow("41 letters") << "Lang3.txt" << QByteArray(UserFiles::words(9) + QByteArray(41, 'x'))
                                << "Line 10: the word \"xxxxxxxxxxxxxxxxxxxx\u2026\" has more than 40 letters";
    QByteArray giants;
    for (int k = 0; k < 12; ++k)
        giants += QByteArray(83000, char('A' + k)) + "\n";
    QTest::newRow("12 words of 83,000 letters") << "Riesen.txt" << giants
                                                << "Line 1: the word \"AAAAAAAAAAAAAAAAAAAA\u2026\" has more than 40 letters";
    QTest::newRow("a quoted word over two lines") << "Zeilen.txt" << QByteArray("der Hund\r\n\"die\r\nKatze\"\r\n" + UserFiles::words(9))
                                                  << "Line 2: the word \"die\" runs on over a line break; is a closing double quote (\") missing?";
    QTest::newRow("control characters") << "Steuer.txt" << QByteArray(UserFiles::words(9) + "\x1b[31m") << "This is not a text file.";
}

// A bad file is refused at once with a message that says why, and the set loaded before stays.
void TestUserWords::failures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestRig rig;
    UserFiles files;
    loadZoo();
    const AppState before = appState();
    QString path = files.dir() + name;
    if (name.startsWith(u'/'))
        path = name;
    else if (name.endsWith(u'/'))
        QDir().mkpath(path);
    else if (name.endsWith(u'|')) {
        path.chop(1);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (!bytes.isNull())
        path = files.write(name, bytes, {0, 1, 2, 3, 4, 5, 6, 7, 8});

    QElapsedTimer clock;
    clock.start();
    loadUserFile(path);
    qInfo("%s answered in %lld ms", qPrintable(name), clock.elapsed());

    const AppState& s = appState();
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].startsWith(Invalid + u'\n' + reason), qPrintable(rig.messages[0]));
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 0);
    // Nothing of the set loaded before has changed.
    QCOMPARE(s.Words, before.Words);
    QCOMPARE(s.WordsUpper, before.WordsUpper);
    QCOMPARE(s.PictureNumber, before.PictureNumber);
    QVERIFY(!s.UserFileInUse);
    QCOMPARE(s.TopicFolder, QStringLiteral("zoo1"));
    QCOMPARE(s.UserFileDir, QString());
    QCOMPARE(s.UserFileLineCount, before.UserFileLineCount);
}

void TestUserWords::pictureMissingFailsWhateverTheDraw()
{
    TestRig rig;
    UserFiles files;
    loadZoo();
    // Position 5 of ten has no picture: whichever nine would be drawn, the list is refused.
    const QString path = files.write(QStringLiteral("Obst.txt"), UserFiles::words(10), {0, 1, 2, 3, 4, 6, 7, 8, 9});
    scriptDraws(rig.random, 10, {0, 1, 2, 3, 4, 6, 7, 8, 9});

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList{NoPictures + QStringLiteral("\nObst5.jpg (for \"w5\") is missing or cannot be shown, in the folder ")
                                       + QDir::toNativeSeparators(files.dir())});
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 0);
    QVERIFY(!s.UserFileInUse);
    QCOMPARE(s.TopicFolder, QStringLiteral("zoo1"));
    QVERIFY(!s.Words[0].isEmpty());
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

    // The list without pictures is refused and the first one stays in use.
    loadUserFile(without);
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY(rig.messages[0].startsWith(NoPictures + QStringLiteral("\nTiere0.jpg")));
    QCOMPARE(appState().UserFileDir, files.dir() + QStringLiteral("a/"));
    QVERIFY(appState().UserFileInUse);
    QCOMPARE(appState().Words[0], QStringLiteral("w0"));
}

void TestUserWords::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray rest = "\nb\nc\nd\ne\nf\ng\nh\ni\n";
    QTest::newRow("Windows-1252") << QByteArray("der B\xe4r") + rest;
    QTest::newRow("UTF-8") << QByteArray("der B\xc3\xa4r") + rest;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf" "der B\xc3\xa4r") + rest;
    QByteArray utf16("\xff\xfe");
    const QString text = QString::fromUtf8("der B\xc3\xa4r") + QString::fromLatin1(rest);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16 with its mark") << utf16;
}

// Umlauts come out right whichever way the editor saved the list, and the mark is no letter.
void TestUserWords::encodings()
{
    QFETCH(QByteArray, bytes);
    TestRig rig;
    UserFiles files;
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    scriptDraws(rig.random, 9, all);
    loadUserFile(files.write(QStringLiteral("Tiere.txt"), bytes, all));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().Words[0], QString::fromUtf8("der Bär"));
    QCOMPARE(appState().WordsUpper[0], QString::fromUtf8("DER BÄR"));
    QCOMPARE(appState().Words[8], QStringLiteral("i"));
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
