// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Timer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace ui {

// Backs each Timer with a single-shot precise QTimer, made on its first reschedule. Each
// reschedule restarts that QTimer for the time left until due(), or stops it when the timer is
// disarmed.
class RealClock : public Clock {
public:
    RealClock() { elapsed_.start(); }
    int64_t now() const override { return elapsed_.elapsed(); }
    void reschedule(Timer* t) override
    {
        if (!t->real_) {
            // The QTimer is a child of the Timer and is deleted with it, which is why forget() has
            // nothing to do here.
            t->real_ = new QTimer(t);
            t->real_->setSingleShot(true);
            t->real_->setTimerType(Qt::PreciseTimer);
            QObject::connect(t->real_, &QTimer::timeout, t, [t] { t->fire(); });
        }
        if (!t->isArmed()) {
            t->real_->stop();
            return;
        }
        // An overdue tick gives a negative wait, which is clamped to 0 so the tick fires on the
        // event loop's next pass.
        t->real_->start(int(std::max<int64_t>(0, t->due() - now())));
    }
    void forget(Timer*) override {}

private:
    QElapsedTimer elapsed_;
};

namespace {
// Null means Clock::current() falls back to the real clock.
Clock* installed = nullptr;
RealClock& realClock()
{
    // The real clock starts measuring when it is first used.
    static RealClock clock;
    return clock;
}
} // namespace

Clock& Clock::current() { return installed ? *installed : realClock(); }

void Clock::install(Clock* clock) { installed = clock; }

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent), interval_(intervalMs) {}

Timer::~Timer() { Clock::current().forget(this); }

void Timer::setInterval(int ms)
{
    interval_ = ms;
    // A disarmed timer only stores the interval. It is counted from the next arm().
    if (armed_) {
        due_ = Clock::current().now() + interval_;
        Clock::current().reschedule(this);
    }
}

void Timer::setArmed(bool on)
{
    // Arming an armed timer returns here, so its due time stays as it was.
    if (on == armed_)
        return;
    armed_ = on;
    if (on)
        due_ = Clock::current().now() + interval_;
    Clock::current().reschedule(this);
}

void Timer::fire()
{
    if (!armed_)
        return;
    if (interval_ <= 0) {
        // A timer with no interval never ticks.
        armed_ = false;
        Clock::current().reschedule(this);
        return;
    }
    Clock& clock = Clock::current();
    // Example: with interval 100, due 1000 and now 1350, due_ becomes 1100. That is still behind,
    // so (250+99)/100*100 = 300 is added, giving 1400: the first beat after now.
    due_ += interval_;
    // A real clock that fell behind (a busy machine) skips the ticks it missed instead of firing
    // a burst, and stays on its own beat instead of drifting later with every late tick.
    if (due_ < clock.now())
        due_ += (clock.now() - due_ + interval_ - 1) / interval_ * interval_;
    // The next tick is scheduled before tick() is emitted, so a handler that disarms the timer or
    // changes its interval overrides this schedule.
    clock.reschedule(this);
    emit tick();
}

void ElapsedSteps::start(int intervalMs, int64_t firstStepAt)
{
    // The interval is at least 1, so take() never divides by zero.
    interval_ = std::max(1, intervalMs);
    // Example: with interval 50 and first step at 1000, origin is 950. At 1000, take() returns 1.
    // At 1120 three steps are due, so it returns 2.
    origin_ = firstStepAt - interval_;
    taken_ = 0;
}

int ElapsedSteps::take()
{
    // Before the origin the quotient is 0 or negative and is clamped to 0.
    const int64_t due = std::max<int64_t>(0, (Clock::current().now() - origin_) / interval_);
    const int64_t owed = due - taken_;
    // taken_ never decreases, so a tick that comes early takes nothing.
    taken_ = std::max(taken_, due);
    return int(std::max<int64_t>(0, owed));
}

void VirtualClock::reschedule(Timer* t)
{
    // Only armed timers with a positive interval stay scheduled. seq_ breaks ties between equal
    // due times in scheduling order.
    if (t->isArmed() && t->interval() > 0)
        due_[t] = {t->due(), seq_++};
    else
        due_.erase(t);
}

void VirtualClock::forget(Timer* t) { due_.erase(t); }

void VirtualClock::advance(int64_t ms)
{
    const int64_t target = now_ + ms;
    // Each pass picks the smallest (due, seq) pair at or before target and fires it. Firing
    // reschedules that timer, so the whole map is scanned again.
    for (;;) {
        auto next = due_.end();
        for (auto it = due_.begin(); it != due_.end(); ++it) {
            if (it->second.first > target)
                continue;
            if (next == due_.end() || it->second < next->second)
                next = it;
        }
        if (next == due_.end())
            break;
        Timer* t = next->first;
        // A handler may have advanced the clock past this due time, so now_ only moves forward.
        now_ = std::max(now_, next->second.first);
        t->fire();
    }
    now_ = std::max(now_, target);
}

} // namespace ui
