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

// Plays back a script of numbers (tests); after the script it repeats the last value.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> values = {}) : values_(std::move(values)) {}
    void push(double v) { values_.push_back(v); }
    void seedFromClock() override { ++seedings; }
    double next() override;
    int seedings = 0;
    int draws = 0;

private:
    std::deque<double> values_;
    double last_ = 0.0;
};

RandomSource& random();
// Installs a source (tests); nullptr goes back to the clock-seeded one. Not owned.
void installRandom(RandomSource* source);

// A random integer 0..n-1: the integer part of n × r.
int randomBelow(int n);
double randomUnit();
void seedRandomFromClock();

} // namespace ui
