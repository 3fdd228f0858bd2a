// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one source of random numbers: uniform in [0, 1), seeded from the clock.
#include <cstdint>
#include <deque>
#include <memory>

namespace ui {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes the clock into the current state: two seedings within one clock tick still go on
    // to new numbers rather than restarting the same sequence.
    virtual void seedFromClock() = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

class ClockRandom : public RandomSource {
public:
    void seedFromClock() override;
    double next() override;
    // For tests of the generator itself: mixes `entropy` in as seedFromClock() mixes the clock.
    void mix(uint64_t entropy);

private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Plays back a script of numbers (tests). After the script it repeats the last value, unless
// the test asked it to end there; either way a draw-again loop that the script cannot satisfy
// fails loudly (the test program aborts with a message) instead of hanging.
class ScriptedRandom : public RandomSource {
public:
    enum class AfterScript { RepeatLast, Fail };
    explicit ScriptedRandom(std::deque<double> values = {}, AfterScript after = AfterScript::RepeatLast)
        : values_(std::move(values)), after_(after)
    {
    }
    void push(double v) { values_.push_back(v); }
    void seedFromClock() override { ++seedings; }
    double next() override;
    int seedings = 0;
    int draws = 0;

    // Draws past the end of the script in a row before a repeating source gives up.
    static constexpr int RepeatLimit = 1000000;

private:
    std::deque<double> values_;
    AfterScript after_;
    double last_ = 0.0;
    int repeats_ = 0;
};

RandomSource& random();
// Installs a source (tests); nullptr goes back to the clock-seeded one. Not owned.
void installRandom(RandomSource* source);

// A random integer 0..n-1: the integer part of n × r.
int randomBelow(int n);

double randomUnit();
void seedRandomFromClock();

// The games' draw-again loops, written once: integers 0..n-1 are drawn until one `fits`,
// reseeding from the clock before every draw when asked. A uniform source soon gives one; the
// bound only keeps a broken source from hanging a game, which then gets the first value that
// fits (or `fallback` when none does).
template <class Fits>
int drawUntil(int n, Fits fits, bool seedEachDraw = false, int fallback = -1)
{
    for (int tries = 0; tries < 100000; ++tries) {
        if (seedEachDraw)
            seedRandomFromClock();
        const int v = randomBelow(n);
        if (v >= 0 && v < n && fits(v))
            return v;
    }
    for (int v = 0; v < n; ++v)
        if (fits(v))
            return v;
    return fallback;
}

// Fills out[0..count-1] with distinct integers 0..n-1 in drawn order (count <= n), each drawn
// again while it is already among the earlier ones.
template <class T>
void drawDistinct(T* out, int count, int n, bool seedEachDraw = false)
{
    for (int i = 0; i < count; ++i)
        out[i] = T(drawUntil(
            n,
            [&](int v) {
                for (int j = 0; j < i; ++j)
                    if (out[j] == T(v))
                        return false;
                return true;
            },
            seedEachDraw, 0));
}

} // namespace ui
