// SPDX-License-Identifier: GPL-3.0-or-later
// Every finished game played from its start in a copy of the program folder from which one kind
// of file has been taken away: no crash and no hang, a message that names what is missing where
// the player must be told, and whole games wherever the game can still be played.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "GamePlayers.h"
#include "state/AppState.h"
#include "app/Menu.h"
#include "ui/Pictures.h"
#include "ui/Screens.h"
#include "wordsets/TopicCatalogue.h"

namespace {

enum class Missing { Sounds, TopicPictures, SecondDrawings, Blue, Red, Stucco, QuestionMark, CoverAndMenu, WordFile };

// The topic whose pictures go, and its folder.
const char* const BrokenTopic = "der Zoo (1)";
const char* const BrokenFolder = "zoo1";

// The files of a kind, relative to the program folder.
QStringList filesOf(Missing kind, const QString& program)
{
    auto below = [&](const QString& folder, const QStringList& patterns) {
        QStringList out;
        QDirIterator it(program + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(program).relativeFilePath(it.next());
        return out;
    };
    switch (kind) {
    case Missing::Sounds: return below(QStringLiteral("Sounds"), {QStringLiteral("*")});
    case Missing::TopicPictures: return below(QStringLiteral("Pictures/") + BrokenFolder, {QStringLiteral("*")});
    case Missing::SecondDrawings: return below(QStringLiteral("Pictures"), {QStringLiteral("*a.jpg")});
    case Missing::Blue: return {QStringLiteral("Pictures/blue.jpg")};
    case Missing::Red: return {QStringLiteral("Pictures/red.jpg")};
    case Missing::Stucco: return {QStringLiteral("Pictures/santa fe stucco.bmp")};
    case Missing::QuestionMark: return {QStringLiteral("Pictures/question_mark.jpg")};
    case Missing::CoverAndMenu:
        return {QStringLiteral("Pictures/cover0.jpg"), QStringLiteral("Pictures/cover1.jpg"),
                QStringLiteral("Pictures/cover2.jpg"), QStringLiteral("Pictures/cover3.jpg"),
                QStringLiteral("Pictures/menu.jpg")};
    case Missing::WordFile: return {QStringLiteral("words_d.txt")};
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Missing)

class TestMissingMedia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void playWithout_data();
    void playWithout();

private:
    QTemporaryDir scratch_;
    QString program_, removed_;
    QStringList moved_;
};

void TestMissingMedia::initTestCase()
{
    QVERIFY(scratch_.isValid());
    program_ = scratch_.path() + QStringLiteral("/program/");
    removed_ = scratch_.path() + QStringLiteral("/removed/");
    const QString data = QStringLiteral(LEXI_DATA_DIR);
    QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = program_ + QDir(data).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY2(QFile::copy(from, to), qPrintable(to));
    }
    QVERIFY(QFileInfo::exists(program_ + QStringLiteral("Pictures/") + BrokenFolder));
}

void TestMissingMedia::cleanup()
{
    // The files come back for the next case.
    for (const QString& f : std::as_const(moved_)) {
        QDir().mkpath(QFileInfo(program_ + f).path());
        QVERIFY2(QDir().rename(removed_ + f, program_ + f), qPrintable(f));
    }
    moved_.clear();
}

void TestMissingMedia::playWithout_data()
{
    QTest::addColumn<Missing>("kind");
    QTest::addColumn<int>("game");
    const std::pair<const char*, Missing> kinds[] = {
        {"all sounds", Missing::Sounds},
        {"one topic's pictures", Missing::TopicPictures},
        {"second drawings", Missing::SecondDrawings},
        {"blue.jpg", Missing::Blue},
        {"red.jpg", Missing::Red},
        {"santa fe stucco.bmp", Missing::Stucco},
        {"question_mark.jpg", Missing::QuestionMark},
        {"cover and menu pictures", Missing::CoverAndMenu},
        {"the word file", Missing::WordFile},
    };
    for (const auto& [name, kind] : kinds)
        for (int g = 0; g < int(gamePlayers().size()); ++g)
            if (gamePlayers()[size_t(g)].withMissingMedia)
                QTest::addRow("%s, %s", name, qPrintable(gamePlayers()[size_t(g)].name)) << kind << g;
}

void TestMissingMedia::playWithout()
{
    QFETCH(Missing, kind);
    QFETCH(int, game);
    for (const QString& f : filesOf(kind, program_)) {
        if (!QFileInfo::exists(program_ + f))
            continue;
        QDir().mkpath(QFileInfo(removed_ + f).path());
        QVERIFY2(QDir().rename(program_ + f, removed_ + f), qPrintable(f));
        moved_ << f;
    }
    if (kind == Missing::TopicPictures)
        QDir().rmdir(program_ + QStringLiteral("Pictures/") + BrokenFolder);

    TestRig rig(program_);
    SoakRandom random(11);
    ui::installRandom(&random);
    std::unique_ptr<GamePlayer> player = gamePlayers()[size_t(game)].make(rig, random);
    const int broken = TopicCatalogue::indexOf(QString::fromLatin1(BrokenTopic));
    QVERIFY(broken >= 0);

    if (kind == Missing::TopicPictures) {
        // The player first asks for the topic whose pictures are gone, then takes another.
        player->avoidTopic = broken;
        if (player->drawsOwnTopics())
            random.forced.push_back((broken + 0.5) / TopicCatalogue::TopicCount);
        else
            player->firstTopic = broken;
    }

    const bool opened = player->open();
    QList<PlayResult> games;
    if (opened) {
        // A game that gives up may be begun again; two whole games are wanted where it can be played.
        for (int tries = 0; tries < 4 && (games.isEmpty() || games.last().end != PlayResult::Hung); ++tries) {
            games << player->play();
            int finished = 0;
            for (const PlayResult& r : games)
                finished += r.end == PlayResult::Finished;
            if (finished == 2 || kind == Missing::WordFile)
                break;
        }
    }
    QVERIFY2(player->broken.isEmpty(), qPrintable(player->broken.join('\n')));
    QVERIFY2(player->unexpectedDialogs.isEmpty(), qPrintable(player->unexpectedDialogs.join(", ")));
    for (const PlayResult& r : games)
        QVERIFY2(r.end != PlayResult::Hung, "a game hung");

    int finished = 0;
    for (const PlayResult& r : games)
        finished += r.end == PlayResult::Finished;
    const QString messages = rig.messages.join(QStringLiteral(" / "));
    switch (kind) {
    case Missing::WordFile:
        // Nothing can be played; each try says which file cannot be read.
        QCOMPARE(finished, 0);
        QVERIFY(!rig.messages.isEmpty());
        for (const QString& m : rig.messages)
            QVERIFY2(m.contains(QStringLiteral("The word file cannot be read")) && m.contains(QStringLiteral("words_d.txt")),
                     qPrintable(m));
        break;
    case Missing::TopicPictures:
        // Said once for the broken topic, naming the picture; then the game goes on with others.
        QVERIFY2(opened, "the game did not reach its button bar");
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY2(messages.contains(QStringLiteral("Picture not found")) && messages.contains(BrokenFolder), qPrintable(messages));
        QCOMPARE(finished, 2);
        if (player->drawsOwnTopics())
            QCOMPARE(games.first().end, PlayResult::Stopped);
        break;
    default:
        // Nothing the player needs to be told: two whole games.
        QVERIFY2(opened, "the game did not reach its button bar");
        QVERIFY2(rig.messages.isEmpty(), qPrintable(messages));
        QCOMPARE(finished, 2);
        break;
    }
    if (kind == Missing::Sounds)
        QVERIFY2(rig.sound.played.isEmpty(), qPrintable(rig.sound.played.join(", ")));
    if (kind == Missing::CoverAndMenu) {
        // The menu shows at once, and nothing invisible stands in front of its buttons.
        Menu& menu = ui::screen<Menu>();
        QVERIFY(ui::picturePath(menu.Background).isEmpty());
        for (QLabel* q : menu.Quarter)
            QVERIFY(q->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

QTEST_MAIN(TestMissingMedia)
#include "tst_missing_media.moc"
