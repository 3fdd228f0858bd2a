// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted players of whole games, under the virtual clock: each opens its game from the menu as
// a child would, plays it from Beginnen to its result, and names every rule of the game that is
// broken on the way. The soak plays many games with them, the missing-media test a few in a
// program folder with files taken away. A further game needs one player class and one line in
// gamePlayers().
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "TestSupport.h"
#include "games/topic/TurnRules.h"
#include "ui/Random.h"

class QWidget;
class TopicGame;

// The program's own generator with the clock replaced by a count, so that a run repeats itself;
// a test may force the next numbers the program draws. The player's own choices come from a
// separate generator, so that they do not shift the game's draws.
class SoakRandom : public ui::RandomSource {
public:
    explicit SoakRandom(uint64_t seed);
    void seedFromClock() override { generator_.mix(++seedings_); }
    double next() override;
    // Numbers the program draws next, before the generator's.
    std::deque<double> forced;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(player_) < p; }

private:
    ui::ClockRandom generator_;
    std::mt19937_64 player_;
    uint64_t seedings_ = 0;
};

struct PlayResult {
    enum End { Finished, Stopped, Hung } end = Hung;
    QStringList results; // "label1|label2" of each result dialog
    qint64 virtualMs = 0;
};

class GamePlayer {
public:
    GamePlayer(TestRig& rig, SoakRandom& random);
    virtual ~GamePlayer() = default;
    virtual QString name() const = 0;
    virtual int gameNumber() const = 0; // CurrentGame: 1 Snap .. 7 Jigsaw
    // The one-player games draw a topic for each word themselves; the topic games play the set
    // loaded for them.
    virtual bool drawsOwnTopics() const { return false; }

    // Chooses the game's button on the menu and lets its start-up run; true when the game then
    // waits at its button bar.
    bool open();
    // Beginnen, then moves until the game is back at its button bar: Finished after a result
    // dialog, Stopped without one (the game gave up by itself), Hung when the game is still
    // running after a long time.
    PlayResult play();

    // Every broken rule seen so far, with the moment it was seen.
    QStringList broken;
    // Topic games: the topic loaded before the game opens; -1 draws one. Later the player draws
    // a topic for each game and in the topic chooser, never avoidTopic.
    int firstTopic = -1;
    int avoidTopic = -1;
    // Dialogs shown that no player expects (their class names).
    QStringList unexpectedDialogs;

protected:
    // Before the menu's button: players and a word set where the game needs them.
    virtual void prepare() {}
    virtual void begin() = 0;
    // No round runs: the game waits for Beginnen.
    virtual bool atBar() const = 0;
    // One move of the player; it may also wait.
    virtual void move() = 0;
    // The game's rules that do not hold now.
    virtual QStringList brokenRules() const = 0;
    // A result dialog is up (before its OK): the rules of the result.
    virtual QStringList brokenResultRules(QWidget*) { return {}; }
    // A topic drawn by the player.
    int chooseTopic();
    void check(const QString& when);

    TestRig& rig;
    SoakRandom& random;
    PlayResult* current_ = nullptr;
};

// A player of a topic game, alone against the computer or two at one keyboard. The topic is
// loaded before the game opens, and a new one before each game after the first, as the chooser
// would load it.
class TopicGamePlayer : public GamePlayer {
public:
    TopicGamePlayer(TestRig& rig, SoakRandom& random, bool twoPlayers, const QString& game, int number);
    QString name() const override;
    int gameNumber() const override { return number_; }

protected:
    virtual TopicGame& screen() const = 0;
    void prepare() override;
    // The next topic, then Beginnen.
    void begin() override;
    bool atBar() const override;
    // The rules of a result dialog that ends a game of nine points between the two players:
    // the points are all given, and the one with more wins. `ended` says what the game ended
    // with ("%1 points").
    QStringList brokenNinePointResult(const TurnRules& rules, const QString& ended) const;

    const bool two_;

private:
    QString game_;
    int number_;
    int games_ = 0;
};

struct GameEntry {
    QString name;
    std::function<std::unique_ptr<GamePlayer>(TestRig&, SoakRandom&)> make;
    // Played with media missing too: one way of each game is enough there, and the computer's
    // way covers the computer as well.
    bool withMissingMedia = true;
};
// Every finished game, one entry for each way it is played.
const std::vector<GameEntry>& gamePlayers();

// The player classes, one file each.
std::unique_ptr<GamePlayer> makeSnapPlayer(TestRig&, SoakRandom&, bool twoPlayers);
std::unique_ptr<GamePlayer> makeMemoryPlayer(TestRig&, SoakRandom&, bool twoPlayers);
std::unique_ptr<GamePlayer> makeConnectionsPlayer(TestRig&, SoakRandom&, bool twoPlayers);
std::unique_ptr<GamePlayer> makeGuessingPlayer(TestRig&, SoakRandom&, bool twoPlayers);
std::unique_ptr<GamePlayer> makeMillionairePlayer(TestRig&, SoakRandom&);
std::unique_ptr<GamePlayer> makeHangmanPlayer(TestRig&, SoakRandom&);
std::unique_ptr<GamePlayer> makeJigsawPlayer(TestRig&, SoakRandom&);

// Whether the first n numbers are 0 .. n-1, each once: a deal holds every picture or word.
bool eachOnce(const int16_t* first, int n);

// Resident memory of this process, in kB.
long residentKb();
