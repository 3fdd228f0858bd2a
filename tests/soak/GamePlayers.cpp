// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePlayers.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFile>
#include <QWidget>
#include <malloc.h>
#include <unistd.h>

#include "../games/GameTestSupport.h"
#include "state/AppState.h"
#include "app/Menu.h"
#include "games/topic/TopicGame.h"
#include "players/GetNames.h"
#include "players/Options.h"
#include "players/ResultDialogs.h"
#include "ui/Screens.h"
#include "wordsets/GetWords.h"
#include "wordsets/TopicCatalogue.h"
#include "wordsets/WordSet.h"

// The one seed feeds both player_ and generator_.
SoakRandom::SoakRandom(uint64_t seed) : player_(seed) { generator_.mix(seed); }

// Values queued in forced are handed out first, in order, before any number comes from generator_:
// with forced holding 0.2 then 0.7, the first two calls return 0.2 and 0.7 and the third draws
// from the generator.
double SoakRandom::next()
{
    if (!forced.empty()) {
        const double v = forced.front();
        forced.pop_front();
        return v;
    }
    return generator_.next();
}

const std::vector<GameEntry>& gamePlayers()
{
    // Built once, on the first call, and shared by every caller after it. Each two-player topic
    // game gives false as its third field, while the others keep that field's default; the last
    // three entries pass their factory functions as they stand.
    static const std::vector<GameEntry> entries = {
        {QStringLiteral("Snap, two players"), [](TestRig& r, SoakRandom& x) { return makeSnapPlayer(r, x, true); }, false},
        {QStringLiteral("Snap, against the computer"), [](TestRig& r, SoakRandom& x) { return makeSnapPlayer(r, x, false); }},
        {QStringLiteral("Memory, two players"), [](TestRig& r, SoakRandom& x) { return makeMemoryPlayer(r, x, true); }, false},
        {QStringLiteral("Memory, against the computer"), [](TestRig& r, SoakRandom& x) { return makeMemoryPlayer(r, x, false); }},
        {QStringLiteral("Connections, two players"), [](TestRig& r, SoakRandom& x) { return makeConnectionsPlayer(r, x, true); }, false},
        {QStringLiteral("Connections, against the computer"), [](TestRig& r, SoakRandom& x) { return makeConnectionsPlayer(r, x, false); }},
        {QStringLiteral("Guessing, two players"), [](TestRig& r, SoakRandom& x) { return makeGuessingPlayer(r, x, true); }, false},
        {QStringLiteral("Guessing, against the computer"), [](TestRig& r, SoakRandom& x) { return makeGuessingPlayer(r, x, false); }},
        {QStringLiteral("Millionaire"), makeMillionairePlayer},
        {QStringLiteral("Hangman"), makeHangmanPlayer},
        {QStringLiteral("Jigsaw"), makeJigsawPlayer},
    };
    return entries;
}

GamePlayer::GamePlayer(TestRig& r, SoakRandom& x) : rig(r), random(x)
{
    // The result is recorded as both labels' text joined by '|'. It goes into the current game's
    // results only while play() runs, and clicking OK closes the dialog so the game can go on.
    auto result = [this](QWidget* d, QLabel* l1, QLabel* l2, QPushButton* ok) {
        const QString text = l1->text() + '|' + l2->text();
        for (const QString& rule : brokenResultRules(d))
            broken << QStringLiteral("%1 ms, result \"%2\": %3").arg(rig.now()).arg(text, rule);
        if (current_)
            current_->results << text;
        ok->click();
    };
    rig.onModal<WinGame>([result](WinGame& d) { result(&d, d.Label1, d.Label2, d.Command1); });
    // Snap's pot and Memory's news after a turn: the game goes on.
    rig.onModal<WinPoints>([](WinPoints& d) { d.Command1->click(); });
    rig.onModal<MemMatch>([](MemMatch& d) { d.Command1->click(); });
    // The chooser comes up when no set is loaded: the player takes a topic.
    rig.onModal<GetWords>([this](GetWords& d) {
        d.labelClicked(chooseTopic());
        d.okClicked();
    });
    // These dialogs have no place in a soak game: each one that comes up is recorded by name and
    // hidden.
    for (const char* name : {"GetNames", "Options", "Help"}) {
        rig.onModal(QString::fromLatin1(name), [this, name](QWidget* d) {
            unexpectedDialogs << QString::fromLatin1(name);
            d->hide();
        });
    }
}

// Draws again for as long as the draw equals avoidTopic. A value of avoidTopic outside the
// catalogue's range never matches, so the first draw is taken.
int GamePlayer::chooseTopic()
{
    int t;
    do
        t = random.below(TopicCatalogue::TopicCount);
    while (t == avoidTopic);
    return t;
}

// prepare() runs before the menu is shown, so players and words are in place when the game starts.
// selectGame takes gameNumber() - 1 as its index.
bool GamePlayer::open()
{
    prepare();
    Menu& menu = ui::screen<Menu>();
    menu.show();
    rig.advance(100);
    menu.selectGame(gameNumber() - 1);
    // The start kick and the start-up chain.
    rig.advance(1000);
    check(QStringLiteral("opening"));
    return atBar();
}

// Each broken rule is tagged with the virtual time and the phase it was found in.
void GamePlayer::check(const QString& when)
{
    for (const QString& rule : brokenRules())
        broken << QStringLiteral("%1 ms, %2: %3").arg(rig.now()).arg(when, rule);
}

// current_ points at the local result only while this call runs, and it is cleared on both ways
// out so the result handler never writes to it afterwards. The limit is 6 × 3600 × 1000 =
// 21,600,000 virtual ms. When it is passed, r.end keeps its default value.
PlayResult GamePlayer::play()
{
    PlayResult r;
    current_ = &r;
    // The rig's records of sounds and dialogs would grow with every game and hide the program's
    // own memory growth.
    rig.sound.played.clear();
    rig.modalsShown.clear();
    const qint64 start = rig.now();
    // Far longer than any game takes: a game still running then has hung.
    const qint64 limit = start + 6 * 3600 * 1000;
    begin();
    check(QStringLiteral("Beginnen"));
    while (!atBar()) {
        if (rig.now() > limit) {
            current_ = nullptr;
            r.virtualMs = rig.now() - start;
            return r;
        }
        move();
        check(QStringLiteral("after a move"));
        rig.advance(20 + random.below(400));
        check(QStringLiteral("after waiting"));
    }
    current_ = nullptr;
    // The virtual clock runs no event loop: what the screens posted (repaints, layout requests,
    // deferred deletes) is handled here once a game, as the program's loop would have all along.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A game that reached its bar without any result dialog counts as stopped.
    r.end = r.results.isEmpty() ? PlayResult::Stopped : PlayResult::Finished;
    r.virtualMs = rig.now() - start;
    return r;
}

// True exactly when the n values are 0 to n-1, each once. {2,0,1} sorts to 0,1,2 and passes,
// {0,0,2} fails at index 1, and n = 0 gives true.
bool eachOnce(const int16_t* first, int n)
{
    std::vector<int16_t> sorted(first, first + n);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted[size_t(i)] != i)
            return false;
    return true;
}

long residentKb()
{
    // Freed memory that the allocator still holds is given back first, so that the figure is
    // what the program really keeps.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    // The second field of statm is the number of resident pages, converted to KB. With 4096-byte
    // pages, 1000 pages give 1000 × 4 = 4000. A file that can't be read, or one with fewer than
    // two fields, gives 0.
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

TopicGamePlayer::TopicGamePlayer(TestRig& r, SoakRandom& x, bool two, const QString& game, int number)
    : GamePlayer(r, x), two_(two), game_(game), number_(number)
{
}

QString TopicGamePlayer::name() const
{
    return game_ + (two_ ? QStringLiteral(", two players") : QStringLiteral(", against the computer"));
}

void TopicGamePlayer::prepare()
{
    setPlayers(two_);
    // A firstTopic of 0 or more fixes the first game's topic; below 0, the topic is drawn at
    // random.
    appState().TopicTitle = TopicCatalogue::title(firstTopic >= 0 ? firstTopic : chooseTopic());
    LoadTopic();
}

void TopicGamePlayer::begin()
{
    // The first game plays the topic that prepare() loaded. Each later game loads a freshly drawn
    // topic before Command1 starts it.
    if (games_++ > 0) {
        appState().TopicTitle = TopicCatalogue::title(chooseTopic());
        LoadTopic();
    }
    screen().Command1->click();
}

// The game stands at its bar whenever Command1 is not hidden.
bool TopicGamePlayer::atBar() const { return !screen().Command1->isHidden(); }

QStringList TopicGamePlayer::brokenNinePointResult(const TurnRules& rules, const QString& ended) const
{
    const AppState& s = appState();
    QStringList out;
    const QString text = ui::screen<WinGame>().Label2->text();
    // ended is a format string whose %1 receives the actual total of points.
    if (rules.PointsA + rules.PointsB != 9)
        out << QStringLiteral("the game ended with ") + ended.arg(rules.PointsA + rules.PointsB);
    // The total should be 9, so the points cannot tie. At 5 to 4 the label must read PlayerNameA
    // followed by " gewinnt!".
    const QString winner = rules.PointsA > rules.PointsB ? s.PlayerNameA : s.PlayerNameB;
    if (text != winner + QStringLiteral(" gewinnt!"))
        out << QStringLiteral("\"%1\" with %2 to %3").arg(text).arg(rules.PointsA).arg(rules.PointsB);
    return out;
}
