// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>
#include <sys/stat.h>

#include "PipeWatch.h"
#include "TestSupport.h"
#include "UserFiles.h"
#include "state/AppState.h"
#include "state/Sound.h"
#include "state/SoundFile.h"
#include "wordsets/UserWordFile.h"
#include "wordsets/WordSet.h"

namespace {
// First line of every refusal message for a malformed list; `failures()` and
// `mediaLinkedFromOutsideRefused()` expect it followed by a newline and then the reason.
const QString Invalid = QStringLiteral("  Invalid file ! ");
// Heading of the refusal for a missing picture; the tests expect the file name, the word and the
// folder on the line after it.
const QString NoPictures = QStringLiteral("  Picture(s) not found ! ");

// A built-in set to start from, so that a test can see what a failure leaves of it.
void loadZoo()
{
    // `LoadTopic` looks the set up by this title. The check on `TopicFolder` confirms the built-in
    // set is in place before a user file is tried, so that a later "zoo1" shows a refusal left it
    // alone.
    appState().TopicTitle = QStringLiteral("der Zoo (1)");
    LoadTopic();
    QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
}

// `LoadUserWordFile` reads the path from the app state, so it is set first. The result is dropped
// here; tests that need to know whether the list was accepted call `LoadUserWordFile` themselves.
void loadUserFile(const QString& path)
{
    appState().WordFilePath = path;
    LoadUserWordFile();
}
} // namespace

// Each private slot runs as one test, and each `_data` slot supplies the rows for the slot of the
// same name.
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
    void pipesBesideTheListAreNeverOpened_data();
    void pipesBesideTheListAreNeverOpened();
    void mediaLinkedFromOutsideRefused_data();
    void mediaLinkedFromOutsideRefused();
    void tables_data();
    void tables();
    void lettersBeyondWindows1252Kept();
    void recordingsOverTheLimitStaySilent();
};

void TestUserWords::nineFieldsAllUsed()
{
    // The rig collects the messages, beeps, random draws and sounds that the checks below read.
    TestRig rig;
    UserFiles files;
    // Quoted field with a comma, an empty line (numbered, never drawn), code 146 and umlauts.
    const QByteArray list = "der L\xf6we\r\n\"Hund, gro\xdf\"\r\n\r\nd\x92" "Artagnan\r\ndie Katze,das Pferd\r\n  die Maus  \r\nder Igel\r\nder Fuchs\r\nder B\xe4r";
    // Ten fields in all: the fifth line holds two, and the empty third line is position 2, which
    // gets no picture. The words then sit at positions 0, 1 and 3 to 9.
    const QString path = files.write(QStringLiteral("Tiere.txt"), list, {0, 1, 3, 4, 5, 6, 7, 8, 9});
    // Draws among the nine words; the second and third hit a word already drawn and draw again.
    scriptDraws(rig.random, 9, {8, 8, 8, 3, 0, 2, 1, 4, 7, 6, 5});

    loadUserFile(path);

    const AppState& s = appState();
    // No message and no beep means the list was accepted. One seeding shows the random source is
    // seeded once for the load, although eleven draws were used.
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.beeps, 0);
    QCOMPARE(rig.random.seedings, 1);
    // The count includes the empty line: nine words plus one empty line make 10.
    QCOMPARE(s.UserFileLineCount, int16_t(10));
    // Draw 8 picks the ninth word, "der Bär" at position 9, because the empty line shifts every
    // later word up one place. Draw 3 picks "die Katze" at 4, draw 0 "der Löwe" at 0, and so on
    // down the list.
    const std::array<int16_t, 9> drawn{9, 4, 0, 3, 1, 5, 8, 7, 6};
    QCOMPARE(s.PictureNumber, drawn);
    QCOMPARE(s.SoundNumber, drawn);
    const QStringList shown{QString::fromUtf8("der Bär"), "die Katze", QString::fromUtf8("der Löwe"), "d'Artagnan",
                            QString::fromUtf8("Hund, groß"), "das Pferd", "der Fuchs", "der Igel", "die Maus"};
    const QStringList upper{QString::fromUtf8("DER BÄR"), "DIE KATZE", QString::fromUtf8("DER LÖWE"), "D'ARTAGNAN",
                            QString::fromUtf8("HUND, GROß"), "DAS PFERD", "DER FUCHS", "DER IGEL", "DIE MAUS"};
    for (int i = 0; i < 9; ++i) {
        // Code 146 in the Windows-1252 bytes shows as a plain apostrophe, and the capitals keep
        // "ß" as it is.
        QCOMPARE(s.Words[i], shown[i]);
        QCOMPARE(s.WordsUpper[i], upper[i]);
    }
    QVERIFY(s.UserFileInUse);
    QCOMPARE(s.WordCount, int16_t(9));
    QCOMPARE(s.UserFileDir, files.dir());
    // The topic folder is the list's name without ".txt". Picture and recording names are built
    // from it.
    QCOMPARE(s.TopicFolder, QStringLiteral("Tiere"));
}

void TestUserWords::positionsNamePictures()
{
    // Word 12 of a one-word-per-line list (position 11) is pictured by Name11.jpg wherever it
    // lands in the set; the list's name in capitals ".TXT" is cut off all the same.
    TestRig rig;
    UserFiles files;
    const QList<int> drawn{11, 0, 1, 2, 3, 4, 5, 6, 7};
    // `words(12)` gives "w0" to "w11", one per line. Every position gets a picture, so only the
    // naming is under test.
    const QString path = files.write(QStringLiteral("Essen.TXT"), UserFiles::words(12), drawn + QList<int>{8, 9, 10});
    // Position 11 is drawn first, so the set's first word is "w11".
    scriptDraws(rig.random, 12, drawn);

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(s.TopicFolder, QStringLiteral("Essen"));
    QCOMPARE(s.Words[0], QStringLiteral("w11"));
    // The last picture tested is the one the set's last word has.
    QCOMPARE(s.MediaPath, files.dir() + QStringLiteral("Essen7.jpg"));
    // Slot 0 of the set leads through its stored position to 11, so both the picture and the
    // recording carry 11 and not 0.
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
    // Odd k ends a line and even k is followed by a comma. This gives "w0,w1", "w2,w3" and so on,
    // and "w100," at the very end.
    for (int k = 0; k < 101; ++k)
        list += "w" + QByteArray::number(k) + (k % 2 ? "\n" : ",");
    QList<int> all;
    for (int k = 0; k < 101; ++k)
        all << k;
    const QString path = files.write(QStringLiteral("Viele.txt"), list, all);
    scriptDraws(rig.random, 101, drawn);

    loadUserFile(path);

    QCOMPARE(rig.messages, QStringList());
    // The trailing comma after w100 adds no field here, since 101 is counted. 101 is the most a
    // list may hold; 102 is refused in `failures_data`.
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
    // The long word is position 0, and eight more words bring the list to the minimum of nine.
    loadUserFile(files.write(QStringLiteral("Lang.txt"), longest + "\n" + UserFiles::words(8), all));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().Words[0], QString::fromLatin1(longest));
}

void TestUserWords::failures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: made by the test itself
    QTest::addColumn<QString>("reason");

    // One word short of the minimum of nine.
    QTest::newRow("eight words") << "Acht.txt" << UserFiles::words(8) << "The file holds 8 words; a word list needs at least 9.";
    // Empty lines are not words: twelve lines hold only eight.
    QTest::newRow("eight words and empty lines") << "Luecken.txt" << QByteArray("a\n\nb\nc\n\n\nd\ne\nf\ng\nh\n\n")
                                                 << "The file holds 8 words; a word list needs at least 9.";
    // The limit counts fields, empty lines included, so 102 is one over.
    QTest::newRow("102 fields") << "Lang.txt" << UserFiles::words(102)
                                << "The file holds more than 101 words and empty lines; a word list has 9 to 101 words.";
    QTest::newRow("empty file") << "Leer.txt" << QByteArray("") << "The file holds 0 words; a word list needs at least 9.";
    // A null byte array writes nothing, so this path does not exist.
    QTest::newRow("missing file") << "Fehlt.txt" << QByteArray() << "The file does not exist: ";
    // A trailing slash makes `failures()` create a folder under that name.
    QTest::newRow("a folder") << "Ordner.txt/" << QByteArray() << "This is not an ordinary file: ";
    // A name starting with a slash is used as the path itself.
    QTest::newRow("a device") << "/dev/zero" << QByteArray() << "This is not an ordinary file: ";
    // A trailing bar makes `failures()` create a named pipe under the name without the bar.
    QTest::newRow("a pipe") << "Rohr.txt|" << QByteArray() << "This is not an ordinary file: ";
    // Far above the 1 MB limit, so the size alone refuses it.
    QTest::newRow("2 MiB of words") << "Riesig.txt" << UserFiles::words(1).repeated(512 * 1024)
                                    << "The file is too large for a word list (more than 1 MB).";
    QByteArray noise;
    for (int k = 0; k < 200000; ++k)
        noise += char((k * 7919) % 251);
    QTest::newRow("binary file") << "Bild.txt" << noise << "This is not a text file.";
    QByteArray jpeg;
    {
        // A real JPEG, encoded in memory from a small solid picture, so the refusal comes from the
        // content and not from the name.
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
    // An ESC byte makes the whole file count as not text, without naming a line.
    QTest::newRow("control characters") << "Steuer.txt" << QByteArray(UserFiles::words(9) + "\x1b[31m") << "This is not a text file.";
    // Characters that show as nothing, as a box or turn the word around: the line is named.
    QTest::newRow("a right-to-left override") << "Rtl.txt" << QByteArray(UserFiles::words(9) + "\xe2\x80\xae" "RTL Hund")
                                              << "Line 10: the word \"RTL Hund\" holds an invisible control character (U+202E)";
    // The mark sits at the end of the word; the quoted word is shown trimmed and without it.
    QTest::newRow("a right-to-left mark") << "Rtl2.txt" << QByteArray("der Hund \xe2\x80\x8f\n" + UserFiles::words(9))
                                          << "Line 1: the word \"der Hund\" holds an invisible control character (U+200F)";
    QTest::newRow("a bidi isolate") << "Rtl3.txt" << QByteArray("a\n\xe2\x81\xa6Hund\n" + UserFiles::words(9))
                                    << "Line 2: the word \"Hund\" holds an invisible control character (U+2066)";
    // C2 9D is the UTF-8 form of U+009D. It is refused like the format characters above.
    QTest::newRow("a C1 control in UTF-8") << "C1.txt" << QByteArray("a\nb\nc\xc2\x9d" "C1\n" + UserFiles::words(9))
                                           << "Line 3: the word \"cC1\" holds an invisible control character (U+009D)";
    // E4 is "ä" in Windows-1252. 0x81 has no letter there and comes out as U+0081, which is
    // refused.
    QTest::newRow("a C1 control in Windows-1252") << "C1b.txt" << QByteArray("der B\xe4r\x81\n" + UserFiles::words(9))
                                                  << "Line 1: the word \"der B\u00e4r\" holds an invisible control character (U+0081)";
}

// A bad file is refused at once with a message that says why, and the set loaded before stays.
void TestUserWords::failures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestRig rig;
    UserFiles files;
    // The built-in set is loaded and copied, so every field can be compared after the refusal.
    loadZoo();
    const AppState before = appState();
    QString path = files.dir() + name;
    // Names ending in a slash or a bar, or starting with a slash, get no file written; only rows
    // with bytes write one.
    if (name.startsWith(u'/'))
        path = name;
    else if (name.endsWith(u'/'))
        QDir().mkpath(path);
    else if (name.endsWith(u'|')) {
        path.chop(1);
        // Opening a named pipe for reading waits until a writer appears. The expected "not an
        // ordinary file" shows the list is refused as it stands.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (!bytes.isNull())
        path = files.write(name, bytes, {0, 1, 2, 3, 4, 5, 6, 7, 8});

    QElapsedTimer clock;
    clock.start();
    // The time is logged, not checked, so that slow refusals, such as the one for the giant words,
    // show in the output.
    loadUserFile(path);
    qInfo("%s answered in %lld ms", qPrintable(name), clock.elapsed());

    const AppState& s = appState();
    // Exactly one message and one beep. No draws shows the refusal comes before any word is drawn.
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].startsWith(Invalid + u'\n' + reason), qPrintable(rig.messages[0]));
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 0);
    // Nothing of the set loaded before has changed.
    QCOMPARE(s.Words, before.Words);
    QCOMPARE(s.WordsUpper, before.WordsUpper);
    QCOMPARE(s.PictureNumber, before.PictureNumber);
    // These are the values `loadZoo` left; the failed list sets none of them.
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
    // The scripted draws would skip position 5. The refusal, with no draws, shows that every
    // position is checked before any drawing.
    scriptDraws(rig.random, 10, {0, 1, 2, 3, 4, 6, 7, 8, 9});

    loadUserFile(path);

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList{NoPictures + QStringLiteral("\nObst5.jpg (for \"w5\") is missing or cannot be shown, in the folder ")
                                       + QDir::toNativeSeparators(files.dir())});
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 0);
    QVERIFY(!s.UserFileInUse);
    QCOMPARE(s.TopicFolder, QStringLiteral("zoo1"));
    // The zoo words are still in place.
    QVERIFY(!s.Words[0].isEmpty());
}

void TestUserWords::sameNameOtherFolder()
{
    TestRig rig;
    UserFiles files;
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The fifth argument puts the list in subfolder "a", as `UserFileDir` below shows.
    const QString withPictures = files.write(QStringLiteral("Tiere.txt"), UserFiles::words(9), all, QString(), QStringLiteral("a"));
    // Same file name in subfolder "b", with no pictures at all.
    const QString without = files.write(QStringLiteral("Tiere.txt"), UserFiles::words(9), {}, QString(), QStringLiteral("b"));
    // Scripted for two loads; the second load is refused before it draws.
    scriptDraws(rig.random, 9, all + all);

    loadUserFile(withPictures);
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().UserFileDir, files.dir() + QStringLiteral("a/"));

    // The list without pictures is refused and the first one stays in use.
    loadUserFile(without);
    QCOMPARE(rig.messages.size(), 1);
    // The first missing picture by position, "Tiere0.jpg", is the one named.
    QVERIFY(rig.messages[0].startsWith(NoPictures + QStringLiteral("\nTiere0.jpg")));
    QCOMPARE(appState().UserFileDir, files.dir() + QStringLiteral("a/"));
    QVERIFY(appState().UserFileInUse);
    QCOMPARE(appState().Words[0], QStringLiteral("w0"));
}

void TestUserWords::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Eight more one-letter words reach the minimum of nine; "i" is the ninth.
    const QByteArray rest = "\nb\nc\nd\ne\nf\ng\nh\ni\n";
    // Byte E4 is "ä" in Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("der B\xe4r") + rest;
    QTest::newRow("UTF-8") << QByteArray("der B\xc3\xa4r") + rest;
    // EF BB BF is the UTF-8 byte-order mark.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf" "der B\xc3\xa4r") + rest;
    QByteArray utf16("\xff\xfe");
    const QString text = QString::fromUtf8("der B\xc3\xa4r") + QString::fromLatin1(rest);
    // The string's UTF-16 code units are appended as raw bytes after the FF FE mark.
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
    // The byte-order mark is not taken into the first word.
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
    // The extension is cut whatever its letters.
    QTest::newRow("other four-character extension") << "Tiere.lst" << "Tiere";
    // Only the part after the last dot is cut.
    QTest::newRow("dots in the name") << "Tiere.neu.txt" << "Tiere.neu";
    QTest::newRow("longer extension") << "Tiere.text" << "Tiere";
    QTest::newRow("short extension") << "Tiere.md" << "Tiere";
    QTest::newRow("no extension") << "Tiere" << "Tiere";
    QTest::newRow("no extension, short") << "Zoo" << "Zoo";
    // A name that is only an extension leaves an empty prefix.
    QTest::newRow("only an extension") << ".txt" << "";
}

void TestUserWords::mediaPrefix()
{
    QFETCH(QString, fileName);
    QFETCH(QString, prefix);
    QCOMPARE(userFileMediaPrefix(fileName), prefix);
}

void TestUserWords::pipesBesideTheListAreNeverOpened_data()
{
    QTest::addColumn<QString>("pipe");
    QTest::addColumn<bool>("loads");
    // A pipe never holds a picture: the list is refused as for a missing one.
    QTest::newRow("a picture") << "Tiere0.jpg" << false;
    // Recordings are not needed: the list loads and that word is silent.
    QTest::newRow("a recording") << "Tiere0.wav" << true;
}

// A pipe named as a word's picture or recording would hold the program up for ever once opened.
void TestUserWords::pipesBesideTheListAreNeverOpened()
{
    QFETCH(QString, pipe);
    QFETCH(bool, loads);
    TestRig rig;
    UserFiles files;
    loadZoo();
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // When the list should load, all ten positions get pictures. Otherwise position 0 has none, so
    // the pipe takes the picture's place.
    const QString path = files.write(QStringLiteral("Tiere.txt"), UserFiles::words(10), loads ? all : all.mid(1));
    // Recordings for positions 1 to 9. Position 0 either has none or has the pipe.
    for (int k = 1; k < 10; ++k)
        writeMedia(files.dir() + QStringLiteral("Tiere%1.wav").arg(k));
    // `made()` and `opened()` are read below: the first confirms the pipe exists, the second that
    // nothing opened it.
    PipeWatch watch(files.dir() + pipe);
    QVERIFY(watch.made());
    // Ten positions, of which 0 to 8 are drawn, so word 0 is in the set either way.
    scriptDraws(rig.random, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8});

    appState().WordFilePath = path;
    // The return value tells whether the list was accepted; it must match the row.
    QCOMPARE(LoadUserWordFile(), loads);
    if (loads) {
        QCOMPARE(rig.messages, QStringList());
        for (int i = 0; i < 9; ++i)
            media::playWord(i);
        // Every word but the first is spoken.
        QCOMPARE(rig.sound.names().size(), 8);
        QVERIFY(!rig.sound.names().contains(QStringLiteral("Tiere0.wav")));
    } else {
        QCOMPARE(rig.messages, QStringList{NoPictures + QStringLiteral("\nTiere0.jpg (for \"w0\") is missing or cannot be shown, in the folder ")
                                           + QDir::toNativeSeparators(files.dir())});
        QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
    }
    // Checked in both rows: neither the picture check nor playing may open the pipe.
    QVERIFY2(!watch.opened(), "the pipe was opened");
}

void TestUserWords::mediaLinkedFromOutsideRefused_data()
{
    QTest::addColumn<QString>("link");   // in the list's folder
    QTest::addColumn<QString>("target"); // relative to the temporary folder
    QTest::addColumn<QString>("reason"); // "" when the list loads
    const QString rule = QStringLiteral(" leads outside the list's folder; pictures and recordings lie in the list's folder or below it.");
    QTest::newRow("a picture linked outside") << "Tiere0.jpg" << "anderswo/geheim.jpg"
                                              << "Line 1: the picture \"Tiere0.jpg\" (for \"w0\")" + rule;
    QTest::newRow("a recording linked outside") << "Tiere3.wav" << "anderswo/geheim.wav"
                                                << "Line 4: the recording \"Tiere3.wav\" (for \"w3\")" + rule;
    // The capitalised name is still found for word 2 and still refused.
    QTest::newRow("a picture linked outside, its name in capitals") << "TIERE2.JPG" << "anderswo/geheim.jpg"
                                                                    << "Line 3: the picture \"TIERE2.JPG\" (for \"w2\")" + rule;
    // A link that stays in the folder is as good as the file.
    QTest::newRow("a picture linked inside") << "Tiere0.jpg" << "liste/Bilder/hund.jpg" << "";
    QTest::newRow("a recording linked inside") << "Tiere3.wav" << "liste/Bilder/hund.wav" << "";
}

// Symbolic links let a list read any file of the computer: a picture or recording found by the
// list's name is used only when it lies in the list's folder.
void TestUserWords::mediaLinkedFromOutsideRefused()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    TestRig rig;
    UserFiles files;
    loadZoo();
    QList<int> pictures{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // For a picture row, the normal picture at that position is left out so the link takes its
    // place. `mid(5, 1)` reads the digit after the five letters of "Tiere" or "TIERE";
    // "TIERE2.JPG" gives 2.
    if (link.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        pictures.removeOne(link.mid(5, 1).toInt());
    const QString path = files.write(QStringLiteral("Tiere.txt"), UserFiles::words(9), pictures, QString(), QStringLiteral("liste"));
    // The target lies either outside the list's folder ("anderswo") or below it ("liste/Bilder").
    writeMedia(files.dir() + target);
    // `QFile::link` makes a symbolic link on Unix, named as a word's picture or recording in the
    // list's folder.
    QVERIFY(QFile::link(files.dir() + target, files.dir() + QStringLiteral("liste/") + link));
    scriptDraws(rig.random, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8});

    appState().WordFilePath = path;
    // The list loads only in the rows with no reason.
    QCOMPARE(LoadUserWordFile(), reason.isEmpty());
    if (reason.isEmpty()) {
        QCOMPARE(rig.messages, QStringList());
        return;
    }
    QCOMPARE(rig.messages, QStringList{Invalid + u'\n' + reason});
    QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
    QVERIFY(!appState().UserFileInUse);
}

void TestUserWords::tables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Byte-order mark, a header row, semicolons and CRLF line ends.
    QByteArray semicolons = "\xef\xbb\xbf" "Deutsch;Englisch\r\n";
    QByteArray commas = "German,English\n";
    QString tabs = QStringLiteral("Deutsch\tEnglisch\n");
    // Nine data rows below the header: the minimum of nine words.
    for (int k = 0; k < 9; ++k) {
        semicolons += "das Tier " + QByteArray::number(k) + ";animal\r\n";
        commas += "das Tier " + QByteArray::number(k) + ",animal\n";
        tabs += QStringLiteral("das Tier %1\tanimal\n").arg(k);
    }
    QTest::newRow("semicolons, UTF-8 with its mark and a header") << "Tiere.csv" << semicolons;
    QTest::newRow("commas") << "Tiere.csv" << commas;
    QByteArray utf16le("\xff\xfe");
    utf16le.append(reinterpret_cast<const char*>(tabs.utf16()), tabs.size() * 2);
    QTest::newRow("tabs, UTF-16 LE") << "Tiere.tsv" << utf16le;
    QByteArray utf16be("\xfe\xff");
    for (QChar c : tabs)
        utf16be += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
    QTest::newRow("tabs, UTF-16 BE, named .txt") << "Tiere.txt" << utf16be;
}

// A table saved from a spreadsheet gives the words of its first column; its header is no word,
// and the pictures are numbered by the rows below it.
void TestUserWords::tables()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    TestRig rig;
    UserFiles files;
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Row 4 is drawn first, so slot 0 holds "das Tier 4".
    scriptDraws(rig.random, 9, {4, 0, 1, 2, 3, 5, 6, 7, 8});
    appState().WordFilePath = files.write(name, bytes, all, QStringLiteral("Tiere"));
    QVERIFY(LoadUserWordFile());
    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    // Nine fields counted: the header and the second column are left out.
    QCOMPARE(s.UserFileLineCount, int16_t(9));
    QCOMPARE(s.Words[0], QStringLiteral("das Tier 4"));
    QCOMPARE(s.Words[8], QStringLiteral("das Tier 8"));
    // Numbering starts at the first row below the header, so row 4 is pictured by "Tiere4.jpg".
    QCOMPARE(media::wordPicturePath(0), files.dir() + QStringLiteral("Tiere4.jpg"));
}

// A teacher's list keeps every letter the games can show, also those Windows-1252 lacks.
void TestUserWords::lettersBeyondWindows1252Kept()
{
    TestRig rig;
    UserFiles files;
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    scriptDraws(rig.random, 9, all);
    // UTF-8 without a mark, three words with letters outside Windows-1252 and six filler words.
    appState().WordFilePath = files.write(QStringLiteral("Orte.txt"), QString::fromUtf8("der Łoś\nGyőr\nçà ğ\n").toUtf8() + UserFiles::words(6), all);
    QVERIFY(LoadUserWordFile());
    const AppState& s = appState();
    QCOMPARE(s.Words[0], QString::fromUtf8("der Łoś"));
    // "Ł" is already a capital; "ś" becomes "Ś".
    QCOMPARE(s.WordsUpper[0], QString::fromUtf8("DER ŁOŚ"));
    QCOMPARE(s.Words[1], QString::fromUtf8("Győr"));
    QCOMPARE(s.WordsUpper[1], QString::fromUtf8("GYŐR"));
    QCOMPARE(s.WordsUpper[2], QString::fromUtf8("ÇÀ Ğ"));
}

// A recording far longer than any word is never handed to the sound system, which would hold
// all of it in memory.
void TestUserWords::recordingsOverTheLimitStaySilent()
{
    TestRig rig;
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("klein.wav"));
    const QString large = dir.filePath(QStringLiteral("gross.wav"));
    writeMedia(small);
    QVERIFY(QFile::copy(small, large));
    QFile f(large);
    QVERIFY(f.open(QIODevice::Append));
    // The file is opened for appending, then stretched to one byte over the limit.
    QVERIFY(f.resize(MaxRecordingBytes + 1));
    f.close();
    // The small copy is accepted, and the same file one byte over the limit is not.
    QVERIFY(isWavFile(small));
    QVERIFY(!isWavFile(large));
    // The large file is played first, then the small one; only the small one reaches the sound
    // system.
    PlayWavFile(large);
    PlayWavFile(small);
    QCOMPARE(rig.sound.names(), QStringList{QStringLiteral("klein.wav")});
}

QTEST_MAIN(TestUserWords)
#include "tst_userwords.moc"
