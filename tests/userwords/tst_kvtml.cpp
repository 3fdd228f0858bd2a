// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML lists opened through "Andere": read with their own pictures and recordings, every bad
// file refused with a message that says why while the set loaded before stays.
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>

#include "AndereSupport.h"
#include "PipeWatch.h"
#include "UserFiles.h"
#include "state/AppState.h"
#include "ui/Pictures.h"
#include "wordsets/UserWordFile.h"
#include "wordsets/WordSet.h"

namespace {
// Prefix of every refusal message; badFiles adds a newline, an optional "Line N: " and the reason.
const QString Invalid = QStringLiteral("  Invalid file ! ");
const QString NoPictures = QStringLiteral("  Picture(s) not found ! ");
// Draw order that keeps a nine-word list in file order.
const QList<int> Nine{0, 1, 2, 3, 4, 5, 6, 7, 8};

// LoadUserWordFile reads the path from appState().WordFilePath, so it is set first; its true or
// false result is passed on.
bool loadUserFile(const QString& path)
{
    appState().WordFilePath = path;
    return LoadUserWordFile();
}

// The line of the first place where `needle` stands.
int lineOf(const QByteArray& bytes, const QByteArray& needle)
{
    // Counts the newlines before the first occurrence of needle and adds one, so text on the first
    // line gives 1 and text after two newlines gives 3.
    return int(bytes.left(bytes.indexOf(needle)).count('\n')) + 1;
}

// Nine generated words plus one added entry. With ten words the list is long enough, so a refusal
// can only come from the added word, picture or recording.
QByteArray withEntry(const QString& image, const QString& sound = QString(), const QString& german = QStringLiteral("der Hund"))
{
    QList<KvEntry> entries = kvWords(9);
    entries.append({german, image, sound});
    return kvtmlBytes(entries);
}
} // namespace

// Each slot loads the list directly through loadUserFile, apart from the last, which goes through
// the chooser and Snap.
class TestKvtml : public QObject {
    Q_OBJECT
private slots:
    void listWithItsOwnMedia_data();
    void listWithItsOwnMedia();
    void firstLanguageWithoutGermanLocale();
    void missingPictureNamesWordAndPicture();
    void badFiles_data();
    void badFiles();
    void linksLeadingOutRefused_data();
    void linksLeadingOutRefused();
    void pipeBesideTheListNeverOpened();
    void utf16ListsRead_data();
    void utf16ListsRead();
    void playsInSnapThroughAndere();
};

// The same KVTML content is saved once as .kvtml and once as .txt; both rows must load it as
// KVTML.
void TestKvtml::listWithItsOwnMedia_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Tiere.kvtml") << "Tiere.kvtml";
    QTest::newRow("renamed Tiere.txt") << "Tiere.txt";
}

// Umlauts, pictures in a folder below the list, a file: URL, a word pictured by the list's name
// and place; the recording of one word, the others by name and place.
void TestKvtml::listWithItsOwnMedia()
{
    QFETCH(QString, name);
    TestRig rig;
    UserFiles files;
    const QString dir = files.dir();
    const QStringList german{QStringLiteral("der Bär"),   QStringLiteral("die Möwe"),  QStringLiteral("das Eichhörnchen"),
                             QStringLiteral("die Straße"), QStringLiteral("der Löwe"), QStringLiteral("die Kuh"),
                             QStringLiteral("der Fuchs"),  QStringLiteral("die Maus"), QStringLiteral("der Igel"),
                             QStringLiteral("das Schaf")};
    QList<KvEntry> entries;
    for (int k = 0; k < 8; ++k) {
        entries.append({german[k], QStringLiteral("Bilder/bild %1.png").arg(k), QString()});
        // Each picture named in the list is created, so only the checks on names and paths decide
        // the outcome.
        writeMedia(dir + entries.back().image);
    }
    entries[0].sound = QStringLiteral("Töne/bär.wav");
    writeMedia(dir + entries[0].sound);
    writeMedia(dir + QStringLiteral("Bilder/der Igel.png"));
    // Entry 8 names its picture as a fully encoded file: URL, so the space in "der Igel" arrives
    // as %20 and must be decoded.
    entries.append({german[8], QUrl::fromLocalFile(dir + QStringLiteral("Bilder/der Igel.png")).toString(QUrl::FullyEncoded), QString()});
    entries.append({german[9], QString(), QString()});
    // Entry 9 names no picture and takes the list's name plus its position in the file:
    // Tiere9.jpg.
    writeMedia(dir + QStringLiteral("Tiere9.jpg"));
    const QString path = files.write(name, kvtmlBytes(entries), {});
    // Draws 9, 0, 8, 1, 2, 3 put entry 9 ("das Schaf") at slot 0, entry 0 at slot 1, entry 8 at
    // slot 2 and entry 3 ("die Straße") at slot 5.
    scriptDraws(rig.random, 10, {9, 0, 8, 1, 2, 3, 4, 5, 6});

    QVERIFY(loadUserFile(path));

    const AppState& s = appState();
    QCOMPARE(rig.messages, QStringList());
    QVERIFY(s.UserFileInUse);
    // The folder is the list's base name for both rows, whatever the extension.
    QCOMPARE(s.TopicFolder, QStringLiteral("Tiere"));
    QCOMPARE(s.UserFileLineCount, int16_t(10));
    QCOMPARE(s.Words[0], QStringLiteral("das Schaf"));
    QCOMPARE(s.Words[1], QStringLiteral("der Bär"));
    QCOMPARE(s.WordsUpper[1], QStringLiteral("DER BÄR"));
    QCOMPARE(s.Words[2], QStringLiteral("der Igel"));
    // The expected upper case keeps ß instead of turning it into SS.
    QCOMPARE(s.WordsUpper[5], QStringLiteral("DIE STRAßE"));
    QCOMPARE(media::wordPicturePath(0), dir + QStringLiteral("Tiere9.jpg"));
    QCOMPARE(media::wordPicturePath(1), dir + QStringLiteral("Bilder/bild 0.png"));
    QCOMPARE(media::wordPicturePath(2), dir + QStringLiteral("Bilder/der Igel.png"));
    QCOMPARE(media::userSoundPath(1), dir + QStringLiteral("Töne/bär.wav"));
    // Slot 3 holds entry 1, which has no recording, so its sound is named after the list and the
    // entry's position in the file (1), not after the slot.
    QCOMPARE(media::userSoundPath(3), dir + QStringLiteral("Tiere1.wav"));
    media::playWord(1);
    // The rig records played sounds by file name only.
    QCOMPARE(rig.sound.names(), QStringList{QStringLiteral("bär.wav")});

    // A plain list loaded afterwards finds its pictures by its own name again.
    scriptDraws(rig.random, 9, Nine);
    QVERIFY(loadUserFile(files.write(QStringLiteral("Obst.txt"), UserFiles::words(9), Nine)));
    QCOMPARE(media::wordPicturePath(1), dir + QStringLiteral("Obst1.jpg"));
}

// No identifier carries a locale, and the translation ids 0 and 1 become b and a, so neither
// locale nor numeric id can pick the language; the list must still load, and with draws in file
// order slot 4 holds w4.
void TestKvtml::firstLanguageWithoutGermanLocale()
{
    TestRig rig;
    UserFiles files;
    const QByteArray noLocales = "  <identifiers>\n    <identifier id=\"a\"><name>Wörter</name></identifier>\n"
                                 "    <identifier id=\"b\"><name>Words</name></identifier>\n  </identifiers>\n";
    QByteArray bytes = kvtmlBytes(kvWords(9), noLocales);
    bytes.replace("translation id=\"0\"", "translation id=\"b\"").replace("translation id=\"1\"", "translation id=\"a\"");
    scriptDraws(rig.random, 9, Nine);
    QVERIFY(loadUserFile(files.write(QStringLiteral("Liste.kvtml"), bytes, Nine, QStringLiteral("Liste"))));
    QCOMPARE(appState().Words[4], QStringLiteral("w4"));
}

void TestKvtml::missingPictureNamesWordAndPicture()
{
    TestRig rig;
    UserFiles files;
    // The zoo is loaded first so that the failed list can be seen to leave it in place.
    loadZoo();
    const QString path = files.write(QStringLiteral("Tiere.kvtml"), withEntry(QStringLiteral("Bilder/hund.png")), Nine, QStringLiteral("Tiere"));
    QVERIFY(!loadUserFile(path));
    // The message names the file, the word it belongs to and the folder, in native separators and
    // ending in a separator.
    QCOMPARE(rig.messages, QStringList{NoPictures + QStringLiteral("\nhund.png (for \"der Hund\") is missing or cannot be shown, in the folder ")
                                       + QDir::toNativeSeparators(files.dir() + QStringLiteral("Bilder/"))});
    QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
}

void TestKvtml::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // lineOf is looked up in the row's own bytes when the expected text is built; an empty value
    // means the message gives no line.
    QTest::addColumn<QByteArray>("lineOf"); // the message names the line of this text; "" none
    QTest::addColumn<QString>("reason");

    const QByteArray good = kvtmlBytes(kvWords(9));
    // Cut 10 bytes into entry 5's opening tag, so the XML ends in the middle of an element; only
    // the "Line " prefix is checked.
    QByteArray cut = good.left(good.indexOf("<entry id=\"5\">") + 10);
    QTest::newRow("cut off") << cut << QByteArray() << "Line ";
    // A closing tag that does not match its element; the line is found by the misspelt tag.
    QTest::newRow("no well-formed XML") << QByteArray(good).replace("</text>\n      </translation>\n    </entry>\n    <entry id=\"3\">", "</txet></translation></entry><entry id=\"3\">")
                                        << QByteArray("</txet>") << "the file is no well-formed XML (";
    QTest::newRow("KVTML 1") << QByteArray("<?xml version=\"1.0\"?>\n<kvtml encoding=\"UTF-8\">\n<e><o>der Hund</o><t>dog</t></e>\n</kvtml>\n")
                             << QByteArray() << "This is a KVTML file of version 1; Lexikatz reads KVTML 2.0.";
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?>\n<html><body>der Hund</body></html>\n") << QByteArray()
                               << "This is an XML file, but no KVTML word list.";
    QByteArray entity = good;
    // Declares an internal entity and uses it in w3's text; the refusal points at the line that
    // closes the document type.
    entity.replace("kvtml2.dtd\">", "kvtml2.dtd\" [\n<!ENTITY hund \"der Hund\">\n]>").replace("<text>w3</text>", "<text>&hund;</text>");
    QTest::newRow("an entity") << entity << QByteArray("]>") << "the file declares entities or a document type of its own";
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n <!ENTITY lol \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        laughs += " <!ENTITY lol" + QByteArray::number(i) + " \"" + QByteArray("&lol" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";").repeated(10) + "\">\n";
    laughs += "]>\n<kvtml version=\"2.0\"><entries><entry><translation id=\"0\"><text>&lol9;</text></translation></entry></entries></kvtml>\n";
    QTest::newRow("billion laughs") << laughs << QByteArray("]>") << "the file declares entities or a document type of its own";
    // With no document type, an entity reference is refused on its own and quoted in the message.
    QTest::newRow("an undeclared entity") << QByteArray(good).replace("<text>w3</text>", "<text>&hund;</text>") << QByteArray("&hund;") << "the file uses an entity (&hund;)";
    QByteArray noLanguages = good;
    // Removes everything from the identifiers block up to the entries, so no language is named.
    noLanguages.remove(noLanguages.indexOf("  <identifiers>"), noLanguages.indexOf("  <entries>") - noLanguages.indexOf("  <identifiers>"));
    QTest::newRow("no languages") << noLanguages << QByteArray() << "The KVTML file names no languages";
    QTest::newRow("eight entries") << kvtmlBytes(kvWords(8)) << QByteArray() << "The file holds 8 words; a word list needs at least 9.";
    // 102 entries is one over the limit of 101 named in the message.
    QTest::newRow("102 entries") << kvtmlBytes(kvWords(102)) << QByteArray() << "The file holds more than 101 words";
    QTest::newRow("a picture above the folder") << withEntry(QStringLiteral("../geheim.png")) << QByteArray("../geheim.png")
                                                << "the picture \"../geheim.png\" leaves the list's folder";
    QTest::newRow("climbing out through a folder") << withEntry(QStringLiteral("Bilder/../../geheim.png")) << QByteArray("Bilder/..")
                                                   << "the picture \"Bilder/../../geheim.png\" leaves the list's folder";
    QTest::newRow("a file: URL with ..") << withEntry(QStringLiteral("file:///tmp/../etc/hund.png")) << QByteArray("file:")
                                         << "the picture \"file:///tmp/../etc/hund.png\" leaves the list's folder";
    QTest::newRow("a picture on a device") << withEntry(QStringLiteral("file:///dev/zero")) << QByteArray("file:")
                                           << "the picture \"file:///dev/zero\" is not an ordinary file.";
    QTest::newRow("a recording on a device") << withEntry(QString(), QStringLiteral("/dev/urandom")) << QByteArray("/dev/urandom")
                                             << "the recording \"/dev/urandom\" is not an ordinary file.";
    QTest::newRow("a picture on the web") << withEntry(QStringLiteral("https://example.org/hund.png")) << QByteArray("https:")
                                          << "the picture \"https://example.org/hund.png\" is no file on this computer.";
    // The word has 41 letters; the message quotes only the first 20, followed by an ellipsis.
    QTest::newRow("a word over 40 letters") << withEntry(QString(), QString(), QString(41, u'x')) << QByteArray("xxxxx")
                                            << "the word \"xxxxxxxxxxxxxxxxxxxx\u2026\" has more than 40 letters";
    // The message quotes the word only up to the line break.
    QTest::newRow("a word over a line break") << withEntry(QString(), QString(), QStringLiteral("der\nHund")) << QByteArray("der\n")
                                              << "the word \"der\" runs on over a line break.";
    // A document type that declares no entity but gives attributes a value of their own: the
    // entries would then read differently from what they say.
    QByteArray attributes = good;
    attributes.replace("kvtml2.dtd\">", "kvtml2.dtd\" [\n<!ATTLIST translation id CDATA \"0\">\n]>");
    QTest::newRow("attributes declared, no entity") << attributes << QByteArray("]>") << "the file declares entities or a document type of its own";
    // Only the list's own folder and those below it: no absolute path or file: address elsewhere.
    const QString outside = QStringLiteral(" leads outside the list's folder; pictures and recordings lie in the list's folder or below it.");
    QTest::newRow("a picture by its absolute path elsewhere") << withEntry(QStringLiteral("/etc/passwd")) << QByteArray("/etc/passwd")
                                                              << "the picture \"/etc/passwd\"" + outside;
    QTest::newRow("a picture as a file: address elsewhere") << withEntry(QStringLiteral("file:///usr/share/secret.jpg")) << QByteArray("file:")
                                                            << "the picture \"file:///usr/share/secret.jpg\"" + outside;
    QTest::newRow("a recording by its absolute path elsewhere") << withEntry(QString(), QStringLiteral("/tmp/x/hund.wav")) << QByteArray("/tmp/x")
                                                                << "the recording \"/tmp/x/hund.wav\"" + outside;
    // Characters that show as nothing or as a box, or turn the word around.
    const QString control = QStringLiteral("holds an invisible control character");
    // The word is quoted with the control character removed, and the message names the character's
    // code point.
    QTest::newRow("a tab in a word") << withEntry(QString(), QString(), QStringLiteral("der\tHund")) << QByteArray("der\t")
                                     << "the word \"derHund\" " + control + " (U+0009)";
    // Several controls are present; the message names the first, U+202E, and quotes the word
    // without them and without the trailing space.
    QTest::newRow("a right-to-left override") << withEntry(QString(), QString(), QStringLiteral("\u202eRTL\u202c Hund \u200f"))
                                              << QByteArray("RTL") << "the word \"RTL Hund\" " + control + " (U+202E)";
    QTest::newRow("a C1 control") << withEntry(QString(), QString(), QStringLiteral("C1\u0081")) << QByteArray("C1")
                                   << "the word \"C1\" " + control + " (U+0081)";
    QTest::newRow("a left-to-right embedding") << withEntry(QString(), QString(), QStringLiteral("\u202aHund")) << QByteArray("Hund<")
                                               << "the word \"Hund\" " + control + " (U+202A)";
    // 0xE2 is the first byte of U+2069 in UTF-8, so the line is the one where the control follows
    // "Hund".
    QTest::newRow("a pop directional isolate") << withEntry(QString(), QString(), QStringLiteral("Hund\u2069")) << QByteArray("Hund\xe2")
                                               << "the word \"Hund\" " + control + " (U+2069)";
    QByteArray deep = good;
    // 40 levels of <x> around w3's text are refused as too deep.
    deep.replace("<text>w3</text>", QByteArray("<x>").repeated(40) + QByteArray("</x>").repeated(40) + "<text>w3</text>");
    QTest::newRow("nested too deeply") << deep << QByteArray("<x>") << "the file is nested too deeply";
}

void TestKvtml::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, lineOf);
    QFETCH(QString, reason);
    TestRig rig;
    UserFiles files;
    loadZoo();
    // A full copy of the state after loading the zoo, to compare the words against once the bad
    // file has been refused.
    const AppState before = appState();
    const QString path = files.write(QStringLiteral("Tiere.kvtml"), bytes, Nine, QStringLiteral("Tiere"));

    QElapsedTimer clock;
    clock.start();
    // The elapsed time is logged with each row's tag, which makes a slow refusal such as the
    // billion laughs visible in the output.
    QVERIFY(!loadUserFile(path));
    qInfo("%s answered in %lld ms", QTest::currentDataTag(), clock.elapsed());

    // Built as Invalid, a newline, "Line N: " when a needle is given, then the reason; checked as
    // a prefix, since the message may go on after it.
    const QString expected = Invalid + u'\n' + (lineOf.isEmpty() ? QString() : QStringLiteral("Line %1: ").arg(::lineOf(bytes, lineOf))) + reason;
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages[0].startsWith(expected), qPrintable(rig.messages[0] + QStringLiteral("\n  expected: ") + expected));
    // Each refusal beeps once and stops before any word is drawn.
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.random.draws, 0);
    const AppState& s = appState();
    QCOMPARE(s.Words, before.Words);
    QVERIFY(!s.UserFileInUse);
    QCOMPARE(s.TopicFolder, QStringLiteral("zoo1"));
}

void TestKvtml::linksLeadingOutRefused_data()
{
    // The image as the entry names it; LISTE/ stands for the list's folder and is replaced in the
    // slot.
    QTest::addColumn<QString>("image");  // as the entry names it
    // An empty link means none is made; a name ending in .jpg becomes a link to the outside file,
    // any other name a link to the outside folder.
    QTest::addColumn<QString>("link");   // made in the list's folder, leading to "anderswo/"
    QTest::addColumn<QString>("reason"); // "" when the list loads
    const QString outside = QStringLiteral(" leads outside the list's folder; pictures and recordings lie in the list's folder or below it.");
    QTest::newRow("a picture linked to a file outside") << "link.jpg" << "link.jpg" << "the picture \"link.jpg\"" + outside;
    QTest::newRow("a folder linked outside") << "Bilder/geheim.jpg" << "Bilder" << "the picture \"Bilder/geheim.jpg\"" + outside;
    QTest::newRow("a file: address through a linked folder") << "file:LISTE/Bilder/geheim.jpg" << "Bilder"
                                                              << "the picture \"file:LISTE/Bilder/geheim.jpg\"" + outside;
    QTest::newRow("an absolute path inside the list's folder") << "LISTE/hund.jpg" << "" << "";
    QTest::newRow("a file: address inside the list's folder") << "file:LISTE/hund.jpg" << "" << "";
}

// Links may not take a list out of its folder, however the entry names the file.
void TestKvtml::linksLeadingOutRefused()
{
    QFETCH(QString, image);
    QFETCH(QString, link);
    QFETCH(QString, reason);
    TestRig rig;
    UserFiles files;
    loadZoo();
    const QString list = files.dir() + QStringLiteral("liste/");
    writeMedia(files.dir() + QStringLiteral("anderswo/geheim.jpg"));
    writeMedia(list + QStringLiteral("hund.jpg"));
    if (link.endsWith(QStringLiteral(".jpg")))
        QVERIFY(QFile::link(files.dir() + QStringLiteral("anderswo/geheim.jpg"), list + link));
    else if (!link.isEmpty())
        QVERIFY(QFile::link(files.dir() + QStringLiteral("anderswo"), list + link));
    // For a file: entry the five characters "file:" are stripped, LISTE/ is replaced by the list's
    // folder, and the path is turned back into a file: URL.
    if (image.startsWith(QStringLiteral("file:")))
        image = QUrl::fromLocalFile(image.mid(5).replace(QStringLiteral("LISTE/"), list)).toString();
    else
        image.replace(QStringLiteral("LISTE/"), list);
    const QByteArray bytes = withEntry(image);
    // The extra argument writes the list into the liste/ subfolder, where the links were made.
    const QString path = files.write(QStringLiteral("Tiere.kvtml"), bytes, Nine, QStringLiteral("Tiere"), QStringLiteral("liste"));
    scriptDraws(rig.random, 10, Nine);
    QCOMPARE(loadUserFile(path), reason.isEmpty());
    if (reason.isEmpty()) {
        QCOMPARE(rig.messages, QStringList());
        return;
    }
    // The expected message quotes the picture as written into the list, so LISTE/ is turned into
    // the same URL form.
    reason.replace(QStringLiteral("file:LISTE/"), QUrl::fromLocalFile(list).toString());
    QCOMPARE(rig.messages, QStringList{Invalid + QStringLiteral("\nLine %1: ").arg(lineOf(bytes, "<image>")) + reason});
    QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
}

// An entry without a picture of its own is pictured by the list's name; a pipe of that name
// is never opened (which would hold the program up until someone writes to it).
void TestKvtml::pipeBesideTheListNeverOpened()
{
    TestRig rig;
    UserFiles files;
    loadZoo();
    QList<KvEntry> entries = kvWords(10);
    for (int k = 1; k < 10; ++k) {
        entries[k].image = QStringLiteral("b%1.jpg").arg(k);
        writeMedia(files.dir() + entries[k].image);
    }
    const QString path = files.write(QStringLiteral("list.kvtml"), kvtmlBytes(entries), {});
    PipeWatch watch(files.dir() + QStringLiteral("list0.jpg"));
    QVERIFY(watch.made());
    // The load must fail with the usual missing-picture message, without opening the pipe.
    QVERIFY(!loadUserFile(path));
    QVERIFY2(!watch.opened(), "the pipe was opened");
    QCOMPARE(rig.messages, QStringList{NoPictures + QStringLiteral("\nlist0.jpg (for \"w0\") is missing or cannot be shown, in the folder ")
                                       + QDir::toNativeSeparators(files.dir())});
    QCOMPARE(appState().TopicFolder, QStringLiteral("zoo1"));
}

void TestKvtml::utf16ListsRead_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("UTF-16 LE") << false;
    QTest::newRow("UTF-16 BE") << true;
}

// Vocabulary trainers on Windows may save their lists in UTF-16: still KVTML, not a word list.
void TestKvtml::utf16ListsRead()
{
    QFETCH(bool, bigEndian);
    TestRig rig;
    UserFiles files;
    QList<KvEntry> entries = kvWords(9);
    entries[4].german = QStringLiteral("die Möwe");
    const QString text = QString::fromUtf8(kvtmlBytes(entries).replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\""));
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes += bigEndian ? QByteArray(1, high) + low : QByteArray(1, low) + high;
    }
    // Draw 4 first puts entry 4, the only word with an umlaut, at slot 0, where a wrong decoding
    // would show.
    scriptDraws(rig.random, 9, {4, 0, 1, 2, 3, 5, 6, 7, 8});
    QVERIFY(loadUserFile(files.write(QStringLiteral("Tiere.kvtml"), bytes, Nine, QStringLiteral("Tiere"))));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().Words[0], QStringLiteral("die Möwe"));
    QCOMPARE(appState().Words[8], QStringLiteral("w8"));
}

// A KVTML list of ten words with pictures of its own, chosen through "Andere", plays in Snap:
// its words, its pictures and its recordings arrive in the game.
void TestKvtml::playsInSnapThroughAndere()
{
    TestRig rig;
    UserFiles files;
    QList<KvEntry> entries = kvWords(10);
    for (int k = 0; k < 10; ++k) {
        entries[k].german = QStringLiteral("das Tier Nummer %1").arg(k);
        entries[k].image = QStringLiteral("Bilder/tier%1.png").arg(k);
        entries[k].sound = QStringLiteral("Ton/tier%1.wav").arg(k);
        writeMedia(files.dir() + entries[k].image);
        writeMedia(files.dir() + entries[k].sound);
    }
    const QString path = files.write(QStringLiteral("Tiere.kvtml"), kvtmlBytes(entries), {});
    Results results;
    results.install(rig);
    // Draw 3 first puts entry 3 at slot 0, so the word, picture and sound checked below all belong
    // to that one entry.
    scriptDraws(rig.random, 10, {3, 0, 1, 2, 4, 5, 6, 7, 8});
    chooseThroughAndere(rig, path);
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(appState().Words[0], QStringLiteral("das Tier Nummer 3"));

    Snap& snap = beginSnap(rig);
    QCOMPARE(snap.WordBox[0]->text(), QStringLiteral("das Tier Nummer 3"));
    QCOMPARE(ui::picturePath(snap.Image1[0]), files.dir() + QStringLiteral("Bilder/tier3.png"));
    rig.advance(20);
    // After 20 steps, entry 3's recording is the only sound played.
    QCOMPARE(rig.sound.names(), QStringList{QStringLiteral("tier3.wav")});
}

QTEST_MAIN(TestKvtml)
#include "tst_kvtml.moc"
