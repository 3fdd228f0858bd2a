// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Random.h"

#include <QtGlobal>

#include <QDateTime>

namespace ui {

namespace {
uint64_t splitmix(uint64_t& x)
{
    // Advances `x` itself on every call, so each draw moves the state on.
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomSource* installed = nullptr;
} // namespace

void ClockRandom::mix(uint64_t entropy)
{
    // The state moves on from where it stands, so the same entropy twice gives new numbers.
    state_ ^= entropy * 0xD1B54A32D192ED03ull;
    splitmix(state_);
}

void ClockRandom::seedFromClock() { mix(uint64_t(QDateTime::currentMSecsSinceEpoch())); }

double ClockRandom::next()
{
    // The top 53 bits times 2^-53: the largest result is (2^53 - 1)/2^53, below 1.
    return double(splitmix(state_) >> 11) * (1.0 / 9007199254740992.0); // 53 bits
}

double ScriptedRandom::next()
{
    // Counted even on the draw that aborts. `repeats_` restarts at each scripted value; with
    // script {0.3}, draws 2 onwards return 0.3 until the repeat limit aborts. An empty script
    // repeats 0.0.
    ++draws;
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
        repeats_ = 0;
        return last_;
    }
    if (after_ == AfterScript::Fail)
        qFatal("ScriptedRandom: the script ran out at draw %d", draws);
    if (++repeats_ >= RepeatLimit)
        qFatal("ScriptedRandom: %d draws of the last value %g in a row; the code draws again for ever", repeats_, last_);
    return last_;
}

RandomSource& random()
{
    static ClockRandom clockRandom;
    // Sources installed later take over seeding as well as drawing.
    return installed ? *installed : clockRandom;
}

void installRandom(RandomSource* source) { installed = source; }

// n = 10, r = 0.37 gives int(3.7) = 3.
int randomBelow(int n) { return int(n * random().next()); }

double randomUnit() { return random().next(); }

void seedRandomFromClock() { random().seedFromClock(); }

} // namespace ui
