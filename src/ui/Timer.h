// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interval timers of the screens. A timer is armed or disarmed and ticks every `interval` ms while
// armed; setting the interval of an armed timer restarts its countdown. Ticks are scheduled by a
// Clock: the program's runs on Qt's event loop, tests use a virtual one that they advance by hand.
#include <QObject>
#include <cstdint>
#include <map>
#include <memory>

class QTimer;

namespace ui {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock began.
    virtual int64_t now() const = 0;
    // The timer's due time changed (armed, re-armed or disarmed).
    virtual void reschedule(Timer* t) = 0;
    virtual void forget(Timer* t) = 0;

    // The clock every timer uses. The real clock unless a test installed another.
    static Clock& current();
    // Installs a clock (tests); nullptr goes back to the real clock. Not owned.
    static void install(Clock* clock);
};

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0);
    ~Timer() override;

    int interval() const { return interval_; }
    // Restarts the countdown of an armed timer, even with the same value.
    void setInterval(int ms);
    bool isArmed() const { return armed_; }
    // Arming an armed timer keeps its countdown; disarming stops it.
    void setArmed(bool on);
    void arm() { setArmed(true); }
    void disarm() { setArmed(false); }

    // When the next tick is due, in the clock's time; meaningful only while armed.
    int64_t due() const { return due_; }

    // Called by the clock when the tick is due: the next tick is scheduled one interval after
    // this one's due time (not after "now"), so chains of ticks do not drift.
    void fire();

signals:
    void tick();

private:
    friend class RealClock;
    int interval_ = 0;
    bool armed_ = false;
    int64_t due_ = 0;
    QTimer* real_ = nullptr; // used by the real clock only
};

// The steps an animation owes by the clock: a timer's ticks only say when to repaint, and on a
// busy machine they come late or are merged, so an animation that moved one step a tick would
// run slow. Started at its first step's time minus one interval; each tick asks how many
// steps are due since the last.
class ElapsedSteps {
public:
    void start(int intervalMs, int64_t firstStepAt);
    // Steps due now that were not taken yet (0 when the tick came early).
    int take();

private:
    int interval_ = 1;
    int64_t origin_ = 0;
    int64_t taken_ = 0;
};

// Test clock: time moves only when advance() is called; due ticks fire in time order, one at a
// time, ties in the order the timers were scheduled.
class VirtualClock : public Clock {
public:
    int64_t now() const override { return now_; }
    void reschedule(Timer* t) override;
    void forget(Timer* t) override;
    // Moves the clock forward by ms, firing every tick that falls due on the way. A tick handler
    // may advance the clock itself (a modal dialog's test handler does); time never goes back.
    void advance(int64_t ms);

private:
    int64_t now_ = 0;
    uint64_t seq_ = 0;
    std::map<Timer*, std::pair<int64_t, uint64_t>> due_;
};

} // namespace ui
